#include "data_file_save.h"

#include <algorithm>
#include <vector>

#include "atomic_file_write.h"
#include "command_states.h"
#include "cp1252.h"
#include "data_file_format.h"
#include "file_queries.h"
#include "header_text_file.h"
#include "ini_cache.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "text_scan.h"
#include "version_info.h"
#include "whole_number.h"

namespace {

struct KeyValue {
  const char* section;
  std::string key;
  std::string value;
};

std::string TrimmedText(const Form& form, GadgetId gadget) {
  return std::string(textkit::Trim(form.Text(gadget)));
}

std::string StateText(const Form& form, GadgetId gadget) {
  return WholeNumberText(form.State(gadget));
}

// The running program carries the version it was built with.
const std::string& ProgramVersion() {
  static const std::string version = GetFileVersion("/proc/self/exe");
  return version;
}

// A row record in the file's encoding. Records are digits and separators and
// a status, almost always plain ASCII, which both encodings write alike.
std::string RecordBytes(std::string record) {
  const bool ascii = std::all_of(record.begin(), record.end(), [](char c) { return (c & 0x80) == 0; });
  return ascii ? record : Utf8ToCp1252(record);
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

void AddLoanKeys(const Workbench& bench, std::vector<KeyValue>& keys) {
  const Form& form = bench.form;
  const EngineState& state = bench.engine.state;
  const auto input = [&keys](const char* key, std::string value) {
    keys.push_back({"input", key, std::move(value)});
  };
  input("name", TrimmedText(form, GadgetLoanName));
  input("prin", CentsValue(form.Text(GadgetLoanAmount)));
  input("lnrt", RateValue(form.Text(GadgetInterestRate)));
  input("calc", StateText(form, GadgetInterestBasis));
  input("fixvar", StateText(form, GadgetRateType));
  input("lndt", StorageDateValue(form.Text(GadgetContractDate)));
  input("freq", StateText(form, GadgetFrequency));
  input("term", TermValue(form));
  input("smdt", WholeNumberText(state.SemiMonthlyDays[0]));
  input("ppmt", CentsValue(form.Text(GadgetPeriodicPayment)));
  input("clcpmt", StateText(form, GadgetCalcIfZero));
  input("pmt1", StorageDateValue(form.Text(GadgetFirstPaymentDate)));
  input("oddy", TrimmedText(form, GadgetOddDays));
  input("fixd", StateText(form, GadgetFixedPrincipal));
  input("bldu", StateText(form, GadgetFullPayLast));
  input("insesc", CentsValue(form.Text(GadgetInsuranceEscrow)));
  input("taxesc", CentsValue(form.Text(GadgetTaxEscrow)));
  input("othesc", CentsValue(form.Text(GadgetOtherPayment)));
  input("noint", TrimmedText(form, GadgetInterestFreeCount));
  input("eqpmt", StateText(form, GadgetEqualize));
  input("intonly", TrimmedText(form, GadgetInterestOnlyCount));
  input("xtnd", StateText(form, GadgetExtend));
  for (int i = 0; i < 7; ++i) {
    const std::string& option = state.VarRateOpts[i];
    input(("vrt" + WholeNumberText(i)).c_str(), i == 4 || i == 5 ? RateValue(option) : option);
  }

  const auto report = [&keys](const char* key, std::string value) {
    keys.push_back({"report", key, std::move(value)});
  };
  report("styl", WholeNumberText(ReportStyleValue(form)));
  report("pmt#", StateText(form, GadgetPrintNumbers));
  report("ytot", StateText(form, GadgetAnnualTotals));
  report("ytot0", form.State(GadgetFiscalYear) == 1 ? "1" : "0");
  report("ytot1", StateText(form, GadgetFiscalMonth));
  report("ytot2", StateText(form, GadgetFiscalDay));

  keys.push_back({"comments", "cmt0", StateText(form, GadgetCommentsOnSchedule)});
  keys.push_back({"comments", "cmt1", StateText(form, GadgetCommentsOnSummary)});
  for (int i = 0; i < 5; ++i) {
    const auto& comment = bench.session.ScheduleComments[i];
    keys.push_back({"comments", "cmnt" + WholeNumberText(i), CommentValue(comment[0], comment[1])});
  }

  const GadgetId borrower[] = {GadgetBorrowerName, GadgetBorrowerAddress1, GadgetBorrowerAddress2,
                               GadgetBorrowerCity, GadgetAccountNumber};
  for (int i = 0; i < 5; ++i)
    keys.push_back({"coupons", "bor" + WholeNumberText(i), TrimmedText(form, borrower[i])});
  keys.push_back({"coupons", "lf0", StateText(form, GadgetLateFee)});
  keys.push_back({"coupons", "lf1", TrimmedText(form, GadgetLateFeeDays)});
  keys.push_back({"coupons", "lf2", CentsValue(form.Text(GadgetLateFeeAmount))});
  keys.push_back({"coupons", "lf3", RateValue(form.Text(GadgetLateFeePercent))});

  keys.push_back({"header", "hdr", HeaderValue(form)});
}

// h1 to h4 from the temporary header file: each line without its "hN=" prefix.
// Nothing when the file is missing or holds no text after the prefixes.
void AddHeaderKeys(const std::string& headerPath, std::vector<KeyValue>& keys) {
  HeaderLines lines;
  if (ReadHeaderLines(headerPath, lines) != HeaderFileStatus::Read) return;
  bool anyText = false;
  std::vector<KeyValue> header;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view rest = line.size() > 3 ? line.substr(3) : std::string_view();
    anyText = anyText || !rest.empty();
    header.push_back({"header", "h" + WholeNumberText(i + 1), std::string(textkit::Trim(rest))});
  }
  if (anyText) keys.insert(keys.end(), header.begin(), header.end());
}

// A row key ("0", "1", ... without leading zeros) of a row after `last`,
// compared digit by digit so no length of key can overflow.
bool IsRowKeyAbove(const std::string& name, int last) {
  if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos ||
      (name.size() > 1 && name[0] == '0'))
    return false;
  const std::string lastKey = WholeNumberText(last);
  return name.size() != lastKey.size() ? name.size() > lastKey.size() : name > lastKey;
}

void ShowFileError(Ui& ui, bool created, const std::string& path) {
  // The message opens a quote before the path and never closes it.
  const std::string text = std::string(created ? "Unable to create the file '"
                                               : "Unable to write to the file '") +
                           path + "\r\n\r\n" + "Please investigate and try again.";
  ui.MessageBox(text, "File error", mb::Ok | mb::IconStop);
}

}  // namespace

int SaveDataFile(Workbench& bench, const std::string& path) {
  if (textkit::Trim(path).empty()) return 0;
  Ui& ui = bench.ui;
  ui.SetCursorShape(CursorShape::Wait);
  const bool isNew = FileExists(path) == 0;

  std::vector<KeyValue> keys;
  keys.push_back({"version", "ver", VersionKeyText(ProgramVersion())});
  AddLoanKeys(bench, keys);
  AddHeaderKeys(TempHeaderPath(bench.program.ProgramFolder), keys);

  // Asked only of a file we can write: a question answered for nothing, and
  // then a failure, would leave the user unsure what was kept.
  if (!CanWriteFileAtomically(path)) {
    ui.SetCursorShape(CursorShape::Normal);
    ShowFileError(ui, isNew, path);
    return 0;
  }

  bool saveRows = bench.program.SaveModifiedSchedule;
  if (saveRows &&
      ui.MessageBox("Would you like to save the values from your Modified Amortization Schedule?"
                    "\r\n\r\n(This will increase the size of your saved file "
                    "but will allow you to retrieve this data later.)",
                    "Modified data present...", mb::YesNo | mb::IconQuestion) == mb::IdNo)
    saveRows = false;
  keys.push_back({"grid", "gsave", saveRows ? "1" : "0"});

  const AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int last = saveRows ? grid.HighestRow() : 0;
  const bool written = EditIniFile(path, [&](IniDocument& document) {
    if (isNew) document = IniDocument::Parse(DataFileSkeleton());
    for (const KeyValue& entry : keys)
      document.Set(entry.section, entry.key, Utf8ToCp1252(entry.value));
    document.Set("grid", "totp", WholeNumberText(last));
    if (saveRows) {
      std::vector<std::pair<std::string, std::string>> records;
      records.reserve(last + 1);
      for (int row = 0; row <= last; ++row)
        records.emplace_back(WholeNumberText(row), RecordBytes(GridRowRecord(grid[row])));
      document.SetKeys("grid", records);
    }
    // Rows left from a longer earlier save, wherever gaps lie between them; row
    // 0 stays, and readers ignore it when no rows are saved. Only the keys the
    // file holds are visited, so a damaged totp cannot keep us here.
    for (const std::string& name : document.KeyNames("grid"))
      if (IsRowKeyAbove(name, last)) document.RemoveKey("grid", name);
    return true;
  });
  if (!written) {
    ui.SetCursorShape(CursorShape::Normal);
    ShowFileError(ui, isNew, path);
    return 0;
  }

  bench.program.SaveModifiedSchedule = saveRows;
  bench.session.DataModified = false;
  bench.program.GridModified = false;
  UpdateCommandStates(bench);
  ui.SetCursorShape(CursorShape::Normal);
  return 1;
}
