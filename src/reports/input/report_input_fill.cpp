#include "report_input_fill.h"

#include "date64.h"
#include "date_text.h"
#include "header_text_file.h"
#include "ids.h"
#include "preferences.h"

namespace {

bool Checked(const Form& form, GadgetId box) { return form.State(box) == 1; }

std::string SelectedText(const Form& form, GadgetId combo) {
  const int item = form.State(combo);
  return item < 0 ? std::string() : form.ItemText(combo, item);
}

ReportStyle StyleOf(const Form& form) {
  if (Checked(form, GadgetStyleSummary)) return ReportStyle::Summary;
  if (Checked(form, GadgetStyleFancyGrid)) return ReportStyle::FancyGrid;
  if (Checked(form, GadgetStylePlainGrid)) return ReportStyle::PlainGrid;
  return ReportStyle::Columnar;
}

// The fiscal year-end as the report uses it, corrected on the form first.
void ReadFiscalYearEnd(Form& form, ReportOptions& options) {
  options.annualTotals = Checked(form, GadgetAnnualTotals);
  options.fiscalYear = options.annualTotals && Checked(form, GadgetFiscalYear);
  if (!options.fiscalYear) return;
  if (form.State(GadgetFiscalMonth) < 1) {
    form.SetState(GadgetCalendarYear, 1);
    form.SetState(GadgetFiscalYear, 0);
    options.fiscalYear = false;
    return;
  }
  if (form.State(GadgetFiscalDay) < 1) form.SetState(GadgetFiscalDay, form.ItemCount(GadgetFiscalDay) - 1);
  options.fiscalMonth = form.State(GadgetFiscalMonth);
  options.fiscalDay = form.State(GadgetFiscalDay);
  options.fiscalMonthText = SelectedText(form, GadgetFiscalMonth);
  options.fiscalDayText = SelectedText(form, GadgetFiscalDay);
}

// The first four lines of the header-text file the options choose.
void ReadHeaderFile(const Form& form, const std::string& programFolder, ReportOptions& options) {
  std::string path;
  if (Checked(form, GadgetDefaultHeader)) path = DefaultHeaderPath(programFolder);
  else if (Checked(form, GadgetCustomHeader)) path = TempHeaderPath(programFolder);
  HeaderLines lines;
  if (path.empty() || ReadHeaderLines(path, lines) != HeaderFileStatus::Read) return;
  options.headerFileRead = true;
  options.headerLines.assign(lines.begin(), lines.end());
}

ReportLoan ReadLoan(const Form& form, const EngineState& engine) {
  ReportLoan loan;
  loan.name = form.Text(GadgetLoanName);
  loan.amount = form.Text(GadgetLoanAmount);
  loan.rate = form.Text(GadgetInterestRate);
  loan.contractDate = form.Text(GadgetContractDate);
  loan.firstPaymentDate = form.Text(GadgetFirstPaymentDate);
  loan.termYears = form.Text(GadgetTermYears);
  loan.termMonths = form.Text(GadgetTermMonths);
  loan.termWeeks = form.Text(GadgetTermWeeks);
  loan.interestOnlyField = form.Text(GadgetInterestOnlyCount);
  loan.extendSchedule = SelectedText(form, GadgetExtend) == "Yes";
  loan.interestBasisIndex = form.State(GadgetInterestBasis);
  loan.variableRate = form.State(GadgetRateType) == 1;
  loan.frequencyIndex = form.State(GadgetFrequency);
  if (loan.frequencyIndex >= 0) loan.periodsPerYear = form.ItemData(GadgetFrequency, loan.frequencyIndex);
  loan.exactDays = engine.ExactDays;
  loan.interestOnlyCount = engine.InterestOnlyCount;
  loan.interestFreeCount = engine.InterestFreeCount;
  loan.oddDays = engine.OddDays;
  loan.firstRateAdjustText = engine.FirstRateAdjustText;
  loan.varRateOpts = engine.VarRateOpts;
  return loan;
}

}  // namespace

ReportPreferences ReadReportPreferences() {
  ReportPreferences prefs;
  prefs.lenderName = ZideriInfo[0];
  prefs.nameInFooter = PrefNameFooter == 1;
  prefs.reportFont = PrefReportFont;
  prefs.reportSize = PrefReportSize;
  prefs.reportWeight = PrefReportWeight;
  prefs.reportStyle = PrefReportStyle;
  prefs.pdfWeight = PrefPdfWeight;
  prefs.hideEscrow = PrefHideEscrow == 1;
  prefs.useColour = PrefUseColor == 1;
  prefs.rowColour = PrefRowColor;
  prefs.viewerMode = PrefPdfViewerMode;
  prefs.viewerPath = PrefPdfViewerPath;
  return prefs;
}

ReportInput FillReportInput(Form& form, const EngineState& engine, const SessionState& session,
                            const std::string& programFolder) {
  ReportInput input;
  ReportOptions& options = input.options;
  options.style = StyleOf(form);
  options.paymentNumbers = Checked(form, GadgetPrintNumbers);
  ReadFiscalYearEnd(form, options);
  options.commentsOnSchedule = Checked(form, GadgetCommentsOnSchedule);
  options.commentsOnSummary = Checked(form, GadgetCommentsOnSummary);
  ReadHeaderFile(form, programFolder, options);
  options.comments = session.ScheduleComments;
  input.loan = ReadLoan(form, engine);
  input.prefs = ReadReportPreferences();
  input.printedDate = FormatDate64Locale(Date64Now());
  // The list's texts as displayed, with the interest each row carries unpaid.
  const int rows = form.ListRowCount(GadgetScheduleGrid);
  input.rows.resize(rows);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c <= ColBalance; ++c) input.rows[r][c] = form.ListCell(GadgetScheduleGrid, r, c + 1);
    if (r < engine.ScheduleGrid.RowCount()) input.rows[r][ColNoIntPaid] = engine.ScheduleGrid[r][ColNoIntPaid];
  }
  return input;
}
