#pragma once
// A data file opened on a headless workbench as the Open command opens it: the
// loan before forgotten, the form a new loan's, the file loaded and, when it
// holds no saved schedule, the loan calculated from its terms.
#include <string>

#include "data_file_open.h"
#include "form_reset.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_state_clear.h"
#include "program_modes.h"
#include "workbench.h"

enum class OpenedLoan {
  Refused,  // the file was not loaded (the user was told why)
  Stopped,  // loaded without a saved schedule, and its calculation stopped
  Ready,    // the saved schedule read, or the schedule built
};

inline OpenedLoan OpenAsTheOpenCommand(Workbench& bench, const std::string& path) {
  bench.program.SuppressEvents = true;
  ClearLoanState(bench);
  ResetLoanForm(bench);
  bench.session.FormParam = FormParamValue::ModeOpen;
  OpenedLoan opened = OpenedLoan::Ready;
  if (OpenDataFileDialog(bench, path, 0).empty())
    opened = OpenedLoan::Refused;
  else if (bench.form.ListRowCount(GadgetScheduleGrid) == 0 && bench.engine.AcceptLoanInput() != 1)
    opened = OpenedLoan::Stopped;
  bench.session.FormParam.clear();
  return opened;
}
