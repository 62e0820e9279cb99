#include "data_file_rows.h"

#include <cstddef>
#include <string_view>

#include "colours.h"
#include "cp1252.h"
#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "ini_snapshot.h"
#include "ini_values.h"
#include "program_modes.h"
#include "recorded_payment_keys.h"
#include "saved_rows_rules.h"
#include "ui.h"
#include "utf8_check.h"

SavedRows ReadSavedRows(const IniSnapshot& file) {
  SavedRows rows;
  const auto text = [&file](const DataFileKey& key) { return file.Text(key.section, key.name); };
  // Every row's record in one read of the section: views of the file's bytes.
  // A record's text is its bytes unless it holds other than ASCII, so only
  // such a record is converted.
  const IniEntries section = file.SectionBytes(datafile::GridSection);
  const SavedRowsLayout layout = LayOutSavedRows(section, text(datafile::RowsSaved), text(datafile::LastRow));
  rows.saved = layout.saved ? 1 : 0;
  rows.unreadable = layout.unreadable;
  if (layout.unreadable || layout.records.empty()) return rows;
  rows.grid.Reset(static_cast<int>(layout.records.size()));
  // Each row is decoded in place; one that cannot be read drops them all.
  std::string converted;
  for (size_t row = 0; row < layout.records.size(); ++row) {
    std::string_view record = layout.records[row];
    if (!IsAscii(record)) record = converted = Cp1252ToUtf8(record);
    if (!DecodeGridRow(record, rows.grid[static_cast<int>(row)])) {
      rows.unreadable = true;
      rows.grid.Reset(1);
      return rows;
    }
  }
  // The file was checked to hold a date or none there, as for the loan's own dates.
  rows.calculatedFirstPayment = StoredDateShown(text(datafile::CalculatedFirstPayment));
  if (!ReadRecordedPayments(section, rows.grid)) {
    rows.unreadable = true;
    rows.grid.Reset(1);
    return rows;
  }
  rows.restored = true;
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
  bench.session.FormParam = FormParamValue::ModeOpen;
  for (int row = 0; row < grid.RowCount(); ++row) {
    form.AppendListRow(GadgetScheduleGrid, ListCells(grid[row]));
    const std::string& status = grid[row][ColStatus];
    const int code = StatusCode(status);
    const Colour colour = StatusColour(status);
    if (code >= 0 && status.find(',') != std::string::npos && code != StatusRateAdjusted) {
      program.GridModified = true;
      if (code == StatusInserted) {
        form.SetListRowColour(GadgetScheduleGrid, row, colour, palette::White);
      } else {
        const int column = code > StatusRateAdjusted ? code - StatusRateAdjusted : code;
        form.SetListCellColour(GadgetScheduleGrid, row, column, colour, palette::White);
      }
    }
    if (code >= StatusRateAdjusted)
      form.SetListCellColour(GadgetScheduleGrid, row, 1, ColourRateAdjusted, palette::White);
  }
  if (program.GridModified) form.SetText(GadgetGridCaption, CaptionScheduleModified);
  bench.session.FormParam.clear();
  bench.session.EditColumn = 1;
  // The list shows the row the edits start from selected, as after a calculation:
  // unselected, the list named no payment and the row commands had none to act on.
  form.SelectListRow(GadgetScheduleGrid, 0);
  bench.session.SelectedRow = 0;
  bench.session.PendingTab = 0;
  program.SuppressEvents = false;
}
