// The loan calculator's checks, messages and focus targets, and the answers
// that end or continue a calculation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculator_bench.h"
#include "ids.h"
#include "loan_calculator.h"
#include "loan_calculator_solve.h"
#include "message_box_codes.h"

namespace {

using namespace calc_kind;

TEST(CalculatorPaymentCount, MonthsPerPaymentAsARealNumberHalvesToEven) {
  struct Case {
    int code, years, months, weeks, payments;
  };
  const Case cases[] = {
      {1, 1, 6, 0, 2},    // 1.5 payments
      {1, 2, 6, 0, 2},    // 2.5 payments
      {2, 0, 9, 0, 2},    // 1.5
      {2, 0, 3, 0, 0},    // 0.5
      {24, 1, 0, 0, 24},  // semi-monthly: two a month
      {4, 1, 0, 0, 4},
      {12, 30, 0, 0, 360},
      {26, 0, 0, 25, 25},  // weekly-type: the weeks as entered
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " term " << c.years << "/" << c.months);
    CalculatorTerms terms;
    terms.code = c.code;
    terms.years = c.years;
    terms.months = c.months;
    terms.weeks = c.weeks;
    EXPECT_EQ(CalculatorPaymentCount(terms), c.payments);
  }
}

TEST(LoanCalculator, AllFourGivenRecalculatesThePayment) {
  CalculatorBench calc;
  calc.Enter("100,000.00", "6.0000", "500.00", "30", "0", "0");
  calc.Calculate();
  EXPECT_EQ(calc.form.Text(GadgetCalcPayment), "599.55");
  EXPECT_TRUE(calc.ui.Asked().empty());
}

TEST(LoanCalculator, TrailingPercentSignIsDropped) {
  CalculatorBench calc;
  calc.Enter("100,000.00", " 6.5% ", "0.00", "30", "0", "0");
  calc.Calculate();
  EXPECT_EQ(calc.form.Text(GadgetCalcRate), "6.5000");
  EXPECT_EQ(calc.form.Text(GadgetCalcPayment), "632.07");
}

// A calculation that ends on a message: its title, text and focus, and fields
// left as they were.
struct Refusal {
  const char* name;
  CalcKind kind;
  const char* amount;
  const char* rate;
  const char* payment;
  const char* years;
  const char* months;
  const char* weeks;
  const char* title;
  const char* text;
  int flags;
  GadgetId focus;
};

const Refusal kRefusals[] = {
    {"amount and payment 0", Monthly, "0.00", "6.0000", "0.00", "30", "0", "0", "Error in input",
     "Only one field can contain a zero value...\r\nplease make the necessary correction and try again.",
     mb::IconInformation, GadgetCalcAmount},
    {"rate and term 0", Monthly, "100,000.00", "0.0000", "599.55", "0", "0", "0", "Error in input...",
     "Only one field can contain a zero value...\r\nplease make the necessary correction and try again.",
     mb::IconInformation, GadgetCalcYears},
    {"rate and weeks 0", Weekly, "100,000.00", "0.0000", "599.55", "0", "0", "0", "Error in input...",
     "Only one field can contain a zero value...\r\nplease make the necessary correction and try again.",
     mb::IconInformation, GadgetCalcWeeks},
    {"601 months", Monthly, "100,000.00", "6.0000", "0.00", "50", "1", "0", "ERROR",
     "Maximum term is 50 years (or 600 months)!", mb::IconStop, GadgetCalcYears},
    {"2601 weeks", Weekly, "100,000.00", "6.0000", "0.00", "0", "0", "2601", "ERROR",
     "Maximum term is 50 years (or 2600 weeks)!", mb::IconStop, GadgetCalcWeeks},
    {"odd bi-weekly weeks", BiWeekly, "100,000.00", "6.0000", "0.00", "0", "0", "25", "ERROR",
     "The Loan Term (in weeks) should be evenly divisible by 2 for Bi-Weekly amortizations.", mb::IconStop,
     GadgetCalcWeeks},
    {"payment below the interest", Monthly, "100,000.00", "6.0000", "400.00", "0", "0", "0",
     "Unable To proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate your "
     "Payment must be at least 501.00)",
     mb::IconInformation, GadgetCalcAmount},
    {"Canadian payment below the interest", MonthlyCdn, "100,000.00", "6.0000", "400.00", "0", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate your "
     "Payment must be at least 494.86)",
     mb::IconInformation, GadgetCalcAmount},
    // Mended: payments that add up to less than the amount have no positive rate.
    {"no positive rate", Monthly, "100,000.00", "0.0000", "200.00", "30", "0", "0", "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The payments must add up to "
     "more than the Loan Amount for an interest rate to be found.)",
     mb::IconInformation, GadgetCalcAmount},
    {"no positive Canadian rate", MonthlyCdn, "100,000.00", "0.0000", "200.00", "30", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The payments must add up to "
     "more than the Loan Amount for an interest rate to be found.)",
     mb::IconInformation, GadgetCalcAmount},
    // Mended: a payment of exactly one period's interest never pays the loan
    // down; the test of it missed by the rounding of 1 + i and solved 526 years.
    {"payment equal to the interest", Monthly, "100,000.00", "6.0000", "500.00", "0", "0", "0",
     "Unable To proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate your "
     "Payment must be at least 501.00)",
     mb::IconInformation, GadgetCalcAmount},
    {"ten million's payment equal to the interest", Monthly, "10,000,000.00", "6.0000", "50,000.00", "0", "0",
     "0", "Unable To proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate your "
     "Payment must be at least 50,001.00)",
     mb::IconInformation, GadgetCalcAmount},
    // Mended: a term beyond the longest a loan may have is never shown (a
    // payment a cent above the interest would take 180 years; 1,166 years
    // were cut to their last three digits).
    {"term beyond 50 years", Monthly, "100,000.00", "6.0000", "500.01", "0", "0", "0", "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate and "
     "Payment the Loan Term would be longer than the maximum of 50 years.)",
     mb::IconInformation, GadgetCalcAmount},
    {"term wider than its fields", Monthly, "1,000,000.00", "1.0000", "833.34", "0", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate and "
     "Payment the Loan Term would be longer than the maximum of 50 years.)",
     mb::IconInformation, GadgetCalcAmount},
    {"weekly term beyond 50 years", Weekly, "100,000.00", "5.2000", "100.01", "0", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate and "
     "Payment the Loan Term would be longer than the maximum of 50 years.)",
     mb::IconInformation, GadgetCalcAmount},
    {"Canadian term beyond 50 years", MonthlyCdn, "100,000.00", "6.0000", "495.00", "0", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate and "
     "Payment the Loan Term would be longer than the maximum of 50 years.)",
     mb::IconInformation, GadgetCalcAmount},
    // Mended: a result wider than its field is refused, never written with its
    // leading digits cut, and the message names the field.
    {"amount wider than its field", Monthly, "0.00", "0.0100", "999,999,999.00", "50", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Loan Amount is "
     "larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    {"amount from 99,999,999.99 at 1 % over 50 years", Monthly, "0.00", "1.0000", "99,999,999.99", "50", "0",
     "0", "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Loan Amount is "
     "larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    {"payment wider than its field", Quarterly, "999,999,999.99", "25.0000", "0.00", "0", "3", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Periodic Payment "
     "is larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    {"rate wider than its field", Monthly, "1,000.00", "0.0000", "999,999.00", "1", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Annual Interest "
     "Rate is larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    {"Canadian amount wider than its field", MonthlyCdn, "0.00", "0.0100", "999,999,999.00", "50", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Loan Amount is "
     "larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    {"Canadian payment wider than its field", AnnualCdn, "999,999,999.99", "25.0000", "0.00", "1", "0", "0",
     "Unable to proceed...",
     "Your current input prevents me from completing the calculation.\r\n\r\n(The calculated Periodic Payment "
     "is larger than its field can hold.)",
     mb::IconInformation, GadgetCalcAmount},
    // Mended: half a year on annual payments is no payment at all.
    {"term shorter than a payment", AnnualCdn, "0.00", "6.0000", "500.00", "0", "6", "0", "ERROR",
     "The Loan Term is shorter than one payment period.\r\n\r\nPlease enter a longer term or choose a more "
     "frequent payment.",
     mb::IconStop, GadgetCalcYears},
};

TEST(LoanCalculator, RefusalsNameTheProblemAndLeaveTheFields) {
  for (const Refusal& r : kRefusals) {
    SCOPED_TRACE(r.name);
    CalculatorBench calc;
    calc.Choose(r.kind, 0);
    if (calc.form.Enabled(GadgetCalcWeeks)) ChooseCalculatorBasis(calc.form, 1);
    calc.Enter(r.amount, r.rate, r.payment, r.years, r.months, r.weeks);
    calc.ui.Answer(mb::IdOk);
    calc.Calculate();
    if (calc.ui.Asked().empty()) {
      ADD_FAILURE() << "calculated without a message: " << calc.form.Text(GadgetCalcAmount) << " "
                    << calc.Term() << " " << calc.form.Text(GadgetCalcPayment);
      continue;
    }
    const auto& box = calc.ui.Asked().back();
    EXPECT_EQ(box.title, r.title);
    EXPECT_EQ(box.text, r.text);
    EXPECT_EQ(mb::IconOf(box.flags), r.flags);
    EXPECT_EQ(calc.form.FocusedGadget(), r.focus);
    EXPECT_EQ(calc.form.Text(GadgetCalcAmount), r.amount);
    EXPECT_EQ(calc.form.Text(GadgetCalcRate), r.rate);
    EXPECT_EQ(calc.form.Text(GadgetCalcPayment), r.payment);
  }
}

TEST(LoanCalculator, NothingToCalculateWithBeepsAndSaysSo) {
  CalculatorBench calc;
  calc.Enter("-100,000.00", "6.0000", "500.00", "30", "0", "0");
  calc.ui.Answer(mb::IdOk);
  calc.Calculate();
  ASSERT_EQ(calc.ui.Asked().size(), 1u);
  EXPECT_EQ(calc.ui.Asked()[0].title, "Invalid input...");
  EXPECT_EQ(calc.ui.Asked()[0].text,
            "You MUST enter values before calculating ... only one field can have a 0 (zero) value.");
  EXPECT_EQ(calc.ui.Beeps(), 1);
  EXPECT_EQ(calc.form.FocusedGadget(), GadgetCalcAmount);
  EXPECT_EQ(calc.form.Text(GadgetCalcPayment), "500.00");
}

TEST(LoanCalculator, TermLimitsPassAtTheirEdges) {
  struct Case {
    CalcKind kind;
    const char* years;
    const char* weeks;
    const char* payment;
  };
  const Case cases[] = {{Monthly, "50", "0", "526.57"}, {Weekly, "0", "2600", "121.16"}};
  for (const Case& c : cases) {
    CalculatorBench calc;
    calc.Choose(c.kind, 1);
    calc.Enter("100,000.00", "6.0000", "0.00", c.years, "0", c.weeks);
    calc.Calculate();
    EXPECT_TRUE(calc.ui.Asked().empty());
    EXPECT_EQ(calc.form.Text(GadgetCalcPayment), c.payment);
  }
}

// A term solved for right at the limit is shown; one a payment more is not:
// 100,000.00 at 6 % paid 526.50 a month takes exactly 600 months, 526.49 601,
// and paid 121.45 a week on 365/365 2,600 weeks, 121.44 more than that.
TEST(LoanCalculator, SolvedTermsStopAtTheirLimits) {
  struct Case {
    CalcKind kind;
    const char* payment;
    const char* term;  // "" when refused
  };
  const Case cases[] = {{Monthly, "526.50", "50/0"}, {Monthly, "526.49", ""},
                        {Weekly, "121.45", "2600"}, {Weekly, "121.44", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payment);
    CalculatorBench calc;
    calc.Choose(c.kind, 1);
    calc.Enter("100,000.00", "6.0000", c.payment, "0", "0", "0");
    calc.ui.Answer(mb::IdOk);
    calc.Calculate();
    if (*c.term) {
      EXPECT_TRUE(calc.ui.Asked().empty());
      EXPECT_EQ(calc.Term(), c.term);
    } else {
      ASSERT_EQ(calc.ui.Asked().size(), 1u);
      EXPECT_EQ(calc.ui.Asked()[0].text,
                "Your current input prevents me from completing the calculation.\r\n\r\n(At the existing Rate and "
                "Payment the Loan Term would be longer than the maximum of 50 years.)");
      EXPECT_EQ(calc.Term(), calc.form.Enabled(GadgetCalcWeeks) ? "0" : "0/0");
    }
  }
}

TEST(LoanCalculator, ZeroWeeksOfABiWeeklyLoanAreSolved) {
  CalculatorBench calc;
  calc.Choose(BiWeekly, 2);
  calc.Enter("100,000.00", "6.0000", "279.06", "0", "0", "0");
  calc.Calculate();
  EXPECT_EQ(calc.form.Text(GadgetCalcWeeks), "1560");
}

TEST(LoanCalculator, SemiMonthlyTermOf25PaymentsShowsAYearAndAMonth) {
  CalculatorBench calc;
  calc.Choose(SemiMonthly, 0);
  calc.Enter("10,000.00", "6.0000", "412.50", "0", "0", "0");
  calc.Calculate();
  EXPECT_EQ(calc.Term(), "1/1");
}

TEST(LoanCalculator, KeepingAConflictingBasisReturnsToTheFrequencyList) {
  CalculatorBench calc;
  calc.Choose(Weekly, 0);
  calc.session.CurrentTab = 0;  // reached through Copy Values from the toolbar
  calc.Enter("100,000.00", "6.0000", "0.00", "0", "0", "1560");
  calc.ui.Answer(mb::IdNo);
  calc.Calculate();
  ASSERT_EQ(calc.ui.Asked().size(), 1u);
  EXPECT_EQ(calc.ui.Asked()[0].text,
            "Bi-weekly and Weekly payment schedules REQUIRE that interest be calculated using exact number of "
            "days.\r\n\r\nDo you want to reset the calculation method to 'Exact Days' now?");
  EXPECT_EQ(calc.ui.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
  EXPECT_EQ(calc.tabsShown, std::vector<int>{2});
  EXPECT_EQ(calc.form.FocusedGadget(), GadgetCalcFrequency);
  EXPECT_FALSE(calc.program.IgnoreLostFocus);
  EXPECT_EQ(CalculatorBasis(calc.form), 0);
  EXPECT_EQ(calc.form.Text(GadgetCalcPayment), "0.00");
}

TEST(LoanCalculator, BasisRulesOfTheFrequencies) {
  struct Case {
    const char* name;
    CalcKind kind;
    int basis;
    const char* question;  // "" when none
    int basisAfter;
    const char* label;
  };
  const Case cases[] = {
      {"weekly on 365/360 passes", Weekly, 2, "", 2, "Nominal Interest Rate:"},
      {"semi-monthly on 365/365", SemiMonthly, 1,
       "Semi-monthly payment schedules REQUIRE that interest be calculated using 360/360 interest calculations "
       "(equal 30 day months).\r\n\r\nDo you want to reset the calculation method to 'Equal 30 Day Months' now?",
       0, "Annual Interest Rate:"},
      {"semi-monthly on 365/360", SemiMonthly, 2, "Semi-monthly", 0, "Annual Interest Rate:"},
      {"Canadian on 365/365", MonthlyCdn, 1,
       "ALL Canadian Mortgage loans are computed using 360/360 interest calculations (equal 30 day "
       "months).\r\n\r\nThe interest accrual option will be changed to an 'Equal 30 Day Months' basis.",
       0, "Annual Interest Rate:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalculatorBench calc;
    calc.Choose(c.kind, c.basis);
    calc.Enter("100,000.00", "6.0000", "0.00", "30", "0", "1560");
    calc.ui.Answer(c.kind.canadian ? mb::IdOk : mb::IdYes);
    calc.Calculate();
    const std::string question = c.question;
    if (question.empty()) {
      EXPECT_TRUE(calc.ui.Asked().empty());
    } else {
      ASSERT_EQ(calc.ui.Asked().size(), 1u);
      EXPECT_EQ(calc.ui.Asked()[0].text.substr(0, question.size()), question);
    }
    EXPECT_EQ(CalculatorBasis(calc.form), c.basisAfter);
    EXPECT_EQ(calc.form.Text(GadgetCalcRateLabel), c.label);
    EXPECT_NE(calc.form.Text(GadgetCalcPayment), "0.00");
  }
}

TEST(LoanCalculator, DecliningTheAcceleratedNoticeWritesNothing) {
  struct Case {
    const char* rate;
    const char* weeks;
    const char* opening;
    GadgetId focus;
  };
  const Case cases[] = {
      {"0.0000", "1300", "A Rate calculation for an 'Accelerated' payment loan will be accurate ONLY",
       GadgetCalcRate},
      {"6.0000", "0", "A Term calculation for an 'Accelerated' payment loan will return the eventual",
       GadgetCalcWeeks},
  };
  for (const Case& c : cases) {
    CalculatorBench calc;
    calc.Choose(AccelBiWeeklyCdn, 0);
    calc.Enter("100,000.00", c.rate, "319.90", "0", "0", c.weeks);
    calc.ui.Answer(mb::IdNo);
    calc.Calculate();
    ASSERT_EQ(calc.ui.Asked().size(), 1u);
    EXPECT_EQ(calc.ui.Asked()[0].title, "Important notice...");
    EXPECT_EQ(calc.ui.Asked()[0].text.rfind(c.opening, 0), 0u);
    EXPECT_EQ(calc.form.FocusedGadget(), c.focus);
    EXPECT_EQ(calc.form.Text(GadgetCalcRate), c.rate);
    EXPECT_EQ(calc.form.Text(GadgetCalcWeeks), c.weeks);
  }
}

TEST(LoanCalculator, CanadianSolveWritesOnlyTheSolvedField) {
  CalculatorBench calc;
  calc.Choose(MonthlyCdn, 0);
  calc.Enter("100000", "6", "0", "25", "0", "0");
  calc.Calculate();
  EXPECT_EQ(calc.form.Text(GadgetCalcPayment), "639.81");
  EXPECT_EQ(calc.form.Text(GadgetCalcAmount), "100000");
  EXPECT_EQ(calc.form.Text(GadgetCalcRate), "6");
}

}  // namespace

