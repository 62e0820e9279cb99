#pragma once
// Everything the loan's file, export, reset and command-state routines work on:
// the ports to the window and the user, the engine, and the program-wide values
// they share with the shell.
#include <array>
#include <functional>
#include <string>

#include "engine_state.h"
#include "file_content.h"
#include "file_dialogs.h"
#include "form.h"
#include "ids.h"
#include "loan_engine.h"
#include "main_window_extras.h"
#include "ui.h"

// Program-wide values of the loan on screen beyond ProgramState.
struct SessionState {
  bool DataModified = false;   // the form or the schedule holds unsaved changes
  std::string FormParam;       // the program's mode, or a dialog's parameter and result
  std::string DataFileName;    // full path of the current data file; "" when none
  // What DataFileName held when the loan was read from it or last saved to it:
  // Save asks before it writes over a file that another program has replaced.
  FileContent DataFileContent;
  // A field on screen holds typed text that its leaving has not yet counted;
  // Save is offered for it as for DataModified.
  bool EditPending = false;
  int CurrentTab = 0;          // 0 schedule, 1 report, 2 calculators, 3 borrower
  int PendingTab = 0;
  int SelectedRow = 0;
  int EditColumn = 0;
  int ReportStyleOption = 0;   // 0-3: the checked report-style option minus 300
  // Comment line i of the schedule's reports: [0] its text, [1] its bold flag "1" or "0".
  std::array<std::array<std::string, 2>, 5> ScheduleComments{
      {{"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}};
};

struct Workbench {
  Form& form;
  Ui& ui;
  WindowExtras& window;
  FileDialogs& dialogs;
  LoanEngine& engine;
  ProgramState& program;
  SessionState& session;
  // A simulated click on a button: its handler runs inside the call. Empty in
  // tools that run no handlers.
  std::function<void(GadgetId)> clickButton;
};
