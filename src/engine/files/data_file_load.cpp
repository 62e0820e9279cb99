#include "data_file_load.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <system_error>
#include <utility>

#include "atomic_file_write.h"
#include "colours.h"
#include "data_file_fit.h"
#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_line_ends.h"
#include "data_file_numbers.h"
#include "data_file_rows.h"
#include "data_file_rules.h"
#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "file_content.h"
#include "file_queries.h"
#include "fiscal_year_days.h"
#include "form.h"
#include "form_reset.h"
#include "form_values.h"
#include "header_text_file.h"
#include "ini_document.h"
#include "ids.h"
#include "ini_snapshot.h"
#include "ini_values.h"
#include "loan_terms.h"
#include "main_window_extras.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "option_group.h"
#include "preferences.h"
#include "program_modes.h"
#include "recorded_payment.h"
#include "schedule_grid.h"
#include "stored_field_shape.h"
#include "stored_field_text.h"
#include "text_scan.h"
#include "ui.h"
#include "whole_number.h"

namespace {

// Every key of the loan comes from one read of the file: a file that another
// program saves while we load it gives one of its loans, never a mix of two.
// Each value is read whole: a save writes every value whole (a comment line
// of more than 1,023 characters too), and one cut here would be saved cut.
class DataFileReader {
 public:
  explicit DataFileReader(const std::string& path) : file_(path, IniWholeValues) {}
  const IniSnapshot& Snapshot() const { return file_; }
  // The key's value, or the default an option outside its list is read as.
  std::string Text(const DataFileKey& key) const {
    for (const DefaultedOption& option : defaulted_)
      if (option.section == key.section && option.key == key.name) return option.byDefault;
    return file_.Text(key.section, key.name);
  }
  // The report and display options outside their lists, read as their defaults from now on.
  const std::vector<DefaultedOption>& ReadOptionsAsDefaults() {
    defaulted_ = OptionsReadAsDefaults([this](const DataFileKey& key) { return Text(key); });
    return defaulted_;
  }
  // A count or a choice, read whole (the file was checked to hold nothing
  // else before anything was loaded); blank reads as 0. A number beyond the
  // range of int reads as the nearest end of it, not wrapped around; the ends
  // are alike, so that a value read without its sign keeps to the range too.
  int Integer(const DataFileKey& key) const {
    constexpr int64_t kLargest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp<int64_t>(StoredInteger(Text(key)).value_or(0), -kLargest, kLargest));
  }
  // An amount's or a rate's whole part above 0: the test that shows a stored
  // payment or late fee, or none.
  bool WholePartPositive(const DataFileKey& key) const { return LeadingWholeNumber(Text(key)) > 0; }

 private:
  IniSnapshot file_;
  std::vector<DefaultedOption> defaulted_;
};

std::string Money(double amount) { return FormatNumber(amount, MoneyMask, true); }

// A stored number as its field shows it; the file was checked to fit before
// anything was loaded.
std::string Shown(const std::string& stored, const FieldShape& shape) {
  return StoredValueText(stored, shape).value_or("");
}

// A stored date, or today for none (the file was checked to hold no other text there).
std::string DateShown(const std::string& stored) {
  const std::string shown = StoredDateShown(stored);
  return shown.empty() ? FormatDate64Locale(Date64Now()) : shown;
}

// The term, never below 0 (the file was checked), in the fields of its kind.
void LoadTerm(Form& form, int frequency, int term) {
  const bool weeks = TermInWeeks(frequency);
  form.SetVisible(GadgetTermWeeks, weeks);
  form.SetVisible(GadgetTermYears, !weeks);
  form.SetVisible(GadgetTermMonths, !weeks);
  form.SetVisible(GadgetTermMonthsLabel, !weeks);
  if (weeks) {
    form.SetText(GadgetTermWeeks, WholeNumberText(term));
    form.SetText(GadgetTermYears, "0");
    form.SetText(GadgetTermMonths, "0");
    form.SetText(GadgetTermYearsLabel, "Term - in WEEKS:");
  } else {
    form.SetText(GadgetTermWeeks, "0");
    form.SetText(GadgetTermYears, WholeNumberText(term >= 12 ? term / 12 : 0));
    form.SetText(GadgetTermMonths, WholeNumberText(term >= 12 ? term % 12 : term));
    form.SetText(GadgetTermYearsLabel, "Loan Term - Years:");
  }
}

void LoadInput(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  EngineState& state = bench.engine.state;
  form.SetText(GadgetLoanName, std::string(textkit::Trim(file.Text(datafile::LoanName))));
  const std::string amount = file.Text(datafile::LoanAmount);
  form.SetText(GadgetLoanAmount, Shown(StoredValueSign(amount) > 0 ? amount : "0", AmountField));
  const std::string rate = file.Text(datafile::InterestRate);
  form.SetText(GadgetInterestRate, Shown(StoredValueSign(rate) > 0 ? rate : "0", RateField));

  const int basis = file.Integer(datafile::InterestBasis);
  form.SetState(GadgetInterestBasis, basis);
  bench.window.SetToolTip(GadgetInterestBasis, form.ItemText(GadgetInterestBasis, basis));
  const bool oddDays = basis == 0;
  if (!oddDays) form.SetText(GadgetOddDays, "0");
  form.SetEnabled(GadgetOddDays, oddDays);
  form.SetEnabled(GadgetOddDaysButton, oddDays);

  form.SetState(GadgetRateType, file.Integer(datafile::RateType));
  form.SetText(GadgetContractDate, DateShown(file.Text(datafile::ContractDate)));

  const int frequency = file.Integer(datafile::Frequency);
  form.SetState(GadgetFrequency, frequency);
  const bool namedFrequency = (frequency >= 5 && frequency <= 8) || frequency > 9;
  bench.window.SetToolTip(GadgetFrequency,
                          namedFrequency ? form.ItemText(GadgetFrequency, frequency) : "");
  LoadTerm(form, frequency, file.Integer(datafile::Term));

  const int pair =
      std::clamp<int>(file.Integer(datafile::SemiMonthlyDays), 1, std::numeric_limits<int16_t>::max());
  state.SemiMonthlyDays = {static_cast<int16_t>(pair), 0, 0, 0};
  const bool payment = file.WholePartPositive(datafile::PeriodicPayment);
  form.SetText(GadgetPeriodicPayment, Shown(payment ? file.Text(datafile::PeriodicPayment) : "0", AmountField));
  form.SetState(GadgetCalcIfZero, file.Integer(datafile::CalcIfZero));
  form.SetText(GadgetFirstPaymentDate, DateShown(file.Text(datafile::FirstPaymentDate)));
  if (oddDays) {
    // None stored stays none, as a converted file holds it; the field reads it as 0.
    const bool none = textkit::Trim(file.Text(datafile::OddDays)).empty();
    form.SetText(GadgetOddDays, none ? "" : WholeNumberText(file.Integer(datafile::OddDays)));
  }
  form.SetState(GadgetFixedPrincipal, file.Integer(datafile::FixedPrincipal));
  form.SetState(GadgetFullPayLast, file.Integer(datafile::FullPayLast));
  form.SetText(GadgetInsuranceEscrow, Shown(file.Text(datafile::InsuranceEscrow), AmountField));
  form.SetText(GadgetTaxEscrow, Shown(file.Text(datafile::TaxEscrow), AmountField));
  form.SetText(GadgetOtherPayment, Shown(file.Text(datafile::OtherPayment), AmountField));
  form.SetText(GadgetInterestFreeCount, WholeNumberText(file.Integer(datafile::InterestFreeCount)));
  form.SetText(GadgetInterestOnlyCount, WholeNumberText(file.Integer(datafile::InterestOnlyCount)));

  // Interest-free and interest-only payments exclude each other.
  const int interestFree = CountOf(form, GadgetInterestFreeCount);
  if (interestFree > 0) {
    form.SetText(GadgetInterestOnlyCount, "0");
    form.SetEnabled(GadgetInterestFreeCount, true);
  } else {
    form.SetEnabled(GadgetInterestFreeCount, CountOf(form, GadgetInterestOnlyCount) < 1);
  }
  form.SetEnabled(GadgetInterestOnlyCount, interestFree < 1);

  form.SetState(GadgetEqualize, std::abs(file.Integer(datafile::Equalize)));
  form.SetEnabled(GadgetEqualize, interestFree != 0 && AmountOf(form, GadgetPeriodicPayment) == 0 &&
                                      form.State(GadgetCalcIfZero) == 1 &&
                                      form.State(GadgetRateType) == 0);
  form.SetState(GadgetExtend, file.Integer(datafile::Extend));
  form.SetEnabled(GadgetExtend, CountOf(form, GadgetInterestOnlyCount) > 0);

  // The counts as whole numbers, the two rates as "##0.0000" shows them, the flag without its sign.
  for (size_t i = 0; i < datafile::VariableRateOptions.size(); ++i) {
    const DataFileKey& key = datafile::VariableRateOptions[i];
    std::string& option = state.VarRateOpts[i];
    if (key.encoding == DataFileEncoding::Rate) {
      option = Shown(file.Text(key), WideRateField);
    } else if (key.encoding == DataFileEncoding::State) {
      option = WholeNumberText(std::abs(file.Integer(key)));
    } else {
      option = WholeNumberText(file.Integer(key));
    }
  }
}

void LoadReport(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  const int style = file.Integer(datafile::ReportStyle);
  if (style >= 0 && style <= 3) {
    CheckOption(form, GadgetStyleColumnar, 4, style);
    bench.session.ReportStyleOption = style;
  }
  // A box the old writers stored as -1 is on, and saved as "1".
  form.SetState(GadgetPrintNumbers, std::abs(file.Integer(datafile::PrintNumbers)));
  const bool summaryOnly = form.State(GadgetStyleSummary) == 1;
  form.SetEnabled(GadgetPrintNumbers, !summaryOnly);
  form.SetEnabled(GadgetAnnualTotals, !summaryOnly);
  form.SetState(GadgetAnnualTotals, std::abs(file.Integer(datafile::AnnualTotals)));

  const int yearType = file.Integer(datafile::YearType);
  if (yearType == 0 || yearType == 1) CheckOption(form, GadgetCalendarYear, 2, yearType);
  // The day list may hold a shorter month's days from an earlier choice.
  ShowFiscalYearEnd(form, yearType == 1 ? file.Integer(datafile::FiscalMonth) : 0,
                    yearType == 1 ? file.Integer(datafile::FiscalDay) : 0);

  const bool totals = form.State(GadgetAnnualTotals) == 1;
  form.SetEnabled(GadgetCalendarYear, totals);
  form.SetEnabled(GadgetFiscalYear, totals);
  const bool fiscal = totals && form.State(GadgetFiscalYear) == 1;
  form.SetEnabled(GadgetFiscalMonth, fiscal);
  form.SetEnabled(GadgetFiscalDay, fiscal);
}

void LoadComments(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  // A box the old writers stored as -1 is on, and saved as "1".
  form.SetState(GadgetCommentsOnSchedule, std::abs(file.Integer(datafile::CommentsOnSchedule)));
  form.SetState(GadgetCommentsOnSummary, std::abs(file.Integer(datafile::CommentsOnSummary)));
  bool anyComment = false;
  for (int i = 0; i < CommentLineCount; ++i) {
    const std::string value = file.Text(datafile::CommentLines[i]);
    const CommentLine line = DecodeComment(value);
    bench.session.ScheduleComments[i] = {line.text, line.boldFlag};
    const GadgetId editor = CommentEditorOf(i);
    const GadgetId bold = BoldToggleOf(i);
    const bool stored = value.size() >= 2;
    anyComment = anyComment || stored;
    form.SetText(editor, line.text);
    form.SetState(bold, line.boldFlag == "1");
    form.SetEnabled(bold, stored);
    bench.window.SetFont(editor, line.boldFlag == "1" ? ProgramFont::Arial8Bold : ProgramFont::Arial8);
  }
  form.SetEnabled(GadgetCommentsOnSchedule, anyComment);
  form.SetEnabled(GadgetCommentsOnSummary, anyComment);
}

void LoadCoupons(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  static_assert(BorrowerGadgets.size() == datafile::BorrowerLines.size());
  for (size_t i = 0; i < datafile::BorrowerLines.size(); ++i)
    form.SetText(BorrowerGadgets[i], std::string(textkit::Trim(file.Text(datafile::BorrowerLines[i]))));
  const int lateFee = std::abs(file.Integer(datafile::LateFee));
  form.SetState(GadgetLateFee, lateFee);
  const bool on = lateFee == 1;

  const int days = file.Integer(datafile::LateFeeDays);
  form.SetText(GadgetLateFeeDays,
               days > 0 ? WholeNumberText(days) : on ? LateFeeDefaultText(GadgetLateFeeDays) : "0");
  // A loan's late fee is a flat amount or a percentage, never both: the
  // preference defaults stand in only for a loan that stored neither.
  const bool flat = file.WholePartPositive(datafile::LateFeeAmount);
  const bool percent = file.WholePartPositive(datafile::LateFeePercent);
  const bool defaults = on && !flat && !percent;
  form.SetText(GadgetLateFeeAmount, flat       ? Shown(file.Text(datafile::LateFeeAmount), AmountField)
                                    : defaults ? LateFeeDefaultText(GadgetLateFeeAmount)
                                               : Money(0));
  form.SetText(GadgetLateFeePercent, percent    ? Shown(file.Text(datafile::LateFeePercent), WideRateField)
                                     : defaults ? LateFeeDefaultText(GadgetLateFeePercent)
                                                : ZeroEntryText(LateFeePercentMask));
  for (GadgetId field : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent})
    form.SetEnabled(field, on);
}

void LoadHeader(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  const int header = file.Integer(datafile::HeaderChoice);
  if (HeaderTextPresent == 1 && header == 0) {
    form.SetState(GadgetDefaultHeader, 1);
    form.SetState(GadgetCustomHeader, 0);
  } else if (header == 1) {
    form.SetState(GadgetDefaultHeader, 0);
    form.SetState(GadgetCustomHeader, 1);
  } else {
    form.SetState(GadgetDefaultHeader, 0);
    form.SetState(GadgetCustomHeader, 0);
    if (HeaderTextPresent == 0) form.SetEnabled(GadgetDefaultHeader, false);
  }

  const std::string headerPath = TempHeaderPath(bench.program.ProgramFolder);
  std::error_code ignored;
  std::filesystem::remove(headerPath.substr(0, headerPath.size() - 4) + ".rtf", ignored);
  if (header > 0) {
    HeaderLines lines;
    for (size_t i = 0; i < lines.size(); ++i)
      lines[i] = HeaderLineOfStored(static_cast<int>(i), file.Text(datafile::HeaderLines[i]));
    if (const AtomicWriteOutcome written = WriteHeaderLines(headerPath, lines); !written.ok()) {
      // The header file left by a loan opened before is not this one's: its
      // reports and its next save must not take it for this loan's.
      RemoveTempHeader(bench.program.ProgramFolder);
      if (bench.ui.PleaseWaitOpen()) bench.ui.SetPleaseWaitOnTop(false);
      bench.ui.MessageBox("Unable to write to the file '" + headerPath + "'" + WriteErrorInBrackets(written.error) +
                              "\r\n\r\nPlease investigate and try again.",
                          "File error", mb::Ok | mb::IconStop);
      form.SetState(GadgetCustomHeader, 0);
      form.SetEnabled(GadgetCustomHeader, false);
    } else {
      form.SetEnabled(GadgetCustomHeader, true);
    }
  } else {
    // The header of a loan opened before is not this one's, for its reports or its next save.
    RemoveTempHeader(bench.program.ProgramFolder);
    form.SetState(GadgetCustomHeader, 0);
    form.SetEnabled(GadgetCustomHeader, false);
  }
}

// Takes the rows read from [grid]; returns the saved-schedule flag G of the file.
int LoadGrid(Workbench& bench, SavedRows rows) {
  ProgramState& program = bench.program;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int saved = rows.saved;
  const bool restored = rows.restored;
  const std::string calculatedFirst = rows.calculatedFirstPayment;
  program.SaveModifiedSchedule = saved != 0;
  grid = std::move(rows.grid);
  if (rows.unreadable) {
    if (bench.ui.PleaseWaitOpen()) bench.ui.SetPleaseWaitOnTop(false);
    bench.ui.MessageBox(
        "Error reported while reading in the old Modified Amortization Schedule data ... "
        "these values  will be unavailable.",
        "Data error...", mb::Ok | mb::IconStop);
    program.SaveModifiedSchedule = false;
  }

  program.GridModified = false;
  if (saved != 0) {
    program.SaveModifiedSchedule = true;
    // Rows saved before each payment's record was kept with it tell it by
    // their figures, which a later edit of the row would rewrite.
    if (restored) RecordFromFigures(grid, CountOf(bench.form, GadgetInterestOnlyCount));
    if (restored) ShowSavedRows(bench);
    bench.engine.ReadLoanInput();
    // The rows go on from the first payment they were calculated from; the
    // field shows the first row's date in blue, as when it was moved there.
    if (restored && !calculatedFirst.empty()) {
      bench.engine.KeepCalculatedFirstPayment(calculatedFirst);
      bench.form.SetColours(GadgetFirstPaymentDate, ColourEdited, ColorKeep);
    }
  } else {
    bench.form.ClearList(GadgetScheduleGrid);
    bench.form.SetText(GadgetGridCaption, CaptionSchedule);
    grid.Reset(1);
    if (bench.clickButton) bench.clickButton(GadgetCalcButton);
  }
  return saved;
}

// Read with every lone CR as a line end, the file is one of version 10: its
// line ends are what is wrong with it, where converting it would not help.
bool IsVersion10ReadWithEveryCrALineEnd(std::string_view bytes) {
  const IniDocument document = IniDocument::Parse(WithEveryCrALineEnd(bytes));
  const auto version = document.Find(datafile::FileVersion.section, datafile::FileVersion.name);
  return version && LeadingWholeNumber(*version) >= DataFileFormatVersion;
}

// Nothing of the form has been changed when a file is refused.
int Refuse(Ui& ui, const std::string& text) {
  if (ui.PleaseWaitOpen()) ui.ClosePleaseWait();
  ui.MessageBox(text, "Unable to open file...", mb::Ok | mb::IconExclamation);
  ui.SetCursorShape(CursorShape::Normal);
  return 0;
}

void SetScheduleCommands(Workbench& bench) {
  Form& form = bench.form;
  WindowExtras& window = bench.window;
  const bool hasRows = form.ListRowCount(GadgetScheduleGrid) > 0;
  form.SetEnabled(GadgetInsertButton, false);
  form.SetEnabled(GadgetDeleteButton, false);
  window.SetToolbarButtonEnabled(MenuToolInsertPayment, false);
  window.SetToolbarButtonEnabled(MenuToolDeletePayment, false);
  form.SetEnabled(GadgetPrintButton, hasRows);
  form.SetEnabled(GadgetExportButton, hasRows);
  window.SetToolbarButtonEnabled(MenuPrintSchedule, hasRows);
  window.SetToolbarButtonEnabled(MenuPrintCoupons, hasRows);
  window.SetToolbarButtonEnabled(MenuToolExportGrid, hasRows);
  form.SetEnabled(GadgetResetButton, bench.program.GridModified);
}

}  // namespace

int LoadDataFile(Workbench& bench, const std::string& path) {
  if (textkit::Trim(path).empty()) return 0;
  Ui& ui = bench.ui;
  ui.SetCursorShape(CursorShape::Wait);
  bench.session.FormParam = FormParamValue::ModeOpen;
  bench.form.SetFocus(GadgetLoanName);

  DataFileReader file(path);
  // The version's first field: what follows it is checked with the other numbers.
  const bool version10 = LeadingWholeNumber(file.Text(datafile::FileVersion)) >= DataFileFormatVersion;
  // A line ended by a CR alone would read the line after it into its value,
  // or the whole file as one line of no version: nothing is read from it.
  const std::string bytes = file.Snapshot().Bytes();
  if (const std::string lineEnds = LineEndsFault(bytes);
      !lineEnds.empty() && (version10 || IsVersion10ReadWithEveryCrALineEnd(bytes)))
    return Refuse(ui, "The file you selected:\r\n\t" + path + "\r\n" + "is a version 10 data file whose " + lineEnds +
                          ", where this version of Vantorel reads lines that end in CR LF: it cannot be "
                          "loaded as it is.\r\n\r\n"
                          "To use this file, save it again with Windows (CR LF) line ends, for example in a "
                          "text editor, and open it once more.");
  if (!version10)
    return Refuse(ui, "The file you selected:\r\n\t" + path + "\r\n" +
                          "is not a version 10 data file and cannot be loaded "
                          "into this version of Vantorel.\r\n\r\n"
                          "To use this file you must run the File Conversion "
                          "Utility (v10) program to 'convert' it to a v10 compatible format.");
  if (const auto unfit = FirstUnfitValue([&file](const DataFileKey& key) { return file.Text(key); }))
    return Refuse(ui, UnfitValueMessage(path, *unfit));
  const std::vector<DefaultedOption> defaulted = file.ReadOptionsAsDefaults();
  SavedRows rows = ReadSavedRows(file.Snapshot());

  LoadInput(bench, file);
  LoadReport(bench, file);
  LoadComments(bench, file);
  LoadCoupons(bench, file);
  LoadHeader(bench, file);
  const int saved = LoadGrid(bench, std::move(rows));
  SetScheduleCommands(bench);
  if (!defaulted.empty()) {
    if (ui.PleaseWaitOpen()) ui.SetPleaseWaitOnTop(false);
    ui.MessageBox(DefaultedOptionsMessage(path, defaulted), "Options read as their defaults...",
                  mb::Ok | mb::IconInformation);
  }

  bench.program.SaveModifiedSchedule = saved != 0;
  // From the very bytes the loan came from: a file another program changes
  // while it is opened, even back again, counts as changed since.
  bench.session.DataFileContent = file.Snapshot().Content();
  bench.session.CurrentTab = 0;
  // Options read as their defaults are a change of the loan: the next Save
  // writes them, as the message says, rather than find nothing to save.
  bench.session.DataModified = !defaulted.empty();
  bench.program.SuppressEvents = false;
  bench.window.SetToolTip(GadgetRateType, bench.form.State(GadgetRateType) == RateVariable
                                              ? "Right-click to see Variable Rate options"
                                              : "");
  ui.SetCursorShape(CursorShape::Normal);
  return 1;
}
