// Odd days take no more days off the first payment period than it has: a
// schedule is built down to that many, its first interest never below zero,
// and a day more is refused at "Calc Schedule", by frequency.
#include <gtest/gtest.h>

#include <string>

#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "schedule_grid.h"
#include "whole_number.h"

namespace {

struct Period {
  int freq;
  int term;   // months, or weeks for the weekly kinds
  int least;  // the most days the first period can give up, negative
  const char* range;
  bool payoffNote = false;  // an accelerated payment's payoff time is told
};

const Period kPeriods[] = {
    {FreqAnnual, 360, -360, "With Annual payments the odd days must be a number from -360 to 999."},
    {FreqSemiAnnual, 360, -180, "With Semi-Annual payments the odd days must be a number from -180 to 999."},
    {FreqQuarterly, 360, -90, "With Quarterly payments the odd days must be a number from -90 to 999."},
    {FreqMonthly, 360, -30, "With Monthly payments the odd days must be a number from -30 to 999."},
    {FreqSemiMonthly1st16th, 360, -15, "With Semi-Monthly payments the odd days must be a number from -15 to 999."},
    {FreqAnnualCdn, 300, -360, "With Annual payments the odd days must be a number from -360 to 999."},
    {FreqSemiAnnualCdn, 300, -180, "With Semi-Annual payments the odd days must be a number from -180 to 999."},
    {FreqMonthlyCdn, 300, -30, "With Monthly payments the odd days must be a number from -30 to 999."},
    {FreqBiWeeklyCdn, 1300, -14, "With Bi-Weekly payments the odd days must be a number from -14 to 999."},
    {FreqWeeklyCdn, 1300, -7, "With Weekly payments the odd days must be a number from -7 to 999."},
    {FreqAccelBiWeeklyCdn, 1300, -14, "With Bi-Weekly payments the odd days must be a number from -14 to 999.",
     true},
    {FreqAccelWeeklyCdn, 1300, -7, "With Weekly payments the odd days must be a number from -7 to 999.", true},
};

LoanTerms TermsOf(const Period& period, int oddDays) {
  LoanTerms t;
  t.freq = period.freq;
  t.term = period.term;
  t.pmt1[2] = 16;  // a due day of every semi-monthly pair
  t.oddy = oddDays;
  return t;
}

TEST(OddDaysRange, TheFirstPeriodGivesUpNoMoreDaysThanItHas) {
  for (TestLocale locale : {TestLocale::Dot, TestLocale::Comma}) {
    UseLocale(locale);
    for (const Period& period : kPeriods) {
      SCOPED_TRACE(FrequencyItems[period.freq].text);
      {
        LoanForm loan;
        loan.Fill(TermsOf(period, period.least));
        if (period.payoffNote) loan.ui.Answer(mb::IdOk);
        ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
        EXPECT_GE(ValLocale(loan.Row(1)[ColInterest]), 0);
      }
      LoanForm loan;
      loan.Fill(TermsOf(period, period.least - 1));
      loan.form.SetFocus(GadgetLoanName);
      loan.ui.Answer(mb::IdOk);
      EXPECT_EQ(loan.engine.AcceptLoanInput(), 0);
      ASSERT_EQ(loan.ui.Asked().size(), 1u);
      const std::string& text = loan.ui.Asked()[0].text;
      EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), period.range);
      EXPECT_EQ(loan.form.FocusedGadget(), GadgetOddDays);
      EXPECT_EQ(loan.form.Text(GadgetOddDays), WholeNumberText(period.least - 1)) << "kept for correction";
      EXPECT_EQ(loan.Rows(), 0);
    }
  }
}

// Off the 360/360 basis the field takes no part in the schedule.
TEST(OddDaysRange, ExactDaysLeaveTheFieldAlone) {
  UseLocale(TestLocale::Dot);
  LoanForm loan;
  LoanTerms t;
  t.calc = Basis365x365;
  t.oddy = -45;
  loan.Fill(t);
  ASSERT_EQ(loan.engine.AcceptLoanInput(), 1);
  EXPECT_TRUE(loan.ui.Asked().empty());
  EXPECT_EQ(loan.engine.state.OddDays, 0);
}

}  // namespace
