#pragma once
// A converted file in the main program's engine: opened as the Open command
// opens a loan, saved again in place by the engine's writer, and the file the
// engine wrote compared with the one the converter wrote, line by line.
//
// Every line must come back as it was, in its place: the comment lines, the
// sections, every key. A key's value may come back in another form only where
// the engine writes the same value in its own form, or reads what the old file
// lacked by its rules for a missing value:
// - `ver`: the engine writes its own version; both read 10 or above.
// - a date: the same day in another form ("2024-2-1", as an earlier converter
//   wrote it, comes back "2024-02-01"); one that is no date (empty, or the
//   "2000--" a version-9 file gives for a date it lacked) opens as today and
//   is saved so.
// - an amount, a rate, a count or a state: the same number ("0" in a saved row
//   comes back as the "000" of its "0.00"; an empty count reads as "0").
// - `smdt` below 1 reads as 1, the pair a semi-monthly loan cannot go without.
// - `ytot1`, `ytot2` of a calendar year: no year end is read, and "0" is saved.
// - `ppmt` 0 with "Calc pymt if zero?" Yes: the Open command calculates the
//   payment (with a saved schedule, the payment field shows what a calculation
//   gives), and the engine saves the payment it calculated.
// - a saved row: each of its ten fields by the rules above.
// - a saved schedule with a row the engine cannot read (a row the old file
//   lacked has no due date) is dropped with the engine's "Data error..."
//   message: then gsave and totp come back 0 and the rows after row 0 are gone.
// Nothing else may differ, and the open shows no other message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answering_ui.h"
#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_rows.h"
#include "data_file_save.h"
#include "date64.h"
#include "file_dialog_doubles.h"
#include "form_reset.h"
#include "ini_document.h"
#include "ini_snapshot.h"
#include "loan_engine.h"
#include "locale_settings.h"
#include "memory_workbench.h"
#include "open_loan.h"
#include "saved_rows_rules.h"
#include "schedule_grid.h"
#include "stored_field_shape.h"
#include "stored_field_text.h"
#include "text_scan.h"
#include "whole_number.h"

namespace roundtrip {

struct KeyLine {
  std::string section;
  std::string name;
  std::string value;
};

// A key line with the section it stands in; nothing for any other line.
inline std::optional<KeyLine> KeyLineOf(std::string_view line, std::string& section) {
  const std::string_view text = textkit::Trim(line);
  if (text.starts_with('[') && text.ends_with(']')) {
    section = std::string(text.substr(1, text.size() - 2));
    return std::nullopt;
  }
  const size_t equals = text.find('=');
  if (text.starts_with(';') || equals == std::string_view::npos) return std::nullopt;
  return KeyLine{section, std::string(textkit::Trim(text.substr(0, equals))),
                 std::string(textkit::Trim(text.substr(equals + 1)))};
}

// How the value of a key line is written: by the table, or a saved row's record.
inline std::optional<DataFileEncoding> EncodingOf(const KeyLine& line) {
  for (const DataFileKey& key : DataFileKeys)
    if (line.section == key.section && line.name == key.name) return key.encoding;
  if (line.section == datafile::GridSection && !line.name.empty() &&
      line.name.find_first_not_of("0123456789") == std::string::npos)
    return datafile::ScheduleRowEncoding;
  return std::nullopt;
}

inline bool Is(const KeyLine& line, const DataFileKey& key) {
  return line.section == key.section && line.name == key.name;
}

class Comparison {
 public:
  Comparison(const IniDocument& converted, Date64 today)
      : today_(StoredDate(Date64Format(StorageDateMask, today))),
        paymentLeftToCalculation_(LeadingWholeNumber(Value(converted, datafile::PeriodicPayment)) == 0 &&
                                  Value(converted, datafile::CalcIfZero) == "1"),
        calendarYear_(LeadingWholeNumber(Value(converted, datafile::YearType)) != 1) {}

  // The value `was` comes back as `is`.
  bool Kept(const KeyLine& was, const std::string& is) const {
    if (Is(was, datafile::PeriodicPayment) && paymentLeftToCalculation_) return true;
    if ((Is(was, datafile::FiscalMonth) || Is(was, datafile::FiscalDay)) && calendarYear_) return is == "0";
    if (Is(was, datafile::SemiMonthlyDays))
      return std::max<int64_t>(LeadingWholeNumber(was.value), 1) == LeadingWholeNumber(is);
    const std::optional<DataFileEncoding> encoding = EncodingOf(was);
    return encoding && SameValue(*encoding, was.value, is);
  }

 private:
  static std::string Value(const IniDocument& file, const DataFileKey& key) {
    return std::string(file.Find(key.section, key.name).value_or(""));
  }

  bool SameValue(DataFileEncoding encoding, const std::string& a, const std::string& b) const {
    switch (encoding) {
      case DataFileEncoding::Version:
        return LeadingWholeNumber(a) >= DataFileFormatVersion && LeadingWholeNumber(b) >= DataFileFormatVersion;
      case DataFileEncoding::StorageDate: {
        // Only a date the old file lacked opens as today: one the engine cannot read is a fault.
        const bool none = a.empty() || a.ends_with("--");
        return StoredDate(b) == (none ? today_ : StoredDate(a)) && StoredDate(b) > 0;
      }
      case DataFileEncoding::Cents:
      case DataFileEncoding::Rate: {
        const int decimals = StoredDecimals(encoding);
        const FieldShape exact{decimals, decimals, false, 64};
        return StoredValueText(a, exact) == StoredValueText(b, exact);
      }
      case DataFileEncoding::State:
      case DataFileEncoding::WholeNumber: return LeadingWholeNumber(a) == LeadingWholeNumber(b);
      case DataFileEncoding::Comment: {
        const CommentLine x = DecodeComment(a), y = DecodeComment(b);
        return x.text == y.text && x.boldFlag == y.boldFlag;
      }
      case DataFileEncoding::RowRecord: {
        AmortizationGrid::Row x, y;
        return DecodeGridRow(a, x) && DecodeGridRow(b, y) && x == y;
      }
      case DataFileEncoding::Text:
      case DataFileEncoding::HeaderLine: return a == b;
    }
    return false;
  }

  Date64 today_;
  bool paymentLeftToCalculation_;
  bool calendarYear_;
};

// Where `after` differs from `before` beyond what the comparison allows; one text a line.
inline std::vector<std::string> Differences(const std::string& before, const std::string& after,
                                            const Comparison& comparison) {
  const auto was = textkit::SplitAt(before, "\r\n");
  const auto is = textkit::SplitAt(after, "\r\n");
  std::vector<std::string> differences;
  if (was.size() != is.size())
    differences.push_back(std::to_string(was.size()) + " lines became " + std::to_string(is.size()));
  std::string sectionWas, sectionIs;
  for (size_t i = 0; i < std::min(was.size(), is.size()); ++i) {
    const auto a = KeyLineOf(was[i], sectionWas);
    const auto b = KeyLineOf(is[i], sectionIs);
    if (was[i] == is[i]) continue;
    if (!a || !b || a->section != b->section || a->name != b->name || !comparison.Kept(*a, b->value))
      differences.push_back("line " + std::to_string(i + 1) + ": " + std::string(was[i]) + " became " +
                            std::string(is[i]));
  }
  return differences;
}

}  // namespace roundtrip

// Opens the converted file at `path` in the engine, in a program folder of its
// own under `scratch`, saves it again and expects the two to match as above.
inline void ExpectSameFileFromTheEngine(const std::string& path, const std::filesystem::path& scratch) {
  SCOPED_TRACE(path);
  std::filesystem::create_directories(scratch / "Data");
  const std::string loanPath = (scratch / "loan.vnx").string();
  std::filesystem::copy_file(path, loanPath, std::filesystem::copy_options::overwrite_existing);
  const std::string converted = ReadBytes(loanPath);
  IniDocument expected = IniDocument::Parse(converted);
  const bool rowsDropped = ReadSavedRows(IniSnapshot(loanPath)).unreadable;
  if (rowsDropped) {
    expected.Set(datafile::RowsSaved.section, datafile::RowsSaved.name, "0");
    expected.Set(datafile::LastRow.section, datafile::LastRow.name, "0");
    for (const std::string& name : expected.KeyNames(datafile::GridSection))
      if (name.find_first_not_of("0123456789") == std::string::npos && name != "0")
        expected.RemoveKey(datafile::GridSection, name);
  }

  // Opened as the program starts and opens it.
  // Yes to the one question, the save's whether to keep the saved schedule.
  MemoryWorkbench<AnsweringUi, NoFileDialogs> loan;
  loan.program.ProgramFolder = scratch.string();
  AddLoanFormItems(loan.form);
  ResetLoanCalculator(loan.bench);
  const Date64 today = Date64Now();
  ASSERT_NE(OpenAsTheOpenCommand(loan.bench, loanPath), OpenedLoan::Refused);
  // The loader's message comes first, so any other would be the last one shown.
  EXPECT_EQ(loan.ui.lastTitle + loan.ui.lastText,
            rowsDropped ? "Data error...Error reported while reading in the old Modified Amortization Schedule "
                          "data ... these values  will be unavailable."
                        : "");

  ASSERT_EQ(SaveDataFile(loan.bench, loanPath), 1);
  const roundtrip::Comparison comparison(expected, today);
  EXPECT_EQ(roundtrip::Differences(expected.Bytes(), ReadBytes(loanPath), comparison), std::vector<std::string>{});
  std::filesystem::remove_all(scratch);
}
