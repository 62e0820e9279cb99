#include "schedule_snapshot.h"

#include <algorithm>

#include "engine_state.h"
#include "first_period.h"
#include "form.h"
#include "ids.h"
#include "schedule_edit.h"

ScheduleSnapshot TakeScheduleSnapshot(const Workbench& bench) {
  const Form& form = bench.form;
  ScheduleSnapshot snapshot;
  snapshot.grid = bench.engine.state.ScheduleGrid;
  snapshot.listRows = form.ListRowCount(GadgetScheduleGrid);
  snapshot.firstPaymentDate = form.Text(GadgetFirstPaymentDate);
  snapshot.oddDays = form.Text(GadgetOddDays);
  snapshot.caption = form.Text(GadgetGridCaption);
  snapshot.gridModified = bench.program.GridModified;
  snapshot.saveModifiedSchedule = bench.program.SaveModifiedSchedule;
  snapshot.dataModified = bench.session.DataModified;
  snapshot.selectedRow = bench.session.SelectedRow;
  return snapshot;
}

void RestoreScheduleSnapshot(Workbench& bench, const ScheduleSnapshot& snapshot) {
  Form& form = bench.form;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  ProgramState& program = bench.program;
  program.SuppressEvents = true;
  grid = snapshot.grid;
  form.ClearList(GadgetScheduleGrid);
  const int rows = std::min(snapshot.listRows, grid.RowCount());
  for (int r = 0; r < rows; ++r) {
    form.AppendListRow(GadgetScheduleGrid, ListCells(grid[r]));
    ShowRowStatusAfresh(form, grid, r);
  }
  // In the colours they had: an edit may have named another first payment.
  ShowFirstPeriodTexts(bench, snapshot.firstPaymentDate, snapshot.oddDays);
  form.SetText(GadgetGridCaption, snapshot.caption);
  program.GridModified = snapshot.gridModified;
  program.SaveModifiedSchedule = snapshot.saveModifiedSchedule;
  bench.session.DataModified = snapshot.dataModified;
  bench.session.SelectedRow = snapshot.selectedRow;
  if (rows > 0) form.SelectListRow(GadgetScheduleGrid, std::clamp(snapshot.selectedRow, 0, rows - 1));
  program.SuppressEvents = false;
}
