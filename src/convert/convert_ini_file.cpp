#include "convert_ini_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "ini_document.h"
#include "missing_values.h"
#include "old_value_text.h"
#include "saved_rows_rules.h"
#include "text_scan.h"

namespace {

class IniTranslator {
 public:
  IniTranslator(std::string_view content, ConvertedFile& file, const ProgressReport& progress)
      : old_(IniDocument::Parse(content)),
        lineCount_(static_cast<size_t>(std::count(content.begin(), content.end(), '\n')) + 1),
        file_(file),
        progress_(progress) {}

  // As the profile reader gives it, trimmed and outer quotes off, but whole: the
  // version-10 file keeps a value of any length, so a long comment line the old
  // program wrote is not cut here. "" when missing, and then named in the note.
  // A version-9 file holds its values under the keys of version 10, and a few
  // of its own.
  std::string Old(std::string_view section, std::string_view key) {
    missing_.Key(section, key, !Has(section, key));
    if (old_.HasSection(section)) missing_.SectionInFile(section);
    return Peek(section, key);
  }
  std::string Old(const DataFileKey& key) { return Old(key.section, key.name); }
  // The same, for a key that version 9 files may well lack: its absence is
  // no gap in the file, and is not noted.
  std::string Optional(const DataFileKey& key) {
    if (Has(key.section, key.name)) missing_.Key(key.section, key.name, false);
    return Peek(key.section, key.name);
  }
  // The same, for a key whose absence is no loss (what nothing asks for).
  std::string Peek(std::string_view section, std::string_view key) const {
    const auto value = old_.Find(section, key);
    return value ? std::string(*value) : std::string();
  }
  bool Has(std::string_view section, std::string_view key) const {
    return old_.Find(section, key).has_value();
  }
  // Every key of the section read in one pass, each name with its first value
  // as Old gives it. Looked up by numbered names only, which have no letter
  // case to ignore.
  std::unordered_map<std::string_view, std::string_view> NumberedKeys(std::string_view section) const {
    std::unordered_map<std::string_view, std::string_view> keys;
    for (const auto& [name, value] : old_.Entries(section)) keys.try_emplace(name, value);
    return keys;
  }
  void Copy(std::initializer_list<DataFileKey> keys) {
    for (const DataFileKey& key : keys) file_.Write(key, Old(key));
  }
  void Write(const DataFileKey& key, std::string_view value) { file_.Write(key, value); }
  void Progress(int percent) const {
    if (progress_) progress_(percent);
  }
  // No file holds more keys than lines.
  size_t LineCount() const { return lineCount_; }
  ConvertedFile& File() { return file_; }
  MissingValues& Missing() { return missing_; }

 private:
  IniDocument old_;
  size_t lineCount_;
  ConvertedFile& file_;
  const ProgressReport& progress_;
  MissingValues missing_;
};

// The old header: a count of lines in "thdr0", the lines in "thdr1" and on.
void Header(IniTranslator& in) {
  in.Copy({datafile::HeaderChoice});
  const int64_t count = WholeNumberValue(in.Old(datafile::HeaderSection, "thdr0"));
  if (count <= 0) {
    in.Write(datafile::HeaderChoice, "-99");
    return;
  }
  // Lines past the file's own number of lines are missing and read empty.
  const int64_t present = std::min<int64_t>(count, static_cast<int64_t>(in.LineCount()));
  const auto old = in.NumberedKeys(datafile::HeaderSection);
  std::vector<std::string> lines;
  for (int64_t i = 1; i <= present; ++i) {
    const auto line = old.find("thdr" + std::to_string(i));
    if (line == old.end()) in.Missing().Numbered("header", "header line", i, i);
    lines.emplace_back(line == old.end() ? std::string_view() : line->second);
  }
  in.Missing().Numbered("header", "header line", present + 1, count);
  WriteHeaderLines(JoinHeaderText(lines), in.File());
}

// The fields a saved row holds: 0 for an empty one.
size_t FieldCount(std::string_view record) {
  return record.empty() ? 0 : static_cast<size_t>(std::count(record.begin(), record.end(), '|')) + 1;
}

std::string ScheduleRowFromRecord(std::string_view record) {
  std::vector<std::string> fields = FieldsOf(record, "|", kScheduleRowFields);
  fields[0] = CommaDateToStorage(fields[0]);
  fields[9] = RenumberRowField10(fields[9]);
  std::string row = std::move(fields[0]);
  for (size_t i = 1; i < fields.size(); ++i) row.append("|").append(fields[i]);
  return row;
}

void SavedSchedule(IniTranslator& in) {
  const std::string oldFlag = in.Old(datafile::RowsSaved);
  const std::string flag = SavedFlagText(oldFlag);
  in.Write(datafile::RowsSaved, flag);
  const bool saved = flag != "0";
  const DataFileKey& lastRow = datafile::LastRow;
  const std::string last = saved ? in.Old(lastRow) : in.Peek(lastRow.section, lastRow.name);
  const int64_t rows = WholeNumberValue(textkit::Trim(last).empty() ? "0" : last);
  const auto old = in.NumberedKeys(datafile::GridSection);
  // Every row the file holds is converted, also those past the last row the
  // count names: a count that disagrees with the rows held leaves it in doubt
  // which is right, and the check of the new file names the count, where
  // reading only the rows it names would drop the others without a word.
  // A row key with nothing after it holds no row, and none is lost without it.
  int64_t highest = -1;
  int64_t held = 0;
  for (const auto& [name, value] : old)
    if (const int64_t row = RowOfKey(name); row >= 0 && !textkit::Trim(value).empty()) {
      highest = std::max(highest, row);
      ++held;
    }
  // A flag of 0, left empty or missing reads as no saved schedule, so the
  // program shows the schedule calculated anew and none of the rows: they
  // are left out as it would, and the log says how many and why.
  if (!saved && held > 0)
    in.Missing().RowsLeftOut(held, !in.Has(datafile::GridSection, datafile::RowsSaved.name)
                                       ? "the saved-schedule flag [grid] gsave is missing"
                                   : textkit::Trim(oldFlag).empty() ? "the saved-schedule flag [grid] gsave is empty"
                                                                    : "the saved-schedule flag [grid] gsave is 0");
  if (!saved || (rows <= 0 && highest < 0)) {
    in.Write(lastRow, "0");
    // A flag set beside no row saves no schedule: written as set, the main
    // program opens the loan without rows and its first save writes none,
    // so the file would change under the user at that save.
    if (flag == "1") {
      in.Write(datafile::RowsSaved, "0");
      in.Missing().FlagWithoutRows();
    }
    return;
  }
  in.Write(lastRow, last);
  const int64_t lastHeld = std::max(rows, highest);
  std::vector<std::pair<std::string, std::string>> written;
  written.reserve(static_cast<size_t>(std::min<int64_t>(lastHeld, static_cast<int64_t>(old.size() + in.LineCount()))) + 1);
  // A missing row reads empty and is written by the same rules. No file holds
  // more keys than lines: a count past that is not the file's own, and its
  // rows would only fill the disk.
  size_t missing = 0;
  int64_t whole = 0;
  for (int64_t r = 0; r <= lastHeld; ++r) {
    std::string key = std::to_string(r);
    const auto row = old.find(key);
    if (row == old.end()) {
      if (++missing > in.LineCount()) break;
      in.Missing().Numbered("grid", "row", r, r);
    } else if (const size_t fields = FieldCount(row->second); fields < kScheduleRowFields) {
      in.Missing().HalfRow(r, fields, kScheduleRowFields);
    } else {
      ++whole;
    }
    std::string record = ScheduleRowFromRecord(row == old.end() ? std::string_view() : row->second);
    written.emplace_back(std::move(key), std::move(record));
  }
  in.Missing().Rows(whole, static_cast<int64_t>(written.size()), rows + 1);
  in.File().WriteRows(written, rows + 1);
}

}  // namespace

TranslationProblem ConvertIniFile(std::string_view content, ConvertedFile& file,
                                  const ProgressReport& progress) {
  IniTranslator in(content, file, progress);
  // The file's keys keep their names: a value the check refuses is named with its old line.
  file.OldKeysAt([old = std::string(content)](const std::string& section, const std::string& key) {
    return IniDocument::Parse(old).LineNumber(section, key).value_or(0);
  });
  in.Copy({datafile::LoanName, datafile::LoanAmount, datafile::InterestRate, datafile::Term, datafile::Frequency,
           datafile::SemiMonthlyDays});
  in.Write(datafile::FirstPaymentDate, CommaDateToStorage(in.Old(datafile::FirstPaymentDate)));
  in.Copy({datafile::PeriodicPayment, datafile::CalcIfZero, datafile::FixedPrincipal, datafile::FullPayLast,
           datafile::OddDays});
  in.Write(datafile::ContractDate, CommaDateToStorage(in.Old(datafile::ContractDate)));
  in.Copy({datafile::InterestBasis, datafile::InterestFreeCount, datafile::InterestOnlyCount, datafile::Extend,
           datafile::InsuranceEscrow, datafile::TaxEscrow, datafile::OtherPayment, datafile::RateType});
  for (const DataFileKey& key : datafile::VariableRateOptions) in.Copy({key});
  // Files of version 9 without the equal-payment option get it empty.
  in.Write(datafile::Equalize, in.Optional(datafile::Equalize));
  in.Progress(16);
  in.Copy({datafile::PrintNumbers, datafile::ReportStyle, datafile::AnnualTotals, datafile::YearType,
           datafile::FiscalMonth, datafile::FiscalDay});
  in.Progress(33);
  in.Copy({datafile::CommentsOnSchedule, datafile::CommentsOnSummary});
  for (const DataFileKey& key : datafile::CommentLines) {
    const std::string comment = in.Old(key);
    in.Write(key, textkit::Trim(comment) == "0" ? " 0" : comment);
  }
  in.Progress(50);
  for (const DataFileKey& key : datafile::BorrowerLines) in.Copy({key});
  in.Copy({datafile::LateFee, datafile::LateFeeDays, datafile::LateFeeAmount, datafile::LateFeePercent});
  in.Progress(66);
  Header(in);
  in.Progress(83);
  SavedSchedule(in);
  in.Progress(100);
  return in.Missing().Note();
}
