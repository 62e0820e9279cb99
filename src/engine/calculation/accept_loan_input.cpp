#include <cmath>

#include "basis_conflict.h"
#include "canadian_solver.h"
#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "form_values.h"
#include "ids.h"
#include "loan_engine.h"
#include "loan_messages.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "money_text.h"
#include "number_masks.h"
#include "number_text.h"
#include "odd_days.h"
#include "periodic_payment.h"
#include "row_money.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

constexpr int Question = mb::YesNo | mb::IconQuestion;
constexpr int QuestionNoDefault = mb::YesNo | mb::IconQuestion | mb::DefButton2;

bool IsValidDateText(const std::string& text) { return TextToDateStrict(text, UserDateMask) == 1; }

}  // namespace

int LoanEngine::AcceptLoanInput() {
  enteredTexts_.clear();
  const int built = CheckDeriveAndBuild();
  enteredTexts_.clear();
  return built;
}

int LoanEngine::CheckDeriveAndBuild() {
  EngineState& s = state;

  // 1. Loan amount.
  if (AmountOf(form_, GadgetLoanAmount) == 0)
    return StopWith(GadgetLoanAmount, "Loan Amount MUST contain a value!", TitleError, mb::IconStop,
                    false, false);

  // 2.
  s.ExactDays = form_.State(GadgetInterestBasis) != Basis360x360;
  s.Principal = AmountOf(form_, GadgetLoanAmount);
  s.AnnualRate = AmountOf(form_, GadgetInterestRate) * 0.01;

  // 3. First payment date.
  if (!IsValidDateText(form_.Text(GadgetFirstPaymentDate)))
    return StopWith(GadgetFirstPaymentDate, "Please complete the 'First Payment Due' field.",
                    "Missing date...", mb::IconExclamation, false);

  // 4.
  const int frequency = form_.State(GadgetFrequency);
  const int p = form_.ItemData(GadgetFrequency, frequency);
  s.PeriodsPerYear = p;
  const bool canadian = IsCanadian(frequency);

  // 5. to 7. Interest basis against the frequency: a Canadian mortgage's is put
  // right with a note, any other conflict stops the calculation.
  const BasisConflict conflict = BasisConflictOf(canadian, p, form_.State(GadgetInterestBasis));
  if (conflict == BasisConflict::CanadianNeedsEqualMonths) {
    Show("ALL Canadian Mortgage loans are computed using 360/360 interest calculations (Equal 30 "
         "day months).\r\n\r\nThe 'Calc interest using' field will be changed to an 'Equal 30 Day "
         "Months' basis.",
         TitlePleaseNote, mb::IconInformation, false);
    Resume(false);
    program_.SuppressEvents = true;
    form_.SetState(GadgetInterestBasis, Basis360x360);
    s.ExactDays = false;
    program_.SuppressEvents = false;
  }
  if (conflict == BasisConflict::NeedsExactDays)
    return StopWith(GadgetInterestBasis,
                    "Weekly and Bi-weekly payment schedules REQUIRE that interest be calculated "
                    "using exact number of days.  (Enter loan funding date also.)",
                    TitleConflict, mb::IconStop, false);
  if (conflict == BasisConflict::NeedsEqualMonths)
    return StopWith(GadgetInterestBasis,
                    "The Semi-monthly payment schedule REQUIRES that interest be calculated using "
                    "the 360/360 interest calculation (Equal 30 day months).",
                    TitleConflict, mb::IconStop, false);

  // 8.
  const DateStep step = DateStepOf(p);
  s.DateStepUnit = step.unit;
  s.DateStepAmount = step.amount;
  if (p == 24) s.ExactDays = false;

  // 9. and 10. The term.
  if (IsWeeklyType(p)) {
    const int weeks = TermFieldOf(form_, GadgetTermWeeks);
    s.PaymentCount = weeks;
    if (weeks > MaxTermWeeks)
      return StopWith(GadgetTermWeeks, MsgMaxTermWeeks, TitleError, mb::IconStop, true);
    if (IsBiWeeklyCode(p) && weeks % 2 != 0)
      return StopWith(GadgetTermWeeks,
                      "The 'Term - in WEEKS' field should be an EVEN number for Bi-weekly payments "
                      "...\r\n\r\nYou entered " + WholeNumberText(weeks) +
                          " - this should be changed to either " + WholeNumberText(weeks - 1) +
                          " or " + WholeNumberText(weeks + 1) + ".",
                      TitleError, mb::IconStop, true);
    s.OriginalTerm = IsBiWeeklyCode(p) ? weeks / 2 : weeks;
  } else {
    const int months =
        TermFieldOf(form_, GadgetTermYears) * 12 + TermFieldOf(form_, GadgetTermMonths);
    s.PaymentCount = months;
    // A term beyond the limit keeps the years and months it was typed as: its
    // years in whole could be more than the field shows.
    if (months > MaxTermMonths)
      return StopWith(GadgetTermYears, MsgMaxTermMonths, TitleError, mb::IconStop, true);
    ShowTermMonths(months);
    s.OriginalTerm = months;
  }

  // 11. Exact days need a first payment after the contract date.
  const int basis = form_.State(GadgetInterestBasis);
  if (basis == Basis365x365 || basis == Basis365x360) {
    const std::string contract = form_.Text(GadgetContractDate);
    const std::string first = form_.Text(GadgetFirstPaymentDate);
    if (!textkit::Trim(contract).empty() && !IsValidDateText(contract))
      return StopWith(GadgetContractDate, MsgContractDateInvalid, TitleCheckDates,
                      mb::IconExclamation, true);
    if (DateDiff(contract, UserDateMask, first, UserDateMask, nullptr, 3) < 1)
      return StopWith(GadgetFirstPaymentDate,
                      "1st payment date is LESS than 1 day after loan funding date.",
                      TitleCheckDates, mb::IconExclamation, true);
  }
  // The rate adjustments of a variable-rate loan are dated from the contract date.
  if (form_.State(GadgetRateType) == RateVariable &&
      !IsValidDateText(form_.Text(GadgetContractDate)))
    return StopWith(GadgetContractDate, MsgContractDateInvalid, TitleCheckDates,
                    mb::IconExclamation, true);

  // 12.
  s.PeriodicPayment = AmountOf(form_, GadgetPeriodicPayment);
  s.OddDays = s.ExactDays ? 0 : CountOf(form_, GadgetOddDays);
  s.PeriodicRate = s.ExactDays && basis == Basis365x360 ? s.AnnualRate / 360 * 365 / p
                                                        : s.AnnualRate / p;
  s.InterestOnlyCount = CountOf(form_, GadgetInterestOnlyCount);
  if (OddDaysBeyondPeriod(s.OddDays, p))
    return StopWith(GadgetOddDays, OddDaysBeyondPeriodText(s.OddDays, p), TitleError, mb::IconStop, true);

  // 13. Fixed principal.
  s.FixedPrincipal = false;
  if (IsNotNoItem(form_, GadgetFixedPrincipal)) {
    if (canadian) {
      Show("ALL Canadian Mortgage loans are calculated with 'blended payments' (normal P&I). "
           "\r\n\r\nThe 'Fixed prin pymts?' field will be changed to read 'No.'",
           TitlePleaseNote, mb::IconInformation, true);
      Resume(true);
      program_.SuppressEvents = true;
      form_.SetState(GadgetFixedPrincipal, 0);
      program_.SuppressEvents = false;
    } else {
      s.FixedPrincipal = true;
    }
  }
  // A loan without interest whose payment is the share of the principal that the derivation
  // gives is the loan that derivation made (a saved file keeps the payment, not how it came):
  // it is scheduled the same way, or a reopened variable-rate loan would change its schedule.
  if (!canadian && !s.FixedPrincipal && s.PeriodicRate == 0 && s.PaymentCount != 0 &&
      s.PeriodicPayment > 0 &&
      std::llround(s.PeriodicPayment * 100) ==
          std::llround(CentsHalfUp(s.Principal / TermInPeriods(p)) * 100))
    s.FixedPrincipal = true;
  s.FixedPrincipalAmount = s.FixedPrincipal ? s.PeriodicPayment : 0;
  s.FullPayLast = IsNotNoItem(form_, GadgetFullPayLast);

  // 14. A payment below one period's interest. A fixed-principal payment is
  // principal plus interest, so it always covers the interest.
  if (s.PeriodicPayment > 0 && !s.FixedPrincipal) {
    const bool compounded = canadian && s.AnnualRate > 0;
    const double rate = compounded ? CanadianPeriodicRate(AmountOf(form_, GadgetInterestRate), PaymentsPerYear(p))
                                   : s.PeriodicRate;
    if (PaymentBelowPeriodInterest(s.PeriodicPayment, s.Principal, rate, compounded)) {
      if (Show("Accrued interest due exceeds the payment amount!\r\n\r\nDo you want a 'negative' "
               "amortization?",
               "PERIODIC PAYMENT TOO LOW", QuestionNoDefault, true) == mb::IdNo)
        return Stop(GadgetPeriodicPayment);
      Resume(true);
    }
  }

  // From here on payments and terms are derived into the fields. A
  // calculation that stops gives them back as the user left them, so that a
  // save stores the loan the user entered, not a figure of a schedule that
  // was never built.
  KeepEnteredTexts();

  // 15. Empty term.
  const bool termEmpty = s.PaymentCount == 0;
  if (termEmpty) {
    if (!s.FixedPrincipal)
      return StopWith(IsWeeklyType(p) ? GadgetTermWeeks : GadgetTermYears, MsgTermMissing,
                      TitleError, mb::IconExclamation, false);
    if (s.PeriodicPayment > 0 && !DeriveFixedPrincipalTerm(p)) return 0;
  }
  // A fixed-principal loan without term or payment is settled in steps 20 and 21.
  const bool termSettledLater = termEmpty && s.FixedPrincipal && s.PeriodicPayment == 0;
  if (!termSettledLater && !CheckTermHasPayments(p)) return 0;

  // 16.
  const Date64 firstPayment = TextToDate(form_.Text(GadgetFirstPaymentDate), UserDateMask);
  s.DueDay = Date64Day(firstPayment);

  // 17. Semi-monthly due days.
  if (p == 24) {
    auto& days = s.SemiMonthlyDays;
    if (days[1] == 0 || days[2] == 0) {
      program_.SuppressEvents = true;
      SetSemiMonthlyDays();
      program_.SuppressEvents = false;
    }
    const int day = Date64Day(firstPayment);
    if (day == days[1]) {
      days[3] = 1;
    } else if (day == days[2] || (days[2] == 30 && Date64IsLastDayOfFebruary(firstPayment))) {
      days[3] = 2;
    } else {
      const int pair = days[0] >= 1 && days[0] <= 4 ? days[0] : 0;
      if (Show("1st payment date entered (" + form_.Text(GadgetFirstPaymentDate) +
                   ") does not match either of the payment due dates you selected (" +
                   SemiMonthlyLabels[pair] +
                   ").  Do you want me to correct the 1st payment date?",
               "PAYMENT DATE CONFLICT", Question, false) == mb::IdNo)
        return Stop(GadgetFirstPaymentDate);
      Resume(false);
      if (!CorrectSemiMonthlyDate()) return 0;
    }
  }

  // 18.
  s.WorkDate = TextToDate(form_.Text(GadgetFirstPaymentDate), UserDateMask);
  s.WorkMonth = Date64Month(s.WorkDate);
  // A corrected semi-monthly date moves the due day with it, as typing that date would.
  s.DueDay = Date64Day(s.WorkDate);

  // 19. to 21. The payment.
  if (AmountOf(form_, GadgetPeriodicPayment) == 0) {
    if (IsYesItem(form_, GadgetCalcIfZero)) {
      if (!DerivePayment(p, canadian)) return 0;
    } else {
      if (Show("You entered zero for the Periodic Payment ... ALL accrued interest will be added "
               "to the Principal Balance during the stated loan term.\r\n\r\nIs this what you "
               "really want to do?",
               TitlePleaseConfirm, QuestionNoDefault, false) == mb::IdNo)
        return Stop(GadgetPeriodicPayment);
      Resume(false);
      s.PeriodicPayment = 0;
      s.FixedPrincipalAmount = 0;
      form_.SetState(GadgetFixedPrincipal, 0);
      s.FixedPrincipal = false;
      // No longer a fixed-principal loan: an empty term now leaves nothing to schedule.
      if (!CheckTermHasPayments(p)) return 0;
    }
  }

  // 22.
  s.PaymentEscrow[0] = AmountOf(form_, GadgetInsuranceEscrow) + AmountOf(form_, GadgetTaxEscrow);
  s.PaymentEscrow[1] = AmountOf(form_, GadgetOtherPayment);
  s.InterestFreeCount = CountOf(form_, GadgetInterestFreeCount);
  if (s.InterestFreeCount > 0) s.InterestOnlyCount = 0;

  // 23. Interest-free payments.
  const int payments = NumberOfPayments(p, s.PaymentCount);
  if (s.InterestFreeCount >= payments) {
    if (Show("The number of 'Interest Free' payments (" + WholeNumberText(s.InterestFreeCount) +
                 ") equals or exceeds the number of periodic payments (" +
                 WholeNumberText(payments) +
                 ").\r\n\r\nDo you really want to exclude ALL interest accruals?",
             "NO INTEREST ACCRUAL", QuestionNoDefault, false) == mb::IdNo)
      return Stop(GadgetInterestFreeCount);
    Resume(false);
  }

  // 24. Payoff time.
  if (!s.ExactDays && !ConfirmPayoffTime(p, canadian)) return 0;

  // 25.
  s.PrintPaymentNumbers = form_.State(GadgetPrintNumbers) == 1;
  s.OriginalTerm = payments;

  // 26. Equalized payment. It levels principal and interest; a fixed-principal
  // loan pays its principal share whatever the payment field shows, so an
  // equalized payment there would only be shown and saved, never scheduled.
  if (s.InterestFreeCount > 0 && !s.FixedPrincipal && form_.Enabled(GadgetEqualize) &&
      IsYesItem(form_, GadgetEqualize)) {
    const double equalized = EqualizedPaymentPrompt(s.AnnualRate, s.PaymentCount, canadian);
    if (equalized > 0) {
      s.PeriodicPayment = CentsHalfAway(equalized);
      ShowPayment(s.PeriodicPayment);
    }
  }

  // 27. and 28.
  s.AnnualRate = AmountOf(form_, GadgetInterestRate) / 100;
  if (BuildSchedule() <= 0) return 0;
  // The two fields as this calculation left them: edits of the first payment
  // are measured against them and Reset puts them back.
  KeepScheduleStartTexts();
  return 1;
}

void LoanEngine::ShowTermMonths(int months) {
  const bool whole = months >= 12;
  form_.SetText(GadgetTermYears, FormatNumber(whole ? months / 12 : 0, TermYearsMonthsMask, false));
  form_.SetText(GadgetTermMonths, FormatNumber(whole ? months % 12 : months, TermYearsMonthsMask, false));
}

void LoanEngine::ShowPayment(double payment) {
  // One the field cannot hold stays out of it: the schedule stops on it at its
  // first payment, and the field keeps nothing a save would store.
  if (payment <= LargestAmount) form_.SetText(GadgetPeriodicPayment, MoneyText(payment));
}

void LoanEngine::KeepEnteredTexts() {
  enteredTexts_.clear();
  for (const GadgetId field : {GadgetPeriodicPayment, GadgetTermYears, GadgetTermMonths, GadgetTermWeeks})
    enteredTexts_.emplace_back(field, form_.Text(field));
}

void LoanEngine::PutBackEnteredTexts() {
  const bool suppressed = program_.SuppressEvents;
  program_.SuppressEvents = true;
  for (const auto& [field, text] : enteredTexts_)
    if (form_.Text(field) != text) form_.SetText(field, text);
  program_.SuppressEvents = suppressed;
}

bool LoanEngine::CheckTermHasPayments(int periodsCode) {
  if (NumberOfPayments(periodsCode, state.PaymentCount) >= 1) return true;
  StopWith(IsWeeklyType(periodsCode) ? GadgetTermWeeks : GadgetTermYears, MsgTermMissing,
           TitleError, mb::IconExclamation, false);
  return false;
}
