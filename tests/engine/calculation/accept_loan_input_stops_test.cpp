// Every check of AcceptLoanInput that stops the calculation: its message, the
// field it leaves the focus on, that nothing is built, and that the loan form
// holds what the user entered, whatever was derived on the way.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "schedule_limits.h"
#include "number_text.h"

namespace {

struct Stop {
  const char* name;
  std::function<void(LoanTerms&)> terms;
  std::function<void(LoanForm&)> form;  // changes after the terms are filled
  int answer;
  std::string text;
  std::string title;
  int flags;
  GadgetId focus;
  bool lowered;    // the please-wait window is taken out of the topmost layer
  bool activates;  // the main window is activated before the focus moves
};

// Built anew for each test: some texts are in the locale of the test.
std::vector<Stop> Stops() {
  return {
      {"LoanAmountZero", nullptr, [](LoanForm& l) { l.form.SetText(GadgetLoanAmount, ""); },
       mb::IdOk, "Loan Amount MUST contain a value!", "ERROR", 0x10, GadgetLoanAmount, false,
       false},
      {"FirstPaymentMissing", nullptr,
       [](LoanForm& l) { l.form.SetText(GadgetFirstPaymentDate, ""); }, mb::IdOk,
       "Please complete the 'First Payment Due' field.", "Missing date...", 0x30,
       GadgetFirstPaymentDate, false, true},
      {"FirstPaymentNoDate", nullptr,
       [](LoanForm& l) { l.form.SetText(GadgetFirstPaymentDate, "31" + DateSeparator + "31"); },
       mb::IdOk, "Please complete the 'First Payment Due' field.", "Missing date...", 0x30,
       GadgetFirstPaymentDate, false, true},
      {"WeeklyOn360", [](LoanTerms& t) { t.freq = FreqWeekly, t.term = 520; }, nullptr, mb::IdOk,
       "Weekly and Bi-weekly payment schedules REQUIRE that interest be calculated using exact "
       "number of days.  (Enter loan funding date also.)",
       "Conflicting Options...", 0x10, GadgetInterestBasis, false, true},
      {"SemiMonthlyOnExactDays",
       [](LoanTerms& t) { t.freq = FreqSemiMonthly1st16th, t.calc = Basis365x365; }, nullptr,
       mb::IdOk,
       "The Semi-monthly payment schedule REQUIRES that interest be calculated using the 360/360 "
       "interest calculation (Equal 30 day months).",
       "Conflicting Options...", 0x10, GadgetInterestBasis, false, true},
      {"TooManyWeeks",
       [](LoanTerms& t) { t.freq = FreqWeekly, t.calc = Basis365x365, t.term = 2601; }, nullptr,
       mb::IdOk, "Maximum term is 50 years (or 2600 weeks)!", "ERROR", 0x10, GadgetTermWeeks,
       true, true},
      {"OddBiWeeklyTerm",
       [](LoanTerms& t) { t.freq = FreqBiWeekly, t.calc = Basis365x365, t.term = 51; }, nullptr,
       mb::IdOk,
       "The 'Term - in WEEKS' field should be an EVEN number for Bi-weekly payments ...\r\n\r\n"
       "You entered 51 - this should be changed to either 50 or 52.",
       "ERROR", 0x10, GadgetTermWeeks, true, true},
      {"TooManyMonths", [](LoanTerms& t) { t.term = 601; }, nullptr, mb::IdOk,
       "Maximum term is 50 years (or 600 months)!", "ERROR", 0x10, GadgetTermYears, true, true},
      {"FirstPaymentOnContractDate",
       [](LoanTerms& t) { t.calc = Basis365x365, t.pmt1[1] = 1; }, nullptr, mb::IdOk,
       "1st payment date is LESS than 1 day after loan funding date.", "Check Dates Entered...",
       0x30, GadgetFirstPaymentDate, true, true},
      {"ContractDateEmptyOnExactDays", [](LoanTerms& t) { t.calc = Basis365x360; },
       [](LoanForm& l) { l.form.SetText(GadgetContractDate, ""); }, mb::IdOk,
       "1st payment date is LESS than 1 day after loan funding date.", "Check Dates Entered...",
       0x30, GadgetFirstPaymentDate, true, true},
      {"ContractDateInvalidOnExactDays", [](LoanTerms& t) { t.calc = Basis365x365; },
       [](LoanForm& l) { l.form.SetText(GadgetContractDate, "13" + DateSeparator + "45"); },
       mb::IdOk, "The 'Contract date' is not a valid date.\r\n\r\nPlease correct it.",
       "Check Dates Entered...", 0x30, GadgetContractDate, true, true},
      {"ContractDateMissingOnVariableRate", [](LoanTerms& t) { t.fixvar = RateVariable; },
       [](LoanForm& l) { l.form.SetText(GadgetContractDate, ""); }, mb::IdOk,
       "The 'Contract date' is not a valid date.\r\n\r\nPlease correct it.",
       "Check Dates Entered...", 0x30, GadgetContractDate, true, true},
      {"OddDaysBeyondTheFirstPeriod", [](LoanTerms& t) { t.oddy = -45; }, nullptr, mb::IdOk,
       "The 'Odd days/1st pmt' entry (-45) takes more days off the first payment period than its 30 days, which "
       "would leave the first payment's interest below zero.\r\n\r\nWith Monthly payments the odd days must be a "
       "number from -30 to 999.",
       "ERROR", 0x10, GadgetOddDays, true, true},
      {"PaymentBelowInterest", [](LoanTerms& t) { t.ppmt = 40000; }, nullptr, mb::IdNo,
       "Accrued interest due exceeds the payment amount!\r\n\r\nDo you want a 'negative' "
       "amortization?",
       "PERIODIC PAYMENT TOO LOW", 0x124, GadgetPeriodicPayment, true, true},
      // 100,000.80 at 6 % accrues 500.004 a month: 500.00 falls short by less
      // than half a cent and would never pay the loan down.
      {"PaymentBelowInterestByLessThanHalfACent",
       [](LoanTerms& t) { t.prin = 10000080, t.ppmt = 50000; }, nullptr, mb::IdNo,
       "Accrued interest due exceeds the payment amount!\r\n\r\nDo you want a 'negative' "
       "amortization?",
       "PERIODIC PAYMENT TOO LOW", 0x124, GadgetPeriodicPayment, true, true},
      {"PaymentBelowCanadianInterest",
       [](LoanTerms& t) { t.freq = FreqMonthlyCdn, t.term = 300, t.ppmt = 49385; }, nullptr,
       mb::IdNo,
       "Accrued interest due exceeds the payment amount!\r\n\r\nDo you want a 'negative' "
       "amortization?",
       "PERIODIC PAYMENT TOO LOW", 0x124, GadgetPeriodicPayment, true, true},
      {"TermEmpty", [](LoanTerms& t) { t.term = 0; }, nullptr, mb::IdOk,
       "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'", "ERROR", 0x30,
       GadgetTermYears, false, true},
      {"WeeksEmpty", [](LoanTerms& t) { t.freq = FreqWeekly, t.calc = Basis365x365, t.term = 0; },
       nullptr, mb::IdOk,
       "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'", "ERROR", 0x30,
       GadgetTermWeeks, false, true},
      {"FixedPrincipalTermTooLong",
       [](LoanTerms& t) { t.term = 0, t.fixd = 1, t.ppmt = 10000; }, nullptr, mb::IdOk,
       "Maximum term is 50 years (or 600 months)!", "ERROR", 0x10, GadgetTermYears, true, true},
      {"FixedPrincipalWeeksTooLong",
       [](LoanTerms& t) {
         t.freq = FreqWeekly, t.calc = Basis365x365, t.term = 0, t.fixd = 1, t.ppmt = 3000;
       },
       nullptr, mb::IdOk, "Maximum term is 50 years (or 2600 weeks)!", "ERROR", 0x10,
       GadgetTermWeeks, true, true},
      {"SemiMonthlyDateConflict",
       [](LoanTerms& t) { t.freq = FreqSemiMonthly1st16th, t.pmt1[2] = 3; }, nullptr, mb::IdNo,
       "1st payment date entered (" + DateText(2024, 2, 3) +
           ") does not match either of the payment due dates you selected (1st & 16th).  Do you "
           "want me to correct the 1st payment date?",
       "PAYMENT DATE CONFLICT", 0x24, GadgetFirstPaymentDate, false, true},
      {"SemiMonthlyCorrectionWithoutContractDate",
       [](LoanTerms& t) { t.freq = FreqSemiMonthly1st16th, t.pmt1[2] = 3; },
       [](LoanForm& l) {
         l.form.SetText(GadgetContractDate, "");
         l.ui.Answer(mb::IdYes);
       },
       mb::IdOk, "The 'Contract date' is not a valid date.\r\n\r\nPlease correct it.",
       "Check Dates Entered...", 0x30, GadgetContractDate, false, true},
      // The next due day of the pair lies in a year no date can hold.
      {"SemiMonthlyCorrectionPastTheLastDate",
       [](LoanTerms& t) {
         t.freq = FreqSemiMonthly1st16th, t.term = 12;
         t.lndt[0] = t.pmt1[0] = 9999, t.lndt[1] = t.pmt1[1] = 12, t.lndt[2] = 20, t.pmt1[2] = 22;
       },
       [](LoanForm& l) { l.ui.Answer(mb::IdYes); }, mb::IdOk,
       "The due date of payment 1 falls after " + DateText(9999, 12, 31) +
           ", the last date the program can hold.\r\n\r\nPlease check the dates entered.",
       "Check Dates Entered...", 0x30, GadgetFirstPaymentDate, false, true},
      {"FixedPrincipalWithoutTermOrPayment", [](LoanTerms& t) { t.term = 0, t.fixd = 1; },
       nullptr, mb::IdOk, "Either Term OR Periodic Payment\r\n          MUST contain a value!",
       "ERROR", 0x30, GadgetPeriodicPayment, false, true},
      {"ZeroPaymentRefused", [](LoanTerms& t) { t.clcpmt = 0; }, nullptr, mb::IdNo,
       "You entered zero for the Periodic Payment ... ALL accrued interest will be added to the "
       "Principal Balance during the stated loan term.\r\n\r\nIs this what you really want to "
       "do?",
       "Please confirm...", 0x124, GadgetPeriodicPayment, false, true},
      {"AllPaymentsInterestFree", [](LoanTerms& t) { t.term = 12, t.noint = 12; }, nullptr,
       mb::IdNo,
       "The number of 'Interest Free' payments (12) equals or exceeds the number of periodic "
       "payments (12).\r\n\r\nDo you really want to exclude ALL interest accruals?",
       "NO INTEREST ACCRUAL", 0x124, GadgetInterestFreeCount, false, true},
      {"EarlyPayoffRefused", [](LoanTerms& t) { t.ppmt = 80000; }, nullptr, mb::IdNo,
       "Loan will pay out in 197 months (instead of 360) using a monthly payment of " +
           FormatCurrencyLocale("800.00") + "\r\n\r\nIs this what you really wanted?",
       "Please confirm...", 0x24, GadgetPeriodicPayment, false, true},
      // A term too short for one payment is refused like an empty one.
      {"TwoMonthsQuarterly", [](LoanTerms& t) { t.freq = FreqQuarterly, t.term = 2; }, nullptr,
       mb::IdOk, "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'",
       "ERROR", 0x30, GadgetTermYears, false, true},
      {"SixMonthsAnnualCanadian", [](LoanTerms& t) { t.freq = FreqAnnualCdn, t.term = 6; },
       nullptr, mb::IdOk,
       "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'", "ERROR", 0x30,
       GadgetTermYears, false, true},
      {"FixedPrincipalTermOfNoPayment",
       [](LoanTerms& t) { t.freq = FreqQuarterly, t.term = 0, t.fixd = 1, t.ppmt = 40000000; },
       nullptr, mb::IdOk,
       "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'", "ERROR", 0x30,
       GadgetTermYears, false, true},
      // Stops after a payment or a term was derived into its fields.
      {"EqualizedPaymentBeyondTheLargestAmount",
       [](LoanTerms& t) { t.freq = FreqAnnual, t.prin = 50000000000, t.lnrt = 999999, t.term = 120, t.noint = 3, t.eqpmt = 1; },
       [](LoanForm& l) { l.ui.Answer(mb::IdYes); }, mb::IdOk, AmountsBeyondRangeText(1), "ERROR", 0x10,
       GadgetPeriodicPayment, true, true},
      {"DerivedPaymentWhoseEqualizedScheduleGrowsBeyondTheLargestAmount",
       [](LoanTerms& t) { t.prin = 99999999999, t.lnrt = 550000, t.term = 480, t.noint = 197, t.eqpmt = 1; },
       [](LoanForm& l) { l.ui.Answer(mb::IdYes); }, mb::IdOk, AmountsBeyondRangeText(1), "ERROR", 0x10,
       GadgetPeriodicPayment, true, true},
      {"DerivedPaymentWithDueDatesPastTheLastDate",
       [](LoanTerms& t) { t.lndt[0] = t.pmt1[0] = 9999, t.lndt[1] = 6, t.pmt1[1] = 7; }, nullptr, mb::IdOk,
       DatesBeyondRangeText(7), "Check Dates Entered...", 0x30, GadgetFirstPaymentDate, true, true},
      {"DerivedTermThenSemiMonthlyDateConflict",
       [](LoanTerms& t) { t.freq = FreqSemiMonthly1st16th, t.term = 0, t.fixd = 1, t.ppmt = 50000, t.pmt1[2] = 3; },
       nullptr, mb::IdNo,
       "1st payment date entered (" + DateText(2024, 2, 3) +
           ") does not match either of the payment due dates you selected (1st & 16th).  Do you "
           "want me to correct the 1st payment date?",
       "PAYMENT DATE CONFLICT", 0x24, GadgetFirstPaymentDate, false, true},
      {"DerivedWeeksThenAllPaymentsInterestFree",
       [](LoanTerms& t) {
         t.freq = FreqWeekly, t.calc = Basis365x365, t.term = 0, t.fixd = 1, t.ppmt = 100000, t.noint = 500;
       },
       nullptr, mb::IdNo,
       "The number of 'Interest Free' payments (500) equals or exceeds the number of periodic "
       "payments (100).\r\n\r\nDo you really want to exclude ALL interest accruals?",
       "NO INTEREST ACCRUAL", 0x124, GadgetInterestFreeCount, false, true},
  };
}

// The texts and choices of the loan form's fields.
std::vector<std::pair<std::string, int>> LoanFields(const MemoryForm& form) {
  std::vector<std::pair<std::string, int>> fields;
  for (int id = GadgetLoanName; id <= GadgetExtend; ++id)
    fields.emplace_back(form.Text(static_cast<GadgetId>(id)), form.State(static_cast<GadgetId>(id)));
  return fields;
}

class AcceptLoanInputStops : public testing::TestWithParam<std::tuple<TestLocale, size_t>> {};

TEST_P(AcceptLoanInputStops, StopsWithItsMessageAndBuildsNothing) {
  UseLocale(std::get<0>(GetParam()));
  const Stop stop = Stops()[std::get<1>(GetParam())];
  LoanForm loan;
  LoanTerms terms;
  if (stop.terms) stop.terms(terms);
  loan.Fill(terms);
  loan.form.SetFocus(GadgetLoanName);
  if (stop.form) stop.form(loan);
  loan.ui.ShowPleaseWait();
  const size_t before = loan.ui.Asked().size() + loan.ui.AnswersLeft();
  loan.ui.Answer(stop.answer);
  const auto entered = LoanFields(loan.form);

  EXPECT_EQ(loan.engine.AcceptLoanInput(), 0);

  EXPECT_EQ(LoanFields(loan.form), entered);
  ASSERT_EQ(loan.ui.Asked().size(), before + 1);
  const auto& box = loan.ui.Asked().back();
  EXPECT_EQ(box.text, stop.text);
  EXPECT_EQ(box.title, stop.title);
  EXPECT_EQ(box.flags, stop.flags);
  EXPECT_EQ(box.pleaseWaitOnTop, !stop.lowered);
  EXPECT_EQ(loan.form.FocusedGadget(), stop.focus);
  EXPECT_EQ(loan.ui.Activations(), stop.activates ? 1 : 0);
  EXPECT_FALSE(loan.program.IgnoreLostFocus);
  EXPECT_EQ(loan.Rows(), 0);
  EXPECT_EQ(loan.engine.state.ScheduleGrid.HighestRow(), 0);
  EXPECT_EQ(loan.engine.state.ScheduleGrid[0][ColDate], "");
}

std::string StopName(const testing::TestParamInfo<std::tuple<TestLocale, size_t>>& info) {
  return std::string(Stops()[std::get<1>(info.param)].name) +
         (std::get<0>(info.param) == TestLocale::Dot ? "_Dot" : "_Comma");
}

INSTANTIATE_TEST_SUITE_P(EveryStop, AcceptLoanInputStops,
                         testing::Combine(testing::Values(TestLocale::Dot, TestLocale::Comma),
                                          testing::Range<size_t>(0, Stops().size())),
                         StopName);

}  // namespace
