#include "convert_line_file.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "missing_values.h"
#include "old_line_file.h"
#include "old_value_text.h"
#include "text_scan.h"

namespace {

class LineTranslator {
 public:
  LineTranslator(std::string_view content, ConvertedFile& file, const ProgressReport& progress, NonUsValues& nonUs)
      : lines_(content), file_(file), progress_(progress), nonUs_(nonUs) {}

  std::string_view Line() {
    line_ = lines_.Next();
    if (progress_) progress_(lines_.Progress());
    return line_;
  }
  std::string Text() { return std::string(textkit::Trim(Line())); }

  // A key whose value comes from the line last read: named in the note when
  // that line lay past the file's end.
  void Write(const DataFileKey& key, std::string_view value) {
    missing_.Key(key.section, key.name, lines_.LastWasMissing());
    file_.Write(key, value);
    file_.FromOldLine(key, lines_.LineNumber());
  }
  // A key the old layout does not hold: the same for every file.
  void Fixed(const DataFileKey& key, std::string_view value) { file_.Write(key, value); }

  // A number of the line last read, or a field of it, in the U.S. form; one
  // that is not is noted and reads as 0.
  std::string Number(std::string_view value) {
    if (std::optional<std::string> number = UsNumberText(value)) return std::move(*number);
    if (!CutShort(value)) nonUs_.Add(lines_.LineNumber(), value, NonUsValues::Kind::Number);
    return "0";
  }
  // A count no value is written from: one that is no whole number leaves
  // every line after it in doubt, and is named as the line it is.
  int64_t Count(std::string_view value) {
    if (!textkit::Trim(value).empty() && !StoredInteger(value) && !CutShort(value))
      nonUs_.Add(lines_.LineNumber(), value, NonUsValues::Kind::Number);
    return WholeNumberValue(value);
  }
  std::string Money(std::string_view value) { return StoredTermNumber(Number(value), DataFileEncoding::Cents); }
  std::string Rate(std::string_view value) { return StoredTermNumber(Number(value), DataFileEncoding::Rate); }
  // The same for a date.
  std::string Date(std::string_view value) {
    if (!IsUsDateForm(value) && !CutShort(value)) nonUs_.Add(lines_.LineNumber(), value, NonUsValues::Kind::Date);
    return SlashDateToStorage(value);
  }

  bool LastWasMissing() const { return lines_.LastWasMissing(); }
  size_t LineNumber() const { return lines_.LineNumber(); }
  size_t FirstMissingLine() const { return lines_.FirstMissingLine(); }
  size_t LineCount() const { return lines_.LineCount(); }
  bool RestIsBlank() const { return lines_.RestIsBlank(); }
  ConvertedFile& File() { return file_; }
  MissingValues& Missing() { return missing_; }

 private:
  // The value ends the cut-off last line of a file: what is left of it says
  // nothing of its form ("06" of 06/30/2025).
  bool CutShort(std::string_view value) const {
    return lines_.LastWasUnended() && textkit::Trim(line_).ends_with(textkit::Trim(value));
  }

  OldLineFile lines_;
  ConvertedFile& file_;
  const ProgressReport& progress_;
  MissingValues missing_;
  NonUsValues& nonUs_;
  std::string_view line_;  // the line last read
};

// A line of several values: quoted values are separated only by a "," with a
// quote on each side, so that a value keeps a "," of its own (1,000.00, or the
// decimal comma of a file saved under other settings, which must be seen to
// be refused); bare values at every ",".
std::vector<std::string> ListFields(std::string_view line, size_t count) {
  return line.starts_with('"') ? QuotedFieldsOf(line, count) : FieldsOf(line, ",", count);
}

void VariableRateOptions(std::string_view line, LineTranslator& in) {
  std::vector<std::string> fields = ListFields(line, datafile::VariableRateOptions.size());
  for (size_t i = 0; i < fields.size(); ++i) {
    const DataFileKey& key = datafile::VariableRateOptions[i];
    std::string field(QuoteStripped(fields[i]));
    if (key.encoding == DataFileEncoding::Rate) field = in.Rate(field);
    in.Write(key, textkit::Trimmed(field));
  }
}

void Borrower(std::string_view line, LineTranslator& in) {
  // The old line lacks the account number.
  const std::vector<std::string> fields = QuotedFieldsOf(line, 4);
  for (size_t i = 0; i < fields.size(); ++i)
    in.Write(datafile::BorrowerLines[i], textkit::Trimmed(QuoteStripped(fields[i])));
  in.Fixed(datafile::BorrowerLines[4], "");
}

void LateFee(std::string_view line, LineTranslator& in) {
  std::vector<std::string> fields = ListFields(line, 4);
  for (auto& field : fields) field = std::string(QuoteStripped(field));
  in.Write(datafile::LateFee, textkit::Trimmed(fields[0]));
  in.Write(datafile::LateFeeDays, textkit::Trimmed(fields[1]));
  in.Write(datafile::LateFeeAmount, in.Money(fields[2]));
  in.Write(datafile::LateFeePercent, in.Rate(fields[3]));
}

void Header(LineTranslator& in) {
  in.Write(datafile::HeaderChoice, in.Text());
  const int64_t count = in.Count(in.Line());
  in.Missing().Key("header", "header line count", in.LastWasMissing());
  if (count <= 0) {
    in.Fixed(datafile::HeaderChoice, "-99");
    return;
  }
  std::vector<std::string> lines;
  // A count beyond the file's end reads empty lines only; one past the end is
  // enough to mark the file as cut off.
  for (int64_t i = 0; i < count && in.FirstMissingLine() == 0; ++i) {
    lines.push_back(textkit::Trimmed(QuoteStripped(in.Line())));
    if (in.LastWasMissing()) in.Missing().Numbered("header", "header line", i + 1, count);
  }
  WriteHeaderLines(JoinHeaderText(lines), in.File());
}

// A row's amounts keep their sign.
std::string RowAmount(std::string_view field, bool rate, LineTranslator& in) {
  const std::string value = in.Number(QuoteStripped(field));
  return StoredOldNumber(value, rate ? DataFileEncoding::Rate : DataFileEncoding::Cents);
}

// Fields past the `present` ones a row cut short holds are left empty: read
// as 0 they would be figures the schedule never held, and the file's check
// refuses the row rather than take them.
std::string ScheduleRowFromLine(std::string_view line, size_t present, LineTranslator& in) {
  std::vector<std::string> fields = QuotedFieldsOf(line, kScheduleRowFields);
  std::string row = in.Date(QuoteStripped(fields[0]));
  for (size_t i = 1; i <= 8; ++i) row += "|" + (i < present ? RowAmount(fields[i], i == 1, in) : std::string());
  row += "|" + RenumberRowField10(QuoteStripped(fields[9]));
  return textkit::Trimmed(row);
}

// After a flag of 0 the old programs read nothing more, and the main program
// reads no saved schedule: a count some wrote there all the same, and rows
// after it, are left out as they would be, and the log says how many rows
// and why.
void RowsAfterFlagZero(LineTranslator& in) {
  in.Fixed(datafile::LastRow, "0");
  if (in.RestIsBlank()) return;
  const size_t flagLine = in.LineNumber();
  in.Line();  // the count
  int64_t rows = 0;
  while (!in.RestIsBlank())
    if (!textkit::Trim(in.Line()).empty()) ++rows;
  if (rows > 0)
    in.Missing().RowsLeftOut(rows, "the saved-schedule flag [grid] gsave (from line " + std::to_string(flagLine) +
                                       ") is 0");
}

void SavedSchedule(LineTranslator& in) {
  const std::string flag = SavedFlagText(in.Line());
  in.Write(datafile::RowsSaved, flag);
  if (flag == "0") {
    RowsAfterFlagZero(in);
    return;
  }
  const std::string last = in.Text();
  in.Write(datafile::LastRow, last);
  const int64_t rows = WholeNumberValue(last);
  // The rows are the file's last lines, and every one of them is converted,
  // also those past the last row the count names: a count that disagrees
  // with the rows the file holds leaves it in doubt which is right, and the
  // check of the new file names the count with its line, where reading only
  // the rows it names would drop the others without a word.
  if (rows <= 0 && in.RestIsBlank()) {
    // No row follows: no schedule is saved, whatever the count says (a flag
    // that is no whole number aside, for the check to name).
    if (flag == "1") {
      in.Missing().FlagWithoutRows();
      in.Fixed(datafile::RowsSaved, "0");
      in.Fixed(datafile::LastRow, "0");
    }
    return;
  }
  in.File().RowsFromOldLine(in.LineNumber() + 1);
  // Rows the file lacks read as empty and are written by the same rules, so
  // that the main program sees the schedule is not whole; but no more of them
  // than the file has lines: a count past that is not the file's own, and its
  // rows would only fill the disk.
  std::vector<std::pair<std::string, std::string>> written;
  written.reserve(static_cast<size_t>(std::clamp<int64_t>(rows, 0, static_cast<int64_t>(2 * in.LineCount()))) + 1);
  size_t missing = 0;
  int64_t whole = 0;
  for (int64_t r = 0; r <= rows || !in.RestIsBlank(); ++r) {
    const std::string_view line = in.Line();
    const size_t fields = QuotedFieldCount(line);
    if (in.LastWasMissing()) {
      if (++missing > in.LineCount()) break;
      in.Missing().Numbered("grid", "row", r, r);
    } else if (fields < kScheduleRowFields) {
      in.Missing().HalfRow(r, fields, kScheduleRowFields);
    } else {
      ++whole;
    }
    written.emplace_back(std::to_string(r), ScheduleRowFromLine(line, fields, in));
  }
  in.Missing().Rows(whole, static_cast<int64_t>(written.size()), rows + 1);
  in.File().WriteRows(written, rows + 1);
}

}  // namespace

TranslationProblem ConvertLineFile(std::string_view content, float version, ConvertedFile& file,
                                   const ProgressReport& progress, NonUsValues& nonUs) {
  // "7,1" was read as version 7, whose layout is not this file's.
  if (const std::string_view first = content.substr(0, content.find_first_of("\r\n"));
      first.find(',') != std::string_view::npos)
    nonUs.Add(1, first, NonUsValues::Kind::Version);
  LineTranslator in(content, file, progress, nonUs);
  in.Write(datafile::LoanName, in.Text());
  in.Write(datafile::LoanAmount, in.Money(in.Line()));
  in.Write(datafile::InterestRate, in.Rate(in.Line()));
  in.Write(datafile::Term, in.Text());
  in.Write(datafile::Frequency, in.Text());
  in.Write(datafile::SemiMonthlyDays, in.Text());
  in.Write(datafile::FirstPaymentDate, in.Date(in.Line()));
  in.Write(datafile::PeriodicPayment, in.Money(in.Line()));
  in.Fixed(datafile::CalcIfZero, "1");
  in.Write(datafile::FixedPrincipal, in.Text());
  in.Write(datafile::FullPayLast, in.Text());
  in.Write(datafile::OddDays, in.Text());
  in.Write(datafile::ContractDate, in.Date(in.Line()));
  in.Write(datafile::InterestBasis, in.Text());
  in.Write(datafile::PrintNumbers, in.Text());
  in.Write(datafile::ReportStyle, in.Text());
  in.Write(datafile::InterestFreeCount, in.Text());
  in.Write(datafile::InterestOnlyCount, in.Text());
  in.Write(datafile::Extend, in.Text());
  in.Write(datafile::InsuranceEscrow, in.Money(in.Line()));
  in.Write(datafile::TaxEscrow, in.Money(in.Line()));
  in.Write(datafile::OtherPayment, in.Money(in.Line()));
  in.Write(datafile::RateType, in.Text());
  VariableRateOptions(in.Line(), in);

  const std::vector<std::string> include = FieldsOf(in.Line(), ",", 2);
  in.Write(datafile::CommentsOnSchedule, textkit::Trimmed(include[0]));
  in.Write(datafile::CommentsOnSummary, textkit::Trimmed(include[1]));
  for (const DataFileKey& key : datafile::CommentLines) {
    const std::string_view comment = in.Line();
    in.Write(key, textkit::Trim(comment) == "0" ? " 0" : comment);
  }
  Borrower(in.Line(), in);
  LateFee(in.Line(), in);

  if (version >= 7.0f) Header(in);
  else in.Fixed(datafile::HeaderChoice, "-99");
  if (version >= 7.1f) in.Write(datafile::AnnualTotals, in.Text());
  else in.Fixed(datafile::AnnualTotals, "1");
  for (const DataFileKey& key : {datafile::YearType, datafile::FiscalMonth, datafile::FiscalDay})
    in.Fixed(key, "0");
  if (version >= 8.0f) in.Write(datafile::Equalize, in.Text());
  else in.Fixed(datafile::Equalize, "0");
  SavedSchedule(in);

  in.Missing().EndedBefore(in.FirstMissingLine());
  return in.Missing().Note();
}
