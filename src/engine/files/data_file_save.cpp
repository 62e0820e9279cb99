#include "data_file_save.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "atomic_file_write.h"
#include "command_states.h"
#include "cp1252.h"
#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_line_ends.h"
#include "data_file_numbers.h"
#include "data_file_rules.h"
#include "engine_state.h"
#include "file_content.h"
#include "file_queries.h"
#include "form.h"
#include "header_text_file.h"
#include "ids.h"
#include "ini_cache.h"
#include "ini_document.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "recorded_payment_keys.h"
#include "schedule_grid.h"
#include "stored_field_text.h"
#include "text_scan.h"
#include "ui.h"
#include "utf8_check.h"
#include "version_info.h"
#include "whole_number.h"

namespace {

struct KeyValue {
  const DataFileKey* key;
  std::string value;
  size_t order = 0;  // the key's place in the table, once the keys are sorted
};

std::string TrimmedText(const Form& form, GadgetId gadget) {
  return std::string(textkit::Trim(form.Text(gadget)));
}

std::string StateText(const Form& form, GadgetId gadget) {
  return WholeNumberText(form.State(gadget));
}

// What a field holds, in the form the key's value is written in. A count's
// field holds its digits as the user typed them, so it is written as its text,
// less the thousands separators its mask groups them with: every reader takes
// a count up to its first other character, so 1,200 would come back as 1.
std::string FieldValue(const Form& form, const DataFileKey& key, GadgetId gadget) {
  switch (key.encoding) {
    case DataFileEncoding::WholeNumber: return StripThousands(TrimmedText(form, gadget));
    case DataFileEncoding::Cents: return CentsValue(PlainNumber(form.Text(gadget)));
    case DataFileEncoding::Rate: return RateValue(PlainNumber(form.Text(gadget)));
    case DataFileEncoding::StorageDate: return StorageDateValue(form.Text(gadget));
    case DataFileEncoding::State: return StateText(form, gadget);
    default: return TrimmedText(form, gadget);
  }
}

// The running program carries the version it was built with.
const std::string& ProgramVersion() {
  static const std::string version = GetFileVersion(kOwnProgramFile);
  return version;
}

// A row record in the file's encoding. Records are digits and separators and
// a status, almost always plain ASCII, which both encodings write alike.
std::string RecordBytes(std::string record) {
  return IsAscii(record) ? record : Utf8ToCp1252(record);
}

std::string TermValue(const Form& form) {
  const int frequency = form.State(GadgetFrequency);
  const auto whole = [&form](GadgetId field) {
    return LeadingWholeNumber(StripThousands(form.Text(field)));
  };
  if (TermInWeeks(frequency)) return WholeNumberText(whole(GadgetTermWeeks));
  return WholeNumberText(whole(GadgetTermYears) * 12 + whole(GadgetTermMonths));
}

int ReportStyleValue(const Form& form) {
  for (int style = 0; style < 3; ++style)
    if (form.State(static_cast<GadgetId>(GadgetStyleColumnar + style)) == 1) return style;
  return 0;  // "Summary Report only" is stored as the columnar style
}

std::string HeaderValue(const Form& form) {
  if (form.State(GadgetDefaultHeader) == 1) return "0";
  if (form.State(GadgetCustomHeader) == 1) return "1";
  return "-99";
}

// The numbered keys hold the variable-rate options and the comment lines one for one.
static_assert(std::tuple_size_v<decltype(EngineState::VarRateOpts)> == datafile::VariableRateOptions.size());
static_assert(std::tuple_size_v<decltype(SessionState::ScheduleComments)> == datafile::CommentLines.size());

void AddLoanKeys(const Workbench& bench, std::vector<KeyValue>& keys) {
  const Form& form = bench.form;
  const EngineState& state = bench.engine.state;
  const auto value = [&keys](const DataFileKey& key, std::string text) {
    keys.push_back({&key, std::move(text)});
  };
  const auto field = [&](const DataFileKey& key, GadgetId gadget) {
    value(key, FieldValue(form, key, gadget));
  };
  field(datafile::LoanName, GadgetLoanName);
  field(datafile::LoanAmount, GadgetLoanAmount);
  field(datafile::InterestRate, GadgetInterestRate);
  field(datafile::InterestBasis, GadgetInterestBasis);
  field(datafile::RateType, GadgetRateType);
  field(datafile::ContractDate, GadgetContractDate);
  field(datafile::Frequency, GadgetFrequency);
  value(datafile::Term, TermValue(form));
  value(datafile::SemiMonthlyDays, WholeNumberText(state.SemiMonthlyDays[0]));
  field(datafile::PeriodicPayment, GadgetPeriodicPayment);
  field(datafile::CalcIfZero, GadgetCalcIfZero);
  field(datafile::FirstPaymentDate, GadgetFirstPaymentDate);
  field(datafile::OddDays, GadgetOddDays);
  field(datafile::FixedPrincipal, GadgetFixedPrincipal);
  field(datafile::FullPayLast, GadgetFullPayLast);
  field(datafile::InsuranceEscrow, GadgetInsuranceEscrow);
  field(datafile::TaxEscrow, GadgetTaxEscrow);
  field(datafile::OtherPayment, GadgetOtherPayment);
  field(datafile::InterestFreeCount, GadgetInterestFreeCount);
  field(datafile::Equalize, GadgetEqualize);
  field(datafile::InterestOnlyCount, GadgetInterestOnlyCount);
  field(datafile::Extend, GadgetExtend);
  // The options are held as the text they are written in, the two rates as percentages.
  for (size_t i = 0; i < datafile::VariableRateOptions.size(); ++i) {
    const DataFileKey& key = datafile::VariableRateOptions[i];
    const std::string& option = state.VarRateOpts[i];
    value(key, key.encoding == DataFileEncoding::Rate ? RateValue(PlainNumber(option)) : option);
  }

  value(datafile::ReportStyle, WholeNumberText(ReportStyleValue(form)));
  field(datafile::PrintNumbers, GadgetPrintNumbers);
  field(datafile::AnnualTotals, GadgetAnnualTotals);
  // A calendar year keeps no year end: its lists stand at their first item.
  const bool fiscal = form.State(GadgetFiscalYear) == 1;
  value(datafile::YearType, fiscal ? "1" : "0");
  if (fiscal) {
    field(datafile::FiscalMonth, GadgetFiscalMonth);
    field(datafile::FiscalDay, GadgetFiscalDay);
  } else {
    value(datafile::FiscalMonth, "0");
    value(datafile::FiscalDay, "0");
  }

  field(datafile::CommentsOnSchedule, GadgetCommentsOnSchedule);
  field(datafile::CommentsOnSummary, GadgetCommentsOnSummary);
  for (size_t i = 0; i < datafile::CommentLines.size(); ++i) {
    const auto& comment = bench.session.ScheduleComments[i];
    value(datafile::CommentLines[i], CommentValue(comment[0], comment[1]));
  }

  static_assert(BorrowerGadgets.size() == datafile::BorrowerLines.size());
  for (size_t i = 0; i < datafile::BorrowerLines.size(); ++i)
    field(datafile::BorrowerLines[i], BorrowerGadgets[i]);
  field(datafile::LateFee, GadgetLateFee);
  field(datafile::LateFeeDays, GadgetLateFeeDays);
  field(datafile::LateFeeAmount, GadgetLateFeeAmount);
  field(datafile::LateFeePercent, GadgetLateFeePercent);

  value(datafile::HeaderChoice, HeaderValue(form));
}

// h1 to h4 from the temporary header file: each line without its "hN=" prefix.
// Nothing when the file is missing or holds no text after the prefixes.
static_assert(HeaderBlockCount == datafile::HeaderLines.size());
void AddHeaderKeys(const std::string& headerPath, std::vector<KeyValue>& keys) {
  HeaderLines lines;
  if (ReadHeaderLines(headerPath, lines) != HeaderFileStatus::Read) return;
  bool anyText = false;
  std::vector<KeyValue> header;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view rest = line.size() > 3 ? line.substr(3) : std::string_view();
    anyText = anyText || !rest.empty();
    header.push_back({&datafile::HeaderLines[i], std::string(textkit::Trim(rest))});
  }
  if (anyText) keys.insert(keys.end(), header.begin(), header.end());
}

// A row key ("0", "1", ... without leading zeros) of a row after the one
// `lastKey` names, compared digit by digit so no length of key can overflow.
bool IsRowKeyAbove(const std::string& name, const std::string& lastKey) {
  if (name.empty() || !std::all_of(name.begin(), name.end(), textkit::IsDigit) || (name.size() > 1 && name[0] == '0'))
    return false;
  return name.size() != lastKey.size() ? name.size() > lastKey.size() : name > lastKey;
}

// `error` is the errno the write failed with, which the message names.
void ShowFileError(Ui& ui, bool created, const std::string& path, int error) {
  // The message opens a quote before the path and never closes it.
  const std::string text = std::string(created ? "Unable to create the file '"
                                               : "Unable to write to the file '") +
                           path + WriteErrorInBrackets(error) + "\r\n\r\n" + "Please investigate and try again.";
  ui.MessageBox(text, "File error", mb::Ok | mb::IconStop);
}

// How a save treats a file that exists: keeping its other lines and keys, as
// long as it still holds `expected` (when known), or replacing it whole.
struct WriteRequest {
  bool whole = false;
  FileContent expected;
};

enum class WriteResult { Written, NotWritten, ChangedMeanwhile };

WriteResult WriteLoanFile(Workbench& bench, const std::string& path, const WriteRequest& request) {
  if (textkit::Trim(path).empty()) return WriteResult::NotWritten;
  Ui& ui = bench.ui;
  ui.SetCursorShape(CursorShape::Wait);
  const bool isNew = FileExists(path) == 0;

  std::vector<KeyValue> keys;
  keys.push_back({&datafile::FileVersion, VersionKeyText(ProgramVersion())});
  AddLoanKeys(bench, keys);
  AddHeaderKeys(TempHeaderPath(bench.program.ProgramFolder), keys);
  // A new key lands at the end of its section: the table says where.
  for (KeyValue& entry : keys) entry.order = DataFileKeyOrder(*entry.key);
  std::stable_sort(keys.begin(), keys.end(), [](const KeyValue& a, const KeyValue& b) { return a.order < b.order; });

  // Asked only of a file we can write: a question answered for nothing, and
  // then a failure, would leave the user unsure what was kept.
  if (const AtomicWriteOutcome can = CanWriteFileAtomicallyOutcome(path); !can.ok()) {
    ui.SetCursorShape(CursorShape::Normal);
    ShowFileError(ui, isNew, path, can.error);
    return WriteResult::NotWritten;
  }

  // A schedule left without rows (its saved rows could not be read, and no
  // calculation followed) is no schedule to save: its blank row would make a
  // file that reports a data error at every opening.
  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  bool saveRows = bench.program.SaveModifiedSchedule && !grid.IsEmpty();
  if (saveRows &&
      ui.MessageBox("Would you like to save the values from your Modified Amortization Schedule?"
                    "\r\n\r\n(This will increase the size of your saved file "
                    "but will allow you to retrieve this data later.)",
                    "Modified data present...", mb::YesNo | mb::IconQuestion) == mb::IdNo)
    saveRows = false;
  keys.push_back({&datafile::RowsSaved, saveRows ? "1" : "0"});
  // The saved rows go on from the first payment they were calculated from,
  // whatever date the first row was moved to since.
  const std::string calculatedFirst =
      saveRows ? StorageDateValue(bench.engine.state.CalcFirstPaymentText) : std::string();
  const bool keepCalculatedFirst =
      !calculatedFirst.empty() && calculatedFirst != StorageDateValue(bench.form.Text(GadgetFirstPaymentDate));
  if (keepCalculatedFirst) keys.push_back({&datafile::CalculatedFirstPayment, calculatedFirst});

  const int last = saveRows ? grid.HighestRow() : 0;
  const std::vector<std::pair<std::string, std::string>> recorded =
      saveRows ? RecordedPaymentKeys(grid, last) : std::vector<std::pair<std::string, std::string>>{};
  bool changedMeanwhile = false;
  FileContent written;
  FileContent held;
  const AtomicWriteOutcome edited = EditIniFile(path, [&](IniDocument& document) {
    // The check and the edit work on one read of the file: keys are never
    // written into a file another program put there after the check.
    if (!isNew && !request.whole && request.expected.known && held != request.expected) {
      changedMeanwhile = true;
      return false;
    }
    // A file whose lines end in a CR alone anywhere is replaced whole: its
    // lines kept would keep the damage, and the loan saved would be one the
    // program refuses to open.
    if (isNew || request.whole || !LineEndsFault(document.Bytes()).empty())
      document = IniDocument::Parse(DataFileSkeleton());
    for (const KeyValue& entry : keys)
      document.Set(entry.key->section, entry.key->name, ValueQuotesKept(Utf8ToCp1252(entry.value)));
    const std::string lastKey = WholeNumberText(last);
    document.Set(datafile::LastRow.section, datafile::LastRow.name, lastKey);
    if (saveRows) {
      std::vector<std::pair<std::string, std::string>> records;
      records.reserve(last + 1);
      for (int row = 0; row <= last; ++row)
        records.emplace_back(WholeNumberText(row), RecordBytes(GridRowRecord(grid[row])));
      // What the user recorded of each payment, which the row's figures do not tell.
      for (const auto& key : recorded) records.push_back(key);
      document.SetKeys(datafile::GridSection, records);
    }
    // Rows left from a longer earlier save, wherever gaps lie between them; row
    // 0 stays, and readers ignore it when no rows are saved. Only the keys the
    // file holds are visited, so a damaged totp cannot keep us here.
    // Records of an earlier save go too unless written again: rows move with
    // every insert and delete, and a record left behind would be another
    // payment's.
    if (!keepCalculatedFirst)
      document.RemoveKey(datafile::CalculatedFirstPayment.section, datafile::CalculatedFirstPayment.name);
    std::set<std::string> writtenAgain;
    for (const auto& key : recorded) writtenAgain.insert(key.first);
    for (const std::string& name : document.KeyNames(datafile::GridSection))
      if (IsRowKeyAbove(name, lastKey) ||
          (IsRecordedPaymentKey(name) && !writtenAgain.contains(textkit::LowerAscii(name))))
        document.RemoveKey(datafile::GridSection, name);
    return true;
  }, &written, &held);
  if (changedMeanwhile) {
    ui.SetCursorShape(CursorShape::Normal);
    return WriteResult::ChangedMeanwhile;
  }
  if (!edited.ok()) {
    ui.SetCursorShape(CursorShape::Normal);
    ShowFileError(ui, isNew, path, edited.error);
    return WriteResult::NotWritten;
  }

  bench.program.SaveModifiedSchedule = saveRows;
  bench.session.DataModified = false;
  bench.session.DataFileContent = written;
  bench.program.GridModified = false;
  UpdateCommandStates(bench);
  ui.SetCursorShape(CursorShape::Normal);
  return WriteResult::Written;
}

// The file another program wrote is replaced only when the user says so.
bool ReplaceChangedFile(Ui& ui, const std::string& path) {
  return ui.MessageBox("The file '" + path + "' was changed by another program since it was opened or last saved." +
                           "\r\n\r\nReplace it with the loan on screen?",
                       "File changed...", mb::YesNo | mb::IconExclamation | mb::DefButton2) == mb::IdYes;
}

SaveOverResult Outcome(WriteResult result) {
  return result == WriteResult::Written ? SaveOverResult::Written : SaveOverResult::NotWritten;
}

}  // namespace

int SaveDataFile(Workbench& bench, const std::string& path) {
  return WriteLoanFile(bench, path, {}) == WriteResult::Written ? 1 : 0;
}

SaveOverResult SaveOverDataFile(Workbench& bench) {
  const std::string path = bench.session.DataFileName;
  std::string bytes;
  // A file deleted meanwhile is written anew; with one that cannot be read
  // there is nothing to compare, and the write itself tells the user what is wrong.
  if (ReadWholeFile(path, bytes) != FileReadResult::Read) return Outcome(WriteLoanFile(bench, path, {}));
  if (ContentOf(bytes) == bench.session.DataFileContent) {
    // The document the write edits gives back the file's bytes unchanged.
    const WriteResult result = WriteLoanFile(bench, path, {false, bench.session.DataFileContent});
    if (result != WriteResult::ChangedMeanwhile) return Outcome(result);
  }
  if (!ReplaceChangedFile(bench.ui, path)) return SaveOverResult::SaveElsewhere;
  return Outcome(WriteLoanFile(bench, path, {true, {}}));
}
