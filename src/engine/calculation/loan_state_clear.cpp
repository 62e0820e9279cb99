#include "loan_state_clear.h"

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
