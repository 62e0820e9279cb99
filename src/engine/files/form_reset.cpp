#include "form_reset.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "command_states.h"
#include "data_file_format.h"
#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "file_queries.h"
#include "fiscal_year_days.h"
#include "header_text_file.h"
#include "loan_state_clear.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_window_extras.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "option_group.h"
#include "preferences.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

std::string ZeroMoney() { return ZeroEntryText(MoneyMask); }

ProgramFont GridFont(int preference) {
  switch (preference) {
    case 0: return ProgramFont::Dialog;
    case 1: return ProgramFont::Arial8;
    case 2: return ProgramFont::Arial9;
    case 3: return ProgramFont::Tahoma8;
    case 4: return ProgramFont::Times9;
    default: return ProgramFont::Gadget;
  }
}

}  // namespace

void PlaceSemiMonthlyFirstPayment(Form& form, EngineState& state) {
  const int d1 = state.SemiMonthlyDays[1];
  const int d2 = state.SemiMonthlyDays[2];
  const int day = Date64Day(TextToDate(form.Text(GadgetFirstPaymentDate), UserDateMask));
  if (day == d1 || day == d2) return;
  const Date64 contract = TextToDate(form.Text(GadgetContractDate), UserDateMask);
  const SemiMonthlyDue due =
      SemiMonthlyDueAfter(SemiMonthlyDueFrom(contract, d1, d2), AddToDate(contract, DateUnitDays, 5, 0), d1, d2);
  form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(due.date));
  state.SemiMonthlyDays[3] = static_cast<int16_t>(due.half);
}

namespace {

void ResetComments(Workbench& bench) {
  Form& form = bench.form;
  bool anyComment = false;
  for (int i = 0; i < CommentLineCount; ++i) {
    auto& comment = bench.session.ScheduleComments[i];
    comment = DefaultComments[i];
    const GadgetId editor = CommentEditorOf(i);
    const GadgetId bold = BoldToggleOf(i);
    const std::string text(textkit::Trim(DefaultComments[i][0]));
    if (!text.empty()) {
      anyComment = true;
      const int flag = static_cast<int>(LeadingWholeNumber(DefaultComments[i][1]));
      form.SetText(editor, text);
      form.SetState(bold, flag);
      form.SetEnabled(bold, true);
      bench.window.SetFont(editor, flag != 0 ? ProgramFont::Arial8Bold : ProgramFont::Arial8);
    } else {
      form.SetText(editor, "");
      comment[0].clear();
      form.SetState(bold, 0);
      // An empty line has nothing to print in bold.
      form.SetEnabled(bold, false);
      bench.window.SetFont(editor, ProgramFont::Arial8);
    }
  }
  form.SetEnabled(GadgetCommentsOnSchedule, anyComment);
  form.SetEnabled(GadgetCommentsOnSummary, anyComment);
  form.SetState(GadgetCommentsOnSchedule, PrefCommentOptions[0]);
  form.SetState(GadgetCommentsOnSummary, PrefCommentOptions[1]);
  form.SetEnabled(GadgetCommentsSave, false);
  form.SetEnabled(GadgetCommentsCancel, false);
}

void ResetLateFee(Form& form) {
  const bool on = PrefLateFee != 0;
  form.SetState(GadgetLateFee, on);
  if (on) {
    for (GadgetId field : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent})
      form.SetText(field, LateFeeDefaultText(field));
  } else {
    form.SetText(GadgetLateFeeDays, "0");
    form.SetText(GadgetLateFeeAmount, ZeroMoney());
    form.SetText(GadgetLateFeePercent, ZeroEntryText(LateFeePercentMask));
  }
  for (GadgetId field : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent})
    form.SetEnabled(field, on);
}

void ResetReportOptions(Workbench& bench) {
  Form& form = bench.form;
  form.SetEnabled(GadgetDefaultHeader, HeaderTextPresent != 0);
  form.SetState(GadgetDefaultHeader, HeaderTextPresent != 0 && PrefIncludeHeader != 0);
  const bool customHeader = FileExists(TempHeaderPath(bench.program.ProgramFolder)) != 0;
  form.SetEnabled(GadgetCustomHeader, customHeader);
  form.SetState(GadgetCustomHeader, customHeader && PrefIncludeHeader == 0);

  const bool summaryOnly = bench.session.ReportStyleOption == 3;
  form.SetEnabled(GadgetPrintNumbers, !summaryOnly);
  form.SetEnabled(GadgetAnnualTotals, !summaryOnly);
  form.SetState(GadgetAnnualTotals, PrefYearTotals);

  CheckOption(form, GadgetCalendarYear, 2, PrefYearType);
  const bool yearTypes = PrefYearTotals == 1;
  form.SetEnabled(GadgetCalendarYear, yearTypes);
  form.SetEnabled(GadgetFiscalYear, yearTypes);

  ShowFiscalYearEnd(form, PrefFiscalYearEnd[0], PrefFiscalYearEnd[1]);
  const bool fiscal = form.Enabled(GadgetFiscalYear) && form.State(GadgetFiscalYear) == 1;
  form.SetEnabled(GadgetFiscalMonth, fiscal);
  form.SetEnabled(GadgetFiscalDay, fiscal);

  CheckOption(form, GadgetUsePdf - 1, 2, PrefPdfFormat == 1 ? 1 : 0);
}

}  // namespace

std::string LateFeeDefaultText(GadgetId field) {
  const auto shown = [](double value, const char* mask, bool round) {
    return FieldNumberText(value, mask, round).value_or(ZeroEntryText(mask));
  };
  switch (field) {
    case GadgetLateFeeDays: return shown(PrefLateFeeDays, LateFeeDaysMask, false);
    case GadgetLateFeeAmount: return shown(PrefLateFeeAmount, MoneyMask, true);
    default: return shown(PrefLateFeePercent, LateFeePercentMask, true);
  }
}

int ResetLoanForm(Workbench& bench) {
  Form& form = bench.form;
  EngineState& state = bench.engine.state;

  form.SetText(GadgetLoanName,
               PrefNameFooter == 0 ? std::string(textkit::Trim(ZideriInfo[0])) : std::string());
  if (PrefGridFont >= 0) bench.window.SetFont(GadgetScheduleGrid, GridFont(PrefGridFont));
  form.SetText(GadgetLoanAmount, ZeroMoney());
  if (textkit::Trim(PrefDefaultRate).empty()) PrefDefaultRate = ZeroEntryText(DefaultRateMask);
  // A default wider than the field (an older program stored such) is none, as
  // a late fee's is: cut, it would be another rate.
  form.SetText(GadgetInterestRate, FieldNumberText(ValLocale(PrefDefaultRate), InterestRateMask, true)
                                       .value_or(ZeroEntryText(InterestRateMask)));
  for (GadgetId term : {GadgetTermYears, GadgetTermMonths, GadgetTermWeeks}) form.SetText(term, "0");
  const Date64 today = Date64Now();
  form.SetText(GadgetContractDate, FormatDate64Locale(today));

  // The separator item between the ordinary and the Canadian frequencies is no
  // frequency: like a preference naming no item, it falls back to Monthly.
  if (PrefFrequency < 0) PrefFrequency = FreqMonthly;
  form.SetState(GadgetFrequency, PrefFrequency);
  state.PeriodsPerYear = form.ItemData(GadgetFrequency, PrefFrequency);
  if (state.PeriodsPerYear <= 0 || PrefFrequency == FreqCanadianSeparator) {
    state.PeriodsPerYear = 12;
    PrefFrequency = FreqMonthly;
    form.SetState(GadgetFrequency, FreqMonthly);
  }
  const DateStep step = DateStepOf(state.PeriodsPerYear);
  state.DateStepUnit = step.unit;
  state.DateStepAmount = step.amount;

  const bool weeks = step.unit == DateUnitWeeks;
  form.SetVisible(GadgetTermYears, !weeks);
  form.SetVisible(GadgetTermMonths, !weeks);
  form.SetVisible(GadgetTermMonthsLabel, !weeks);
  form.SetVisible(GadgetTermWeeks, weeks);
  form.SetText(GadgetTermYearsLabel, weeks ? "Term - in WEEKS:" : "Loan Term - Years:");

  form.SetText(GadgetPeriodicPayment, ZeroMoney());
  state.WorkDate = AddToDate(today, state.DateStepUnit, state.DateStepAmount, 0);
  form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(state.WorkDate));

  form.SetText(GadgetInterestFreeCount, "0");
  form.SetEnabled(GadgetInterestFreeCount, true);
  form.SetState(GadgetEqualize, 0);
  form.SetEnabled(GadgetEqualize, false);
  form.SetText(GadgetInterestOnlyCount, "0");
  form.SetEnabled(GadgetInterestOnlyCount, true);
  form.SetState(GadgetExtend, 1);
  form.SetEnabled(GadgetExtend, false);

  PrefFixedPrincipal = static_cast<int8_t>(std::abs(PrefFixedPrincipal));
  PrefFullPayLast = static_cast<int8_t>(std::abs(PrefFullPayLast));
  form.SetState(GadgetFixedPrincipal, PrefFixedPrincipal);
  form.SetState(GadgetFullPayLast, PrefFullPayLast);
  form.SetState(GadgetPrintNumbers, std::abs(PrefPaymentNumbers));
  form.SetState(GadgetInterestBasis, PrefInterestBasis);

  form.SetState(GadgetRateType, RateFixed);
  bench.window.SetToolTip(GadgetRateType, "");
  state.VarRateOpts = FixedRateOptions();

  form.SetState(GadgetCalcIfZero, 1);
  for (GadgetId escrow : {GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment})
    form.SetText(escrow, ZeroMoney());
  form.SetText(GadgetOddDays, "0");
  const bool oddDays = PrefInterestBasis <= 0;
  form.SetEnabled(GadgetOddDays, oddDays);
  form.SetEnabled(GadgetOddDaysButton, oddDays);

  // The pair the preferences keep with the default frequency; a semi-monthly
  // default names it again just below.
  state.SemiMonthlyDays[0] = static_cast<int16_t>(PrefSemiMonthly);
  if (state.PeriodsPerYear == 24) {
    bench.engine.SetSemiMonthlyDays();
    PlaceSemiMonthlyFirstPayment(form, state);
    state.WorkDate = TextToDate(form.Text(GadgetFirstPaymentDate), UserDateMask);
  }

  if (PrefReportStyle < 0 || PrefReportStyle > 3) PrefReportStyle = 0;
  CheckOption(form, GadgetStyleColumnar, 4, PrefReportStyle);
  bench.session.ReportStyleOption = PrefReportStyle;

  ResetComments(bench);
  // The account number keeps its text.
  for (GadgetId field : std::span(BorrowerGadgets).first(4)) form.SetText(field, "");
  ResetLateFee(form);
  ResetReportOptions(bench);

  bench.session.DataModified = false;
  bench.program.GridModified = false;
  bench.window.SetToolbarButtonEnabled(MenuToolInsertPayment, false);
  bench.window.SetToolbarButtonEnabled(MenuToolDeletePayment, false);
  SetMainToolTips(bench);
  return 0;
}

int ResetLoanCalculator(Workbench& bench) {
  Form& form = bench.form;
  form.SetText(GadgetCalcAmount, ZeroMoney());
  for (GadgetId term : {GadgetCalcYears, GadgetCalcMonths, GadgetCalcWeeks}) form.SetText(term, "0");
  form.SetText(GadgetCalcPayment, ZeroMoney());
  form.SetText(GadgetCalcRate, std::string(textkit::Trim(PrefDefaultRate)));
  if (form.Text(GadgetCalcRate).empty()) form.SetText(GadgetCalcRate, ZeroEntryText(CalcRateMask));

  if (PrefFrequency < 0 || PrefFrequency > 17 || PrefFrequency == FreqCanadianSeparator)
    PrefFrequency = FreqMonthly;
  bool inWeeks;
  if (IsCanadian(PrefFrequency)) {
    form.SetState(GadgetCalcCdn, 1);
    form.SetState(GadgetCalcNonCdn, 0);
    form.SetState(GadgetCalcFrequencyCdn, PrefFrequency - 11);
    // The ticked choice's list is the one the user picks from: a calculation
    // before may have left it greyed with the other choice's.
    form.SetEnabled(GadgetCalcFrequencyCdn, true);
    CheckOption(form, GadgetCalcBasis360x360, 3, 0);
    form.SetState(GadgetCalcFrequency, 2);
    form.SetEnabled(GadgetCalcFrequency, false);
    inWeeks = form.State(GadgetCalcFrequencyCdn) > 2;
  } else {
    form.SetState(GadgetCalcNonCdn, 1);
    form.SetState(GadgetCalcCdn, 0);
    int item = PrefFrequency;
    if (PrefFrequency >= FreqSemiMonthly1st16th && PrefFrequency <= FreqSemiMonthly15th30th)
      item = 5;
    else if (PrefFrequency == FreqWeekly)
      item = 6;
    form.SetState(GadgetCalcFrequency, item);
    form.SetEnabled(GadgetCalcFrequency, true);
    form.SetState(GadgetCalcFrequencyCdn, 2);
    form.SetEnabled(GadgetCalcFrequencyCdn, false);
    inWeeks = item == 1 || item == 6;
  }
  form.SetEnabled(GadgetCalcYears, !inWeeks);
  form.SetEnabled(GadgetCalcMonths, !inWeeks);
  form.SetEnabled(GadgetCalcWeeks, inWeeks);

  if (form.State(GadgetCalcCdn) == 1 && PrefInterestBasis != 0) PrefInterestBasis = 0;
  CheckOption(form, GadgetCalcBasis360x360, 3, PrefInterestBasis);
  form.SetText(GadgetCalcRateLabel, PrefInterestBasis == Basis365x360 ? "Nominal Interest Rate:"
                                                                      : "Annual Interest Rate:");
  for (int gadget = 360; gadget <= 369; ++gadget)
    form.SetText(static_cast<GadgetId>(gadget), ZeroMoney());
  return 0;
}
