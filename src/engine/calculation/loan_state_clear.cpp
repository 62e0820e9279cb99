#include "loan_state_clear.h"

#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "schedule_grid.h"

void ClearLoanState(Workbench& bench) {
  Form& form = bench.form;
  if (form.ListRowCount(GadgetScheduleGrid) > 0) form.ClearList(GadgetScheduleGrid);
  form.SetText(GadgetGridCaption, CaptionSchedule);
  form.SetText(GadgetFileNameLabel, FileNameNone);
  bench.engine.state = EngineState{};
  bench.program.GridModified = false;
  bench.program.SaveModifiedSchedule = false;
  SessionState& session = bench.session;
  session.DataModified = false;
  session.DataFileName.clear();
  session.DataFileContent = {};
  session.SelectedRow = 0;
  session.EditColumn = 0;
}

std::array<std::string, 7> FixedRateOptions() {
  const std::string zeroRate = ZeroEntryText(VarRateLimitMask);
  return {"0", "0", "0", "0", zeroRate, zeroRate, "0"};
}
