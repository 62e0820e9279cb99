#include "command_steps.h"

#include <QTabWidget>
#include <QWidget>

#include "gadget_focus.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_window.h"
#include "program_state.h"
#include "window_helpers.h"

MainWindow* TheMainWindow() { return qobject_cast<MainWindow*>(WindowWidget(WindowMain)); }

void CloseVarRateWindow() {
  if (QWidget* options = WindowWidget(WindowVarRateOptions)) options->close();
}

void ReturnFocus() {
  if (GadgetWidget(Program.LastFocusGadget)) {
    FocusGadget(Program.LastFocusGadget);
    return;
  }
  SelectTab(TabSchedule);
  FocusGadget(GadgetLoanName);
}

void ShowIdleNotice() {
  if (MainWindow* window = TheMainWindow()) window->SetStatusText(kIdleNotice);
}

void SetMainCursor(const std::string& shape) { SetCursorShape(WindowMain, shape); }

void ActivateMainWindow() {
  MainWindow* window = TheMainWindow();
  if (!window) return;
  window->setEnabled(true);
  window->raise();
  window->activateWindow();
}

void SelectTab(int tab) {
  MainWindow* window = TheMainWindow();
  if (!window) return;
  window->TabPanel()->setCurrentIndex(tab);
  Session.CurrentTab = tab;
  Session.PendingTab = tab;
}
