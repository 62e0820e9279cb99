#include "option_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPoint>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include <algorithm>
#include <string>

#include "command_states.h"
#include "command_steps.h"
#include "gadget_focus.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_window.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "preferences_window.h"
#include "program_modes.h"
#include "program_state.h"
#include "settings_keys.h"
#include "window_placement.h"

namespace {

constexpr int kDesignWidth = 790;
constexpr int kDesignHeight = 564;

void SetMenuTick(int item, bool ticked) {
  MainWindow* window = TheMainWindow();
  if (QAction* action = window ? window->MenuItem(item) : nullptr) action->setChecked(ticked);
}

bool MenuTicked(int item) {
  MainWindow* window = TheMainWindow();
  QAction* action = window ? window->MenuItem(item) : nullptr;
  return action && action->isChecked();
}

int AskOverMainWindow(const std::string& text, const std::string& title, int flags) {
  return ShowMessageBox(TheMainWindow(), text, title, flags);
}

// The default size, centred on the primary desktop as the frame of a window
// with a menu bar would be.
void RestoreDefaultPlacement(MainWindow& window) {
  if (window.isMaximized()) window.showNormal();
  const int menuHeight = window.menuBar()->sizeHint().height();
  window.resize(kDesignWidth, menuHeight + kDesignHeight);
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize desktop = screen ? screen->geometry().size() : QSize(kDesignWidth, kDesignHeight);
  const int x = std::max(0, (desktop.width() - (kDesignWidth + 8)) / 2);
  const int y = std::max(0, (desktop.height() - (menuHeight + kDesignHeight + 34)) / 2);
  window.move(x, y);
}

// The focus the preferences window leaves behind: the first field of the tab on show.
void FocusCurrentTab() {
  switch (Session.CurrentTab) {
    case TabSchedule: FocusGadget(GadgetLoanName); break;
    case TabReport:
      for (int option = GadgetStyleColumnar; option <= GadgetStyleSummary; ++option) {
        auto* button = qobject_cast<QAbstractButton*>(GadgetWidget(option));
        if (button && button->isChecked()) {
          FocusGadget(option);
          break;
        }
      }
      break;
    case TabCalculators: FocusGadget(GadgetCalcAmount); break;
    case TabBorrower: FocusGadget(GadgetBorrowerName); break;
  }
}

}  // namespace

void PreferencesCommand(Workbench& bench) {
  MainWindow* window = TheMainWindow();
  SetMainCursor("wait");
  // The preferences window keeps its own changes in DataModified.
  const bool loanModified = Session.DataModified;
  if (window) window->setEnabled(false);
  ShowIdleNotice();
  PreferencesWindow();
  if (QWidget* preferences = WindowWidget(WindowPreferences)) preferences->close();
  Session.FormParam = FormParamValue::ModeIdle;

  const bool tips = PrefToolTips != 0;
  if (MenuTicked(MenuShowToolTips) != tips) {
    SetMenuTick(MenuShowToolTips, tips);
    SetMainToolTips(bench);
  }
  SetMainCursor("normal");
  ActivateMainWindow();
  Session.DataModified = loanModified;
  FocusCurrentTab();
}

void RememberMainWindowCommand(bool wasTicked) {
  if (!wasTicked) {
    WritePlacementValue(settings::RememberMain, "1");
    AskOverMainWindow(
        "Your main window postition and size settings will be saved "
        "when you exit the program and restored at next startup.\r\n\r\n"
        "To revert to the program's default window size (centered "
        "on your screen) click this menu option again to remove "
        "the checkmark.\r\n\r\n"
        "(Note: A 'minimized' window's settings will not be saved when you exit the program.)",
        "For your information...", mb::Ok | mb::IconInformation);
    SetMenuTick(MenuRememberMain, true);
    return;
  }
  if (AskOverMainWindow("The 'default' window position and size will be restored ...\r\n\r\n"
                        "Please click the 'Yes' button if you want to proceed with this action.",
                        "Please confirm action...", mb::YesNo | mb::IconQuestion) != mb::IdYes) {
    SetMenuTick(MenuRememberMain, true);
    return;
  }
  SetMainCursor("wait");
  WritePlacementValue(settings::RememberMain, "0");
  WritePlacementValue(settings::MainMaximized, "0");
  for (const StoreValue& value : {settings::MainLeft, settings::MainTop, settings::MainWidth, settings::MainHeight})
    RemovePlacementValue(value);
  if (MainWindow* window = TheMainWindow()) RestoreDefaultPlacement(*window);
  SetMainCursor("normal");
  SetMenuTick(MenuRememberMain, false);
}

void RememberPreviewWindowCommand(bool wasTicked) {
  if (!wasTicked) {
    AskOverMainWindow(
        "Your HTML-format Print Preview window postition and size settings will be saved "
        "the next time you display and re-size that window.\r\n\r\n"
        "To revert to the Print Preview's original default window size "
        "click this menu option again to remove the checkmark.\r\n\r\n"
        "(Note: A 'minimized' Print Preview window's settings will not be saved.)",
        "For your information...", mb::Ok | mb::IconInformation);
    SetMainCursor("wait");
    const MainWindow* window = TheMainWindow();
    const QPoint at = window ? window->frameGeometry().topLeft() : QPoint();
    WritePlacementValue(settings::RememberPreview, "1");
    WritePlacementValue(settings::PreviewMaximized, "0");
    WritePlacementValue(settings::PreviewLeft, std::to_string(at.x()));
    WritePlacementValue(settings::PreviewTop, std::to_string(at.y()));
    WritePlacementValue(settings::PreviewWidth, std::to_string(kDesignWidth));
    WritePlacementValue(settings::PreviewHeight, std::to_string(kDesignHeight));
    SetMainCursor("normal");
    SetMenuTick(MenuRememberPreview, true);
    return;
  }
  if (AskOverMainWindow("The 'default' Print Preview window position and size will be restored then next time it is "
                        "displayed...\r\n\r\n"
                        "Please click the 'Yes' button if you want to proceed with this action.",
                        "Please confirm action...", mb::YesNo | mb::IconQuestion) != mb::IdYes) {
    SetMenuTick(MenuRememberPreview, true);
    return;
  }
  SetMainCursor("wait");
  WritePlacementValue(settings::RememberPreview, "0");
  WritePlacementValue(settings::PreviewMaximized, "0");
  for (const StoreValue& value :
       {settings::PreviewLeft, settings::PreviewTop, settings::PreviewWidth, settings::PreviewHeight})
    RemovePlacementValue(value);
  SetMainCursor("normal");
  SetMenuTick(MenuRememberPreview, false);
}

void ShowToolTipsCommand(Workbench& bench, bool wasTicked) {
  SetMenuTick(MenuShowToolTips, !wasTicked);
  SetMainToolTips(bench);
}
