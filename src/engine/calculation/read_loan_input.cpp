#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "number_text.h"

int LoanEngine::ReadLoanInput() {
  EngineState& s = state;
  s.ExactDays = form_.State(GadgetInterestBasis) != Basis360x360;
  s.Principal = ValLocale(form_.Text(GadgetLoanAmount));
  const int months = TermFieldOf(form_, GadgetTermYears) * 12 + TermFieldOf(form_, GadgetTermMonths);
  const int p = SelectedPeriodsCode(form_);
  s.PeriodsPerYear = p;
  const DateStep step = DateStepOf(p);
  s.DateStepUnit = step.unit;
  s.DateStepAmount = step.amount;
  s.PaymentCount =
      IsWeeklyType(p) ? TermFieldOf(form_, GadgetTermWeeks) : NumberOfPayments(p, months);
  s.OriginalTerm = IsBiWeeklyCode(p) ? s.PaymentCount / 2 : s.PaymentCount;
  s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
  s.InterestFreeCount = CountOf(form_, GadgetInterestFreeCount);
  if (s.InterestFreeCount > 0) s.InterestOnlyCount = 0;
  // Interest-only payments that extend the schedule are payments of its
  // term, as its calculation counts them: an edit of a saved schedule grows
  // it back to them too.
  s.OriginalTerm += ExtendingInterestOnlyPayments(form_, s.InterestOnlyCount);
  s.FixedPrincipal = IsNotNoItem(form_, GadgetFixedPrincipal);
  s.FullPayLast = IsNotNoItem(form_, GadgetFullPayLast);
  s.WorkDate = TextToDate(form_.Text(GadgetFirstPaymentDate), UserDateMask);
  s.PrintPaymentNumbers = form_.State(GadgetPrintNumbers) == 1;

  // What a calculation would have left, so that the edits, Reset and the
  // reports work from this loan and never from one opened before it.
  s.OddDays = s.ExactDays ? 0 : CountOf(form_, GadgetOddDays);
  s.WorkMonth = s.WorkDate > 0 ? Date64Month(s.WorkDate) : 0;
  s.DueDay = s.WorkDate > 0 ? Date64Day(s.WorkDate) : 0;
  SetSemiMonthlyDays();
  SetFirstRateAdjustment();
  KeepScheduleStartTexts();

  const bool hasRows = form_.ListRowCount(GadgetScheduleGrid) > 0;
  // Files converted from older versions keep such a payment as 0; an edit
  // that rebuilds rows from the field would rebuild them from 0.
  if (hasRows) ShowDerivedPayment();
  for (GadgetId button : {GadgetInsertButton, GadgetDeleteButton, GadgetPrintButton,
                          GadgetExportButton, GadgetResetButton})
    form_.SetEnabled(button, hasRows);
  return 0;
}

void LoanEngine::KeepCalculatedFirstPayment(const std::string& calculatedFirst) {
  state.CalcFirstPaymentText = calculatedFirst;
  const Date64 first = TextToDate(calculatedFirst, UserDateMask);
  if (first > 0) state.DueDay = Date64Day(first);
  SetFirstRateAdjustment();
}

void LoanEngine::KeepScheduleStartTexts() {
  state.CalcFirstPaymentText = form_.Text(GadgetFirstPaymentDate);
  state.CalcOddDaysText = form_.Text(GadgetOddDays);
}
