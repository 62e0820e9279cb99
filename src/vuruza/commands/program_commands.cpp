#include "program_commands.h"

#include <QApplication>
#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <string>

#include "command_steps.h"
#include "end_field_edit.h"
#include "file_commands.h"
#include "file_queries.h"
#include "gadget_focus.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_window.h"
#include "message_box_codes.h"
#include "numbered_widgets.h"
#include "program_modes.h"
#include "program_start.h"
#include "program_state.h"
#include "splash_about.h"
#include "tip_of_day_command.h"
#include "ui.h"

void BackupRestoreCommand(Workbench& bench) {
  // Before any question: a box in front would otherwise end the edit its own way.
  if (!EndFocusedEdit()) return;
  Ui& ui = bench.ui;
  const std::string folder = Program.ProgramFolder;
  const std::string utility = folder + "/Pelmora";
  if (FileExists(utility) == 0) {
    ui.MessageBox("The Backup/Restore utility program - " + utility + " - was not found.", "Aborting procedure...",
                  mb::Ok | mb::IconStop);
    return;
  }
  if (ui.MessageBox("To insure the availability and integrity of any data files to be "
                    "backed up (or restored) Vantorel and any open data file should be closed "
                    "before running the Backup/Restore utility program.\r\n\r\n"
                    "Do you want to close Vantorel and start the Backup/Restore utility now?",
                    "Important notice...", mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes)
    return;
  if (Session.DataModified) {
    const int answer = ui.MessageBox("You have not saved your current input.\r\n\r\nDo you want to do so now?",
                                     "CAUTION", mb::YesNoCancel | mb::IconQuestion);
    if (answer == mb::IdYes) {
      SaveAsCommand(bench);
      QuitRequested = false;
      return;
    }
    if (answer != mb::IdNo) return;
    Session.DataModified = false;
    Program.GridModified = false;
    Program.SaveModifiedSchedule = false;
  }
  if (!StartProgram(utility, {"RELAUNCH_VN"}, folder)) {
    ui.MessageBox("There was a problem starting the Backup/Restore utility program.", "Error encountered...",
                  mb::Ok | mb::IconExclamation);
    QuitRequested = false;
    ActivateMainWindow();
    return;
  }
  QuitRequested = true;
}

void TipOfDayCommand() {
  Session.FormParam = FormParamValue::ModeTipOfDay;
  RunTipOfDayWindow(WindowMain, Program.ProgramFolder, PrefsIniPath);
  Session.FormParam = FormParamValue::ModeIdle;
  SetMainCursor("normal");
  ActivateMainWindow();
}

void CheckUpdatesCommand(Workbench& bench) {
  SetMainCursor("wait");
  if (!QDesktopServices::openUrl(QUrl(QString::fromUtf8(UpdatePageAddress)))) {
    SetMainCursor("normal");
    bench.ui.MessageBox("Unable to open browser or find web page...\r\n\r\n"
                        "Please point your browser to:  " + std::string(UpdatePageAddress),
                        "Please note...", mb::Ok | mb::IconInformation);
  }
  Program.LastFocusGadget = GadgetIdOf(QApplication::focusWidget());
  SetMainCursor("normal");
}

void AboutCommand() {
  CloseNumberedWindow(WindowSplash);
  Session.FormParam = FormParamValue::ModeAbout;
  SplashAboutWindow();
  CloseNumberedWindow(WindowSplash);
  Session.FormParam = FormParamValue::ModeIdle;
  SetMainCursor("normal");
  ActivateMainWindow();
  FocusGadget(Program.LastFocusGadget);
}
