#include "preferences_window.h"

#include <QCloseEvent>
#include <QStatusBar>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include "design_geometry.h"
#include "event_codes.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box.h"
#include "modal_run.h"
#include "preference_popups.h"
#include "preferences_bindings.h"
#include "preferences_form.h"
#include "preferences_layout.h"
#include "program_state.h"
#include "qt_form.h"
#include "qt_ui.h"
#include "window_helpers.h"
#include "window_opening.h"

int PrefsWindowDone = 0;
int PrefsShownSection = GadgetPrefsFirstSection;

namespace {

constexpr const char* kHelpTopic = "Program_Preferences.htm";
constexpr const char* kTreeHelp = "Choose a section in the 'tree' to review/change the default settings";

ModalRun g_run;

class PrefsQtUi : public QtUi {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    return AskOverWindow(WindowWidget(WindowPreferences), text, title, flags);
  }
  void SetCursorShape(CursorShape shape) override {
    ::SetCursorShape(WindowPreferences, shape == CursorShape::Wait ? "wait" : "normal");
  }
};

PrefsQtUi g_ui;
QtForm g_form;

class PrefsWindow : public QWidget {
 public:
  PrefsWindow()
      : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint) {}

 protected:
  // The close box acts as Cancel, except right after a field pop-up.
  void closeEvent(QCloseEvent* event) override {
    if (!g_run.IsRunning()) return;
    event->ignore();
    if (PrefsPopupAbsorbsClose()) return;
    ClickButton(GadgetWidget(GadgetPrefsCancel));
  }
};

}  // namespace

Form& PrefsForm() { return g_form; }
Ui& PrefsUi() { return g_ui; }

void ShowPrefsHelp(const std::string& text) {
  if (auto* bar = qobject_cast<QStatusBar*>(GadgetWidget(PrefsStatusBar))) bar->showMessage(QString::fromStdString(text));
}

void SelectPrefsSection(int item) {
  auto* tree = qobject_cast<QTreeWidget*>(GadgetWidget(GadgetPrefsTree));
  if (!tree) return;
  QTreeWidgetItemIterator it(tree);
  for (; *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toInt() == item) tree->setCurrentItem(*it);
}

void SetPrefsWindowDone(int done) {
  PrefsWindowDone = done;
  if (done == 1) g_run.End();
}

void ShowFolderInTree(const std::string& folder) {
  if (auto* tree = qobject_cast<FolderTree*>(GadgetWidget(GadgetPrefFolderTree))) tree->SelectPath(folder);
}

int OnPrefsTreeChanged(EventRecord& event) {
  if (event.EventCode == EventFocus) {
    ShowPrefsHelp(kTreeHelp);
    return 0;
  }
  if (event.EventCode != EventSelectionChanged) return EventPassThrough;
  const int item = event.Data2;
  if (item < 0 || item >= kPrefsTreeItems) return EventPassThrough;
  PrefsForm().SetVisible(static_cast<GadgetId>(PrefsShownSection), false);
  PrefsShownSection = GadgetPrefsFirstSection + item;
  PrefsForm().SetVisible(static_cast<GadgetId>(PrefsShownSection), true);
  // Headings and the folder section keep the focus in the tree.
  switch (PrefsShownSection) {
    case 577: case 579: case 581: case 587: case 589: break;
    default: SendKeys("\t");
  }
  return EventPassThrough;
}

int OnPrefsHelp(EventRecord& event) {
  switch (event.EventCode) {
    case EventFocus: ShowPrefsHelp("Click to open the Help file and display the 'Program Preferences' topic"); break;
    case EventClick: OpenHelpTopic(kHelpTopic); break;
    case EventChar:
      if (event.WParam == '\r') {
        ClickButton(event.Window);
        return 0;
      }
      break;
  }
  return EventPassThrough;
}

int PreferencesWindow() {
  MainShell* shell = Shell();
  if (!shell) return 0;
  auto* window = new PrefsWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle("Program Preferences (defaults)");
  window->setFixedSize(ScaledX(kPrefsClientWidth), ScaledY(kPrefsClientHeight));
  OpenCentredOn(*window, &shell->window);
  RegisterWindow(WindowPreferences, window);
  SetCursorShape(WindowPreferences, "wait");
  Program.SuppressEvents = true;

  // Alt+S, Alt+R, Alt+H and Alt+C are the buttons' own mnemonics.
  BuildPreferencesControls(*window, shell->extras.MenuItemChecked(MenuShowToolTips));
  PrefsShownSection = GadgetPrefsFirstSection;
  FillPreferencesForm(PrefsForm());
  ShowFolderInTree(PrefsForm().Text(GadgetPrefPathLabel));
  SelectPrefsSection(0);
  FillPrefsHelpTable();
  BindPreferencesHandlers();
  InstallPrefsPopupHelp(*window);

  Session.DataModified = false;
  Program.SuppressEvents = false;
  window->show();
  window->activateWindow();
  GadgetWidget(GadgetPrefsTree)->setFocus(Qt::OtherFocusReason);
  SetCursorShape(WindowPreferences, "normal");

  PrefsWindowDone = 0;
  g_run.Run(window, &shell->window, [](int) { RemovePrefsPopupHelp(); });
  shell->ui.ActivateMainWindow();
  return 0;
}
