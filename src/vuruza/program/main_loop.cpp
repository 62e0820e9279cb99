#include "main_loop.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QWidget>

#include "command_states.h"
#include "end_field_edit.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "main_shell.h"
#include "main_window.h"
#include "menu_commands.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "shutdown.h"
#include "window_helpers.h"
#include "window_placement.h"

namespace {

// The ids the loop answers, with the actions that carry them.
constexpr int kLoopCommands[] = {MenuExit, KeyHelp, KeyNew, KeyOpen, KeySave, KeySaveAs, KeyCalcSchedule, KeyClearValues,
                                 MenuToolInsertPayment, MenuToolDeletePayment, MenuToolExportGrid,
                                 MenuToolCopyCalcValues};

void FocusLastField() {
  const int gadget = Program.LastFocusGadget;
  if (gadget <= 0 || !GadgetWidget(gadget)) return;
  GadgetWidget(gadget)->setFocus(Qt::OtherFocusReason);
  SelectAllText(gadget);
}

void Click(int gadget) {
  if (QWidget* button = GadgetWidget(gadget)) ClickButton(button);
}

}  // namespace

MainLoop::MainLoop(MainShell& shell) : shell_(shell) {
  MainWindow& window = shell_.window;
  window.installEventFilter(this);
  for (int id : kLoopCommands) {
    for (QAction* action : {window.MenuItem(id), window.Shortcut(id), window.ToolButton(id)})
      if (action) connect(action, &QAction::triggered, this, [this, id] { Command(id); });
  }
  // Whoever sets QuitRequested (the exit sequence, the backup command), the
  // loop ends once the events of the moment are done.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
    if (QuitRequested) loop_.quit();
  });
}

void MainLoop::Run() {
  QuitRequested = false;
  loop_.exec();
}

bool MainLoop::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &shell_.window) return false;
  if (event->type() == QEvent::Close) {
    event->ignore();
    ExitSequence();
    return true;
  }
  if (event->type() == QEvent::WindowActivate) Activated();
  return false;
}

void MainLoop::Activated() {
  FocusLastField();
  UpdateCommandStates(shell_.bench);
}

void MainLoop::PassToMenuCommand(int commandId) {
  menuCommandRecord_.Window = &shell_.window;
  menuCommandRecord_.Data2 = commandId;
  OnMenuCommand(menuCommandRecord_);
}

void MainLoop::Command(int id) {
  switch (id) {
    case MenuExit: ExitSequence(); break;
    case KeyHelp: OpenHelpTopic(TabHelpTopic(Session.CurrentTab)); break;
    case KeyNew: PassToMenuCommand(MenuFileNew); break;
    case KeyOpen: PassToMenuCommand(MenuFileOpen); break;
    case KeySave: PassToMenuCommand(MenuFileSave); break;
    case KeySaveAs: PassToMenuCommand(MenuFileSaveAs); break;
    case KeyCalcSchedule:
      if (Session.CurrentTab == TabSchedule) Click(GadgetCalcButton);
      break;
    case KeyClearValues:
      if (Session.CurrentTab == TabSchedule) Click(GadgetClearButton);
      break;
    case MenuToolExportGrid: Click(GadgetExportButton); break;
    case MenuToolInsertPayment: Click(GadgetInsertButton); break;
    case MenuToolDeletePayment: Click(GadgetDeleteButton); break;
    case MenuToolCopyCalcValues: Click(GadgetCalcButtonCopy); break;
    default: break;
  }
}

void MainLoop::ExitSequence() {
  SavePlacementOnExit(shell_.window);
  if (!EndFocusedEdit()) {
    QuitRequested = false;
    return;
  }
  if (!Session.DataModified) {
    QuitRequested = true;
    return;
  }
  const int answer = shell_.ui.MessageBox(
      "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?", "CAUTION",
      mb::YesNoCancel | mb::IconQuestion);
  if (answer == mb::IdYes) {
    QuitRequested = false;
    PassToMenuCommand(MenuFileSaveAs);
  } else if (answer == mb::IdNo) {
    Session.DataModified = false;
    Program.GridModified = false;
    Program.SaveModifiedSchedule = false;
    QuitRequested = true;
  } else {
    FocusLastField();
    QuitRequested = false;
  }
}

void AfterMainLoop(const std::string& programFolder) {
  if (QWidget* options = WindowWidget(WindowVarRateOptions)) options->close();
  DeleteTemporaryFiles(programFolder);
}
