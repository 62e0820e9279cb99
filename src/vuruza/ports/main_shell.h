#pragma once
// The main window together with the ports through which the engine and the
// handlers reach it. One exists while the program runs; handlers find it here.
#include "loan_engine.h"
#include "main_window.h"
#include "qt_file_dialogs.h"
#include "qt_form.h"
#include "qt_ui.h"
#include "qt_window_extras.h"
#include "program_state.h"
#include "workbench.h"

class MainShell {
 public:
  // Builds the main window hidden, at the size and scale of program_state.h.
  MainShell();
  ~MainShell();
  MainShell(const MainShell&) = delete;
  MainShell& operator=(const MainShell&) = delete;

  MainWindow window;
  QtForm form;
  QtUi ui;
  QtWindowExtras extras{window};
  QtFileDialogs dialogs;
  LoanEngine engine{form, ui, Program};
  Workbench bench{form, ui, extras, dialogs, engine, Program, Session, {}};
};

// The shell that exists now; nullptr before it is built and after it is gone.
MainShell* Shell();
