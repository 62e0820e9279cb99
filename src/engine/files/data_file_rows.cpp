#include "data_file_rows.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "cp1252.h"
#include "data_file_format.h"
#include "data_file_numbers.h"
#include "ini_snapshot.h"
#include "program_modes.h"
#include "recorded_payment_keys.h"
#include "text_scan.h"
#include "utf8_check.h"

namespace {

// The row a key names when it is a key a save writes ("0", "1", ... without
// leading zeros); -1 for any other key.
int64_t RowOfKey(std::string_view name) { return textkit::PlainWholeNumber(name).value_or(-1); }

}  // namespace

SavedRows ReadSavedRows(const IniSnapshot& file) {
  SavedRows rows;
  const auto text = [&file](const DataFileKey& key) { return file.Text(key.section, key.name); };
  // Every row's record in one read of the section, the first key of a row
  // counting as for a single read. A file cannot hold more rows than keys.
  // Views of the file's bytes: a row key is digits, and a record's text is its
  // bytes unless it holds other than ASCII, so only such a record is converted.
  const IniEntries section = file.SectionBytes(datafile::GridSection);
  const std::string flagText = text(datafile::RowsSaved);
  const std::optional<int64_t> flag = StoredInteger(flagText);
  rows.saved = flag.value_or(0) != 0 ? 1 : 0;
  // Beside saved rows the flag is read whole, blanks aside: a save writes "0"
  // or "1", and any other text ("1abc", "0x1", "-0") leaves the rows in doubt as
  // a damaged count does. They are dropped with the message rather than
  // without a word or taken on a flag read from its first digit, and the loan
  // is one whose rows were saved.
  const std::string_view wholeFlag = textkit::Trim(flagText);
  const bool rowsHeld =
      std::any_of(section.begin(), section.end(), [](const auto& key) { return RowOfKey(key.first) >= 0; });
  if (rowsHeld && wholeFlag != "0" && wholeFlag != "1") {
    rows.saved = 1;
    rows.unreadable = true;
    return rows;
  }
  if (flag != 1) return rows;
  // A count that cannot be read, or rows saved past the count (which no save
  // writes), leave the schedule in doubt: it is dropped as a whole, as for a
  // row that cannot be read, rather than cut short without a word.
  const std::optional<int64_t> count = StoredInteger(text(datafile::LastRow));
  if (!count || std::any_of(section.begin(), section.end(),
                            [&count](const auto& key) { return RowOfKey(key.first) > *count; })) {
    rows.unreadable = true;
    return rows;
  }
  const int64_t lastRow = *count;
  if (lastRow < 0) return rows;
  // A schedule of one row is saved with totp 0; without its row the flag alone
  // holds no schedule.
  if (lastRow == 0 && std::none_of(section.begin(), section.end(),
                                   [](const auto& key) { return key.first == "0"; }))
    return rows;
  const auto held = static_cast<int64_t>(std::min<uint64_t>(lastRow + 1, section.size()));
  std::vector<const std::string_view*> records(held, nullptr);
  for (const auto& [name, value] : section)
    if (const int64_t row = RowOfKey(name); row >= 0 && row < held && !records[row])
      records[row] = &value;
  int64_t present = 0;
  while (present < held && records[present] != nullptr) ++present;
  rows.grid.Reset(static_cast<int>(std::max<int64_t>(present, 1)));
  // Each row is decoded in place; one missing, or one that cannot be read,
  // drops them all.
  std::string converted;
  for (int64_t row = 0; row <= lastRow; ++row) {
    std::string_view record = row < present ? *records[row] : std::string_view();
    if (!IsAscii(record)) record = converted = Cp1252ToUtf8(record);
    if (row >= present || !DecodeGridRow(record, rows.grid[static_cast<int>(row)])) {
      rows.unreadable = true;
      rows.grid.Reset(1);
      return rows;
    }
  }
  const std::string calculatedFirst = text(datafile::CalculatedFirstPayment);
  if (!textkit::Trim(calculatedFirst).empty()) rows.calculatedFirstPayment = StoredDateShown(calculatedFirst);
  if (!ReadRecordedPayments(section, rows.grid) ||
      (!textkit::Trim(calculatedFirst).empty() && rows.calculatedFirstPayment.empty())) {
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
