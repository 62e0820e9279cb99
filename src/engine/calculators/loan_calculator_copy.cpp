#include "loan_calculator.h"

#include <cstdint>
#include <string>
#include <utility>

#include "command_states.h"
#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "engine_state.h"
#include "form.h"
#include "ids.h"
#include "loan_calculator_messages.h"
#include "loan_messages.h"
#include "loan_state_clear.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "preferences.h"
#include "whole_number.h"
#include "workbench.h"

namespace {

std::string ZeroMoney() { return ZeroEntryText(MoneyMask); }

// The value of a well-formed number text; nothing for any other text.
bool WellFormed(const std::string& text, double& value) {
  return ValidateNumberText(text, DecimalSeparator, ThousandsSeparator, &value) != 0;
}

int Ask(Workbench& bench, const char* text, const char* title, int flags) {
  const int answer = bench.ui.MessageBox(text, title, flags);
  bench.ui.ActivateMainWindow();
  return answer;
}

// The rate as it is copied: without a trailing "%"; 0 when it is no number or negative.
double CopiedRate(const Form& form) {
  std::string rateText = form.Text(GadgetCalcRate);
  if (!rateText.empty() && rateText.back() == '%') rateText.pop_back();
  double rate = 0;
  if (!WellFormed(rateText, rate) || rate < 0) rate = 0;
  return rate;
}

// A calculator value the loan form's field cannot show whole (the calculator
// takes longer terms and higher rates): the calculator's field, and what to
// tell the user of the loan form's. The amounts share one mask.
struct TooWide {
  GadgetId field = static_cast<GadgetId>(0);  // 0 when every value fits
  std::string message;
};

TooWide TooWideForTheLoanForm(const Form& form) {
  const struct {
    GadgetId calculator;
    const char* loanField;  // as the loan form labels it
  } terms[] = {{GadgetCalcYears, "Loan Term - Years"}, {GadgetCalcMonths, "Mos"}, {GadgetCalcWeeks, "Term - in WEEKS"}};
  for (const auto& term : terms) {
    const int value = CalculatorTermValue(form, term.calculator);
    if (!MaskHolds(value, LoanTermMask, false))
      return {term.calculator, CalcMsgLoanFieldCannotHold(term.loanField, WholeNumberText(value),
                                                          WholeNumberText(LargestWholeOf(LoanTermMask)))};
  }
  const double rate = CopiedRate(form);
  if (!MaskHolds(rate, InterestRateMask, true)) {
    // The mask's four decimals all 9 above its largest whole number.
    const double largest = static_cast<double>(LargestWholeOf(InterestRateMask)) + 0.9999;
    return {GadgetCalcRate, CalcMsgLoanFieldCannotHold("Interest Rate", FormatNumber(rate, CalcRateMask, true),
                                                       FormatNumber(largest, InterestRateMask, false))};
  }
  return {};
}

// The terms, payment and rate; a negative or malformed value is never copied.
void CopyTerms(Form& form, const std::string& amountText) {
  form.SetText(GadgetLoanAmount, amountText);
  const std::pair<GadgetId, GadgetId> terms[] = {
      {GadgetCalcYears, GadgetTermYears}, {GadgetCalcMonths, GadgetTermMonths}, {GadgetCalcWeeks, GadgetTermWeeks}};
  for (const auto& [from, to] : terms)
    form.SetText(to, CalculatorTermValue(form, from) < 0 ? "0" : form.Text(from));
  double payment = 0;
  const std::string paymentText = form.Text(GadgetCalcPayment);
  form.SetText(GadgetPeriodicPayment, WellFormed(paymentText, payment) && payment >= 0 ? paymentText : ZeroMoney());

  form.SetText(GadgetInterestRate, FormatNumber(CopiedRate(form), CalcRateMask, true));
}

void ShowTermKind(Form& form, int index) {
  const bool weeks = index == FreqBiWeekly || index == FreqWeekly || (index >= FreqBiWeeklyCdn && index <= FreqAccelWeeklyCdn);
  form.SetVisible(GadgetTermYears, !weeks);
  form.SetVisible(GadgetTermMonths, !weeks);
  form.SetVisible(GadgetTermMonthsLabel, !weeks);
  form.SetVisible(GadgetTermWeeks, weeks);
  form.SetText(GadgetTermYearsLabel, weeks ? "Term - in WEEKS:" : "Loan Term - Years:");
}

void CopyFrequencyAndBasis(Workbench& bench, const CopiedFrequency& frequency) {
  Form& form = bench.form;
  form.SetState(GadgetFrequency, frequency.index);
  const bool named = (frequency.index >= FreqSemiMonthly1st16th && frequency.index <= FreqSemiMonthly15th30th) ||
                     frequency.index > FreqWeekly;
  bench.window.SetToolTip(GadgetFrequency, named ? form.ItemText(GadgetFrequency, frequency.index) : "");
  ShowTermKind(form, frequency.index);

  const int basis = IsCanadian(frequency.index) ? Basis360x360 : CalculatorBasis(form);
  form.SetState(GadgetInterestBasis, basis);
  bench.window.SetToolTip(GadgetInterestBasis, form.ItemText(GadgetInterestBasis, basis));
  form.SetState(GadgetRateType, RateFixed);
  bench.window.SetToolTip(GadgetRateType, "");
  bench.engine.state.VarRateOpts = FixedRateOptions();
}

void CopyDates(Workbench& bench, Date64 today) {
  Form& form = bench.form;
  EngineState& state = bench.engine.state;
  const DateStep step = DateStepOf(state.PeriodsPerYear);
  state.DateStepUnit = step.unit;
  state.DateStepAmount = step.amount;
  form.SetText(GadgetContractDate, FormatDate64Locale(today));
  state.WorkDate = AddToDate(today, step.unit, step.amount, 0);
  if (step.unit == DateUnitDays && step.amount == 15) {
    state.PeriodsPerYear = 24;
    bench.program.SuppressEvents = true;
    bench.engine.SetSemiMonthlyDays();
    bench.program.SuppressEvents = false;
    state.WorkDate = FitSemiMonthlyFirstPayment(state, state.WorkDate, today);
  }
  form.SetText(GadgetFirstPaymentDate, FormatDate64Locale(state.WorkDate));
}

void StartNewSchedule(Workbench& bench, const CalculatorShell& shell) {
  Form& form = bench.form;
  for (GadgetId count : {GadgetInterestFreeCount, GadgetInterestOnlyCount}) form.SetText(count, "0");
  for (GadgetId option : {GadgetEqualize, GadgetExtend}) {
    form.SetState(option, 0);
    form.SetEnabled(option, false);
  }
  if (shell.showTab) shell.showTab(0);
  bench.session.CurrentTab = 0;
  bench.session.PendingTab = 0;
}

}  // namespace

CopiedFrequency CopiedFrequencyOf(const Form& form) {
  const int code = CalculatorCode(form);
  if (CalculatorIsCanadian(form)) return {form.State(GadgetCalcFrequencyCdn) + FreqAnnualCdn, PaymentsPerYear(code)};
  const int item = form.State(GadgetCalcFrequency);
  if (item == 5) {
    const bool pairChosen = PrefFrequency >= FreqSemiMonthly1st16th && PrefFrequency <= FreqSemiMonthly15th30th;
    return {pairChosen ? PrefFrequency : FreqSemiMonthly1st16th, 24};
  }
  if (item == 6) return {FreqWeekly, 52};
  return {item, code};
}

Date64 FitSemiMonthlyFirstPayment(EngineState& state, Date64 date, Date64 today) {
  const int d1 = state.SemiMonthlyDays[1];
  const int d2 = state.SemiMonthlyDays[2];
  const SemiMonthlyDue due =
      SemiMonthlyDueAfter(SemiMonthlyDueFrom(date, d1, d2), AddToDate(today, DateUnitDays, 6, 0), d1, d2);
  state.SemiMonthlyDays[3] = static_cast<int16_t>(due.half);
  return due.date;
}

int CopyCalculatorValues(Workbench& bench, const CalculatorShell& shell, Date64 today) {
  Form& form = bench.form;
  form.SetFocus(GadgetCalcAmount);
  double amount = 0;
  if (!WellFormed(form.Text(GadgetCalcAmount), amount)) form.SetText(GadgetCalcAmount, ZeroMoney());
  if (!(amount > 0)) {
    Ask(bench, CalcMsgNoAmount, CalcTitleUnable, mb::Ok | mb::IconExclamation);
    form.SetText(GadgetCalcAmount, ZeroMoney());
    return 0;
  }
  double payment = 0;
  if (!WellFormed(form.Text(GadgetCalcPayment), payment) || !(payment > 0)) {
    if (Ask(bench, CalcMsgPaymentNotCalculated, TitlePleaseNote, mb::YesNo | mb::IconQuestion) == mb::IdYes) {
      if (bench.clickButton) bench.clickButton(GadgetCalcButtonCalc);
      form.SetFocus(GadgetCalcPayment);
      return 0;
    }
  }
  // A value the loan would be saved with cut, or could not be opened again with.
  if (const TooWide wide = TooWideForTheLoanForm(form); wide.field != 0) {
    Ask(bench, wide.message.c_str(), CalcTitleUnable, mb::Ok | mb::IconExclamation);
    form.SetFocus(wide.field);
    return 0;
  }
  if (bench.session.DataModified) {
    const int answer = Ask(bench, CalcMsgSaveFirst, CalcTitleCaution, mb::YesNoCancel | mb::IconQuestion);
    if (answer == mb::IdYes && shell.saveAs) shell.saveAs();
    if (answer != mb::IdNo) return 0;
  }

  // A new loan, unnamed: Save must not write it over the file of the loan before.
  ClearLoanState(bench);
  CopyTerms(form, form.Text(GadgetCalcAmount));
  const CopiedFrequency frequency = CopiedFrequencyOf(form);
  bench.engine.state.PeriodsPerYear = frequency.periodsPerYear;
  CopyFrequencyAndBasis(bench, frequency);
  CopyDates(bench, today);
  StartNewSchedule(bench, shell);

  bench.session.DataModified = true;
  UpdateCommandStates(bench);
  form.SetFocus(GadgetLoanName);
  bench.session.FormParam.clear();
  return 0;
}
