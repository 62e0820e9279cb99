#pragma once
// The engine on a form in memory with every port it talks to, for the engine
// tests, the benchmarks and the schedule tool: `UserT` answers the message boxes, `DialogsT` the
// file dialogs.
#include "engine_state.h"
#include "loan_engine.h"
#include "main_window_extras.h"
#include "memory_form.h"
#include "workbench.h"

template <class UserT, class DialogsT>
struct MemoryWorkbench {
  MemoryForm form;
  UserT ui;
  MemoryWindowExtras window;
  DialogsT dialogs;
  ProgramState program;
  SessionState session;
  LoanEngine engine{form, ui, program};
  Workbench bench{form, ui, window, dialogs, engine, program, session, {}};
};
