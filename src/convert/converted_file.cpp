#include "converted_file.h"

#include <algorithm>

#include "data_file_numbers.h"
#include "ini_values.h"
#include "old_value_text.h"
#include "saved_rows_rules.h"
#include "text_scan.h"

namespace {

// The comment lines the converter adds to the frame: where the file came from, and when.
std::string ConvertedNote(const std::string& fromVersion, Date64 now) {
  return ";\r\n"
         "; This file was originally 'converted' from a v" +
         fromVersion + " structure for use with the v10 edition : " +
         Date64Format("%yyyy-%mm-%dd @ %hh:%ii", now) + "\r\n";
}

}  // namespace

ConvertedFile::ConvertedFile(const std::string& fromVersion, Date64 now)
    : document_(IniDocument::Parse(DataFileSkeleton(ConvertedNote(fromVersion, now)))) {
  Write(datafile::FileVersion, "10.0");
}

void ConvertedFile::Write(const DataFileKey& key, std::string_view value) {
  document_.Set(key.section, key.name, ValueQuotesKept(value));
}

void ConvertedFile::WriteRows(const std::vector<std::pair<std::string, std::string>>& rows,
                              std::int64_t announced) {
  if (!rows.empty() && static_cast<std::int64_t>(rows.size()) < announced)
    Write(datafile::LastRow, std::to_string(rows.size() - 1));
  document_.SetKeys(datafile::GridSection, rows);
}

void ConvertedFile::FromOldLine(const DataFileKey& key, size_t line) { oldLines_[{key.section, key.name}] = line; }

size_t ConvertedFile::OldLineOf(const std::string& section, const std::string& key) const {
  if (const auto line = oldLines_.find({section, key}); line != oldLines_.end()) return line->second;
  const int64_t row = section == datafile::GridSection ? RowOfKey(key) : -1;
  if (rowsLine_ > 0 && row >= 0) return rowsLine_ + static_cast<size_t>(row);
  if (!oldKeyLine_) return 0;
  const size_t line = oldKeyLine_(section, key);
  // A row the old file lacks is named by the count that announced it.
  if (line == 0 && row >= 0) return oldKeyLine_(datafile::GridSection, datafile::LastRow.name);
  return line;
}

std::optional<UnfitValue> ConvertedFile::FirstUnfitValue() const {
  const auto valueOf = [this](const DataFileKey& key) {
    return PrefValueIn(document_, key.section, key.name, IniWholeValues);
  };
  if (std::optional<UnfitValue> unfit = ::FirstUnfitValue(valueOf)) return unfit;
  // The translators leave out the rows under a flag of 0, saying so: a file
  // written with rows beside one would drop them at its opening without a word.
  const IniEntries grid = PrefSectionBytesIn(document_, datafile::GridSection, IniWholeValues);
  const std::string flag = valueOf(datafile::RowsSaved);
  if (StoredInteger(flag) == 0 &&
      std::any_of(grid.begin(), grid.end(), [](const auto& entry) { return RowOfKey(entry.first) >= 0; }))
    return UnfitValue{datafile::GridSection, datafile::RowsSaved.name, flag, Unfit::RowUnread};
  // The rows as the program reads them, every one: a file that opens without
  // them has not been converted.
  if (const auto row = FirstUnreadableRow(grid, flag, valueOf(datafile::LastRow)))
    return UnfitValue{datafile::GridSection, row->key, row->value, Unfit::RowUnread};
  return std::nullopt;
}

std::vector<DefaultedOption> ConvertedFile::WriteOptionsAsDefaults() {
  const std::vector<DefaultedOption> defaulted = OptionsReadAsDefaults([this](const DataFileKey& key) {
    return PrefValueIn(document_, key.section, key.name, IniWholeValues);
  });
  for (const DefaultedOption& option : defaulted) document_.Set(option.section, option.key, option.byDefault);
  return defaulted;
}

std::string ConvertedFile::Bytes() const { return document_.Bytes(); }

std::string JoinHeaderText(const std::vector<std::string>& lines) {
  std::string joined;
  for (const std::string& line : lines) joined += textkit::Trim(line);
  return textkit::ReplaceAll(joined, "~", "-");
}

void WriteHeaderLines(const std::string& joined, ConvertedFile& file) {
  const std::string look(kHeaderLineLook);
  const std::string_view text = textkit::Trim(joined);
  file.Write(datafile::HeaderLines[0], std::string(text) + look);
  for (size_t i = 1; i < datafile::HeaderLines.size(); ++i) file.Write(datafile::HeaderLines[i], look);
}

std::string RenumberRowField10(std::string_view field) {
  const std::vector<std::string> parts = FieldsOf(field, ",", 2);
  const int64_t a = WholeNumberValue(parts[0]);
  const int64_t b = WholeNumberValue(parts[1]);
  if (a <= 0 || b <= 0) return std::string(field);
  return std::to_string(a + 1) + "," + parts[1];
}
