#include "data_file_rows.h"

#include "data_file_format.h"
#include "ini_file.h"
#include "whole_number.h"

SavedRows ReadSavedRows(const std::string& path) {
  SavedRows rows;
  rows.saved = static_cast<int>(LeadingWholeNumber(ReadPref("grid", "gsave", path)));
  const int64_t lastRow = LeadingWholeNumber(ReadPref("grid", "totp", path));
  if (rows.saved != 1 || lastRow < 1) return rows;
  for (int row = 0; row <= lastRow; ++row) {
    const std::string key = WholeNumberText(row);
    const std::string record = ReadPref("grid", key, path);
    AmortizationGrid::Row cells;
    const GridRowRead read = DecodeGridRow(record, cells);
    if (read.tooLarge) {
      rows.tooLargeKey = key;
      rows.tooLargeRecord = record;
      rows.grid.Reset(1);
      return rows;
    }
    if (!read.usable) {
      rows.unreadable = true;
      rows.grid.Reset(1);
      return rows;
    }
    rows.grid.Resize(row + 1);
    rows.grid[row] = std::move(cells);
  }
  return rows;
}

void ShowSavedRows(Workbench& bench) {
  Form& form = bench.form;
  ProgramState& program = bench.program;
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  bench.ui.SetCursorShape(CursorShape::Wait);
  program.SuppressEvents = true;
  form.ClearList(GadgetScheduleGrid);
  form.SetText(GadgetGridCaption, CaptionSchedule);
  bench.session.FormParam = "OPEN";
  for (int row = 0; row < grid.RowCount(); ++row) {
    form.AppendListRow(GadgetScheduleGrid, ListCells(grid[row]));
    const std::string& status = grid[row][ColStatus];
    const int code = StatusCode(status);
    const Colour colour = StatusColour(status);
    if (code >= 0 && status.find(',') != std::string::npos && code != StatusRateAdjusted) {
      program.GridModified = true;
      if (code == StatusInserted) {
        form.SetListRowColour(GadgetScheduleGrid, row, colour, ColourWhite);
      } else {
        const int column = code > StatusRateAdjusted ? code - StatusRateAdjusted : code;
        form.SetListCellColour(GadgetScheduleGrid, row, column, colour, ColourWhite);
      }
    }
    if (code >= StatusRateAdjusted)
      form.SetListCellColour(GadgetScheduleGrid, row, 1, ColourRateAdjusted, ColourWhite);
  }
  if (program.GridModified) form.SetText(GadgetGridCaption, CaptionScheduleModified);
  bench.session.FormParam.clear();
  bench.session.EditColumn = 1;
  bench.session.SelectedRow = 0;
  bench.session.PendingTab = 0;
  program.SuppressEvents = false;
}
