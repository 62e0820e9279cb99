#include "data_file_load.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "data_file_format.h"
#include "date_text.h"
#include "file_queries.h"
#include "fiscal_year_days.h"
#include "form_values.h"
#include "header_text_file.h"
#include "ini_file.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "preferences.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

class DataFileReader {
 public:
  explicit DataFileReader(const std::string& path) : path_(path) {}
  std::string Text(const char* section, const std::string& key) const {
    return ReadPref(section, key, path_);
  }
  int Integer(const char* section, const std::string& key) const {
    return static_cast<int>(LeadingWholeNumber(Text(section, key)));
  }
  double Decimal(const char* section, const std::string& key) const {
    return DecimalValue(Text(section, key));
  }

 private:
  const std::string& path_;
};

std::string Money(double amount) { return FormatNumber(amount, "Standard", true); }

void CheckOption(Form& form, int first, int count, int chosen) {
  for (int i = 0; i < count; ++i) form.SetState(static_cast<GadgetId>(first + i), i == chosen);
}

// A stored date, or today for a missing or unusable one.
std::string DateShown(const std::string& stored) {
  const Date64 date = StorageDate(stored);
  return FormatDate64Locale(date > 0 ? date : Date64Now());
}

void LoadTerm(Form& form, int frequency, int term) {
  const bool weeks = frequency == 1 || frequency == 9 || frequency > 13;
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
  const auto in = [&file](const char* key) { return file.Text("input", key); };
  const auto integer = [&file](const char* key) { return file.Integer("input", key); };
  const auto decimal = [&file](const char* key) { return file.Decimal("input", key); };

  form.SetText(GadgetLoanName, std::string(textkit::Trim(in("name"))));
  const double amount = decimal("prin");
  form.SetText(GadgetLoanAmount, Money(amount > 0 ? amount / 100 : 0));
  const double rate = decimal("lnrt");
  form.SetText(GadgetInterestRate, FormatNumber(rate > 0 ? rate / 10000 : 0, "#0.0000", true));

  const int basis = integer("calc");
  form.SetState(GadgetInterestBasis, basis);
  bench.window.SetToolTip(GadgetInterestBasis, form.ItemText(GadgetInterestBasis, basis));
  const bool oddDays = basis == 0;
  if (!oddDays) form.SetText(GadgetOddDays, "0");
  form.SetEnabled(GadgetOddDays, oddDays);
  form.SetEnabled(GadgetOddDaysButton, oddDays);

  form.SetState(GadgetRateType, integer("fixvar"));
  form.SetText(GadgetContractDate, DateShown(in("lndt")));

  // The separator between the ordinary and the Canadian frequencies, or a
  // number that names no frequency, would leave the loan without a period.
  int frequency = integer("freq");
  if (frequency < 0 || frequency > 17 || frequency == 10) frequency = 2;
  form.SetState(GadgetFrequency, frequency);
  const bool namedFrequency = (frequency >= 5 && frequency <= 8) || frequency > 9;
  bench.window.SetToolTip(GadgetFrequency,
                          namedFrequency ? form.ItemText(GadgetFrequency, frequency) : "");
  LoadTerm(form, frequency, integer("term"));

  state.SemiMonthlyDays = {static_cast<int16_t>(std::max(integer("smdt"), 1)), 0, 0, 0};
  form.SetText(GadgetPeriodicPayment,
               Money(integer("ppmt") > 0 ? decimal("ppmt") / 100 : 0));
  form.SetState(GadgetCalcIfZero, integer("clcpmt"));
  form.SetText(GadgetFirstPaymentDate, DateShown(in("pmt1")));
  if (oddDays) form.SetText(GadgetOddDays, in("oddy"));
  form.SetState(GadgetFixedPrincipal, integer("fixd"));
  form.SetState(GadgetFullPayLast, integer("bldu"));
  form.SetText(GadgetInsuranceEscrow, Money(decimal("insesc") / 100));
  form.SetText(GadgetTaxEscrow, Money(decimal("taxesc") / 100));
  form.SetText(GadgetOtherPayment, Money(decimal("othesc") / 100));
  form.SetText(GadgetInterestFreeCount, FormatNumber(integer("noint"), "##0", false));
  form.SetText(GadgetInterestOnlyCount, FormatNumber(integer("intonly"), "##0", false));

  // Interest-free and interest-only payments exclude each other.
  const int interestFree = CountOf(form, GadgetInterestFreeCount);
  if (interestFree > 0) {
    form.SetText(GadgetInterestOnlyCount, "0");
    form.SetEnabled(GadgetInterestFreeCount, true);
  } else {
    form.SetEnabled(GadgetInterestFreeCount, CountOf(form, GadgetInterestOnlyCount) < 1);
  }
  form.SetEnabled(GadgetInterestOnlyCount, interestFree < 1);

  form.SetState(GadgetEqualize, std::abs(integer("eqpmt")));
  form.SetEnabled(GadgetEqualize, interestFree != 0 && AmountOf(form, GadgetPeriodicPayment) == 0 &&
                                      form.State(GadgetCalcIfZero) == 1 &&
                                      form.State(GadgetRateType) == 0);
  form.SetState(GadgetExtend, integer("xtnd"));
  form.SetEnabled(GadgetExtend, CountOf(form, GadgetInterestOnlyCount) > 0);

  for (int i = 0; i < 7; ++i) {
    const std::string key = "vrt" + WholeNumberText(i);
    std::string& option = state.VarRateOpts[i];
    if (i < 4) {
      option = FormatNumber(file.Integer("input", key), "##0", false);
    } else if (i < 6) {
      const double value = file.Decimal("input", key);
      option = FormatNumber(value != 0 ? value / 10000 : 0, "##0.0000", true);
    } else {
      option = WholeNumberText(std::abs(file.Integer("input", key)));
    }
  }
}

void LoadReport(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  const int style = file.Integer("report", "styl");
  if (style >= 0 && style <= 3) {
    CheckOption(form, GadgetStyleColumnar, 4, style);
    bench.session.ReportStyleOption = style;
  }
  form.SetState(GadgetPrintNumbers, file.Integer("report", "pmt#"));
  const bool summaryOnly = form.State(GadgetStyleSummary) == 1;
  form.SetEnabled(GadgetPrintNumbers, !summaryOnly);
  form.SetEnabled(GadgetAnnualTotals, !summaryOnly);
  form.SetState(GadgetAnnualTotals, std::abs(file.Integer("report", "ytot")));

  const int yearType = file.Integer("report", "ytot0");
  if (yearType == 0 || yearType == 1) CheckOption(form, GadgetCalendarYear, 2, yearType);
  // The day list may hold a shorter month's days from an earlier choice.
  ShowFiscalYearEnd(form, yearType == 1 ? file.Integer("report", "ytot1") : 0,
                    yearType == 1 ? file.Integer("report", "ytot2") : 0);

  const bool totals = form.State(GadgetAnnualTotals) == 1;
  form.SetEnabled(GadgetCalendarYear, totals);
  form.SetEnabled(GadgetFiscalYear, totals);
  const bool fiscal = totals && form.State(GadgetFiscalYear) == 1;
  form.SetEnabled(GadgetFiscalMonth, fiscal);
  form.SetEnabled(GadgetFiscalDay, fiscal);
}

void LoadComments(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  form.SetState(GadgetCommentsOnSchedule, file.Integer("comments", "cmt0"));
  form.SetState(GadgetCommentsOnSummary, file.Integer("comments", "cmt1"));
  bool anyComment = false;
  for (int i = 0; i < 5; ++i) {
    const std::string value = file.Text("comments", "cmnt" + WholeNumberText(i));
    const CommentLine line = DecodeComment(value);
    bench.session.ScheduleComments[i] = {line.text, line.boldFlag};
    const auto editor = static_cast<GadgetId>(310 + i);
    const auto bold = static_cast<GadgetId>(293 + i);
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
  const GadgetId borrower[] = {GadgetBorrowerName, GadgetBorrowerAddress1, GadgetBorrowerAddress2,
                               GadgetBorrowerCity, GadgetAccountNumber};
  for (int i = 0; i < 5; ++i)
    form.SetText(borrower[i],
                 std::string(textkit::Trim(file.Text("coupons", "bor" + WholeNumberText(i)))));
  const int lateFee = std::abs(file.Integer("coupons", "lf0"));
  form.SetState(GadgetLateFee, lateFee);
  const bool on = lateFee == 1;

  const int days = file.Integer("coupons", "lf1");
  // The late-fee fields' own masks: a narrower one would drop leading digits.
  form.SetText(GadgetLateFeeDays,
               FormatNumber(days > 0 ? days : (on ? PrefLateFeeDays : 0), "####0", false));
  form.SetText(GadgetLateFeeAmount,
               file.Integer("coupons", "lf2") > 0 ? Money(file.Decimal("coupons", "lf2") / 100)
                                                  : Money(on ? PrefLateFeeAmount : 0));
  form.SetText(GadgetLateFeePercent,
               FormatNumber(file.Integer("coupons", "lf3") > 0
                                ? file.Decimal("coupons", "lf3") / 10000
                                : (on ? PrefLateFeePercent : 0),
                            "##0.0000", true));
  for (GadgetId field : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent})
    form.SetEnabled(field, on);
}

void LoadHeader(Workbench& bench, const DataFileReader& file) {
  Form& form = bench.form;
  const int header = file.Integer("header", "hdr");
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
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string key = "h" + WholeNumberText(i + 1);
      lines[i] = key + "=" + file.Text("header", key);
    }
    WriteHeaderLines(headerPath, lines);
    form.SetEnabled(GadgetCustomHeader, true);
  } else {
    form.SetState(GadgetCustomHeader, 0);
    form.SetEnabled(GadgetCustomHeader, false);
  }
}

// The saved rows; false when one of them cannot be read. Rows are read one by
// one rather than declared from totp, so a damaged totp cannot claim memory
// for rows the file does not hold.
bool LoadRows(const DataFileReader& file, int lastRow, AmortizationGrid& grid) {
  grid.Reset(1);
  for (int row = 0; row <= lastRow; ++row) {
    AmortizationGrid::Row cells;
    if (!DecodeGridRow(file.Text("grid", WholeNumberText(row)), cells)) return false;
    grid.Resize(row + 1);
    grid[row] = std::move(cells);
  }
  return true;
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

// Reads [grid]; returns the saved-schedule flag G of the file.
int LoadGrid(Workbench& bench, const DataFileReader& file) {
  ProgramState& program = bench.program;
  AmortizationGrid& grid = bench.engine.state.ScheduleGrid;
  const int saved = file.Integer("grid", "gsave");
  program.SaveModifiedSchedule = saved != 0;
  const int lastRow = file.Integer("grid", "totp");
  if (saved == 1 && lastRow >= 1) {
    if (!LoadRows(file, lastRow, grid)) {
      if (bench.ui.PleaseWaitOpen()) bench.ui.SetPleaseWaitOnTop(false);
      bench.ui.MessageBox(
          "Error reported while reading in the old Modified Amortization Schedule data ... "
          "these values  will be unavailable.",
          "Data error...", mb::Ok | mb::IconStop);
      program.SaveModifiedSchedule = false;
      grid.Reset(1);
    }
  } else {
    grid.Reset(1);
  }

  program.GridModified = false;
  if (saved != 0) {
    program.SaveModifiedSchedule = true;
    if (grid.RowCount() >= 2) ShowSavedRows(bench);
    bench.engine.ReadLoanInput();
  } else {
    bench.form.ClearList(GadgetScheduleGrid);
    bench.form.SetText(GadgetGridCaption, CaptionSchedule);
    grid.Reset(1);
    if (bench.clickButton) bench.clickButton(GadgetCalcButton);
  }
  return saved;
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
  bench.session.FormParam = "OPEN";
  bench.form.SetFocus(GadgetLoanName);

  const DataFileReader file(path);
  if (file.Integer("version", "ver") < DataFileFormatVersion) {
    if (ui.PleaseWaitOpen()) ui.ClosePleaseWait();
    ui.MessageBox("The file you selected:\r\n\t" + path + "\r\n" +
                      "is not a version 10 data file and cannot be loaded "
                      "into this version of Vantorel.\r\n\r\n"
                      "To use this file you must run the File Conversion "
                      "Utility (v10) program to 'convert' it to a v10 compatible format.",
                  "Unable to open file...", mb::Ok | mb::IconExclamation);
    ui.SetCursorShape(CursorShape::Normal);
    return 0;
  }

  LoadInput(bench, file);
  LoadReport(bench, file);
  LoadComments(bench, file);
  LoadCoupons(bench, file);
  LoadHeader(bench, file);
  const int saved = LoadGrid(bench, file);
  SetScheduleCommands(bench);

  bench.program.SaveModifiedSchedule = saved != 0;
  bench.session.CurrentTab = 0;
  bench.session.DataModified = false;
  bench.program.SuppressEvents = false;
  bench.window.SetToolTip(GadgetRateType, bench.form.State(GadgetRateType) == RateVariable
                                              ? "Right-click to see Variable Rate options"
                                              : "");
  ui.SetCursorShape(CursorShape::Normal);
  return 1;
}
