// Re-accruing one row after its date, rate, payment or principal was edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "canadian_solver.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "schedule_edit.h"
#include "schedule_edit_fixture.h"

namespace {

class RecalcRowInterest_ : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
  double Round(double x) { return CentsHalfAway(x); }
  EditBench b;
};

// 360/360: whole months at a twelfth of the rate, the days left at 1/360.
TEST_F(RecalcRowInterest_, MovedDateAccruesMonthsAndDays) {
  struct Case {
    const char* name;
    int freq;
    std::array<int, 3> first;
    std::array<int, 3> moved;  // the new date of row 5
    int months, days;
  } cases[] = {
      {"monthly, 1st to 16th", FreqMonthly, {2024, 2, 1}, {2024, 7, 16}, 1, 15},
      {"quarterly, two weeks later", FreqQuarterly, {2024, 4, 1}, {2025, 7, 15}, 3, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBench b;
    LoanTerms t;
    t.freq = c.freq;
    std::copy(c.first.begin(), c.first.end(), t.pmt1);
    b.Calculate(t);
    const double before = b.Cell(4, ColBalance);
    b.EditCell(5, 1, DateText(c.moved[0], c.moved[1], c.moved[2]), false);
    const double interest =
        Round(c.months * (before * 0.06 / 12) + before * (0.06 / 360) * c.days);
    EXPECT_EQ(b.Grid()[5][ColInterest], StandardText(interest));
    EXPECT_EQ(b.Grid()[5][ColBalance],
              StandardText(before - (b.Cell(5, ColPayment) - interest)));
    EXPECT_EQ(b.Grid()[5][ColStatus], "1,16711680");
    ExpectListMirrorsGrid(b);
  }
}

// The first payment at a new rate: one month's interest plus the odd days'.
// The payment no longer covers it; Yes makes it the interest plus escrows.
TEST_F(RecalcRowInterest_, FirstRowRateAboveThePaymentAsksToRaiseIt) {
  LoanTerms t;
  t.oddy = 15;
  t.insesc = 10000;
  t.othesc = 2500;
  b.Calculate(t);
  b.ui.Answer(mb::IdYes);
  b.EditCell(0, 2, "9", false);

  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].text,
            "The current scheduled payment for 2/1/2024 (599.55) is LESS than the interest "
            "accrual (1,125.00) for the change you just made... \r\n\r\nDo you want me to adjust "
            "the payment amount to cover the accrued interest?");
  EXPECT_EQ(b.ui.Asked()[0].flags, 0x24);
  ExpectRow(b, 1, "2024-02-01", "1,250.00", "1,125.00", "0.00", "100,000.00");
  EXPECT_EQ(b.Grid()[0][ColRate], "9.0000");
}

// An inserted payment that paid no interest keeps showing none: what it
// accrues at its new rate is carried to the next row.
TEST_F(RecalcRowInterest_, RowShowingNoInterestCarriesIt) {
  b.Calculate(LoanTerms{});
  const double before = b.Cell(4, ColBalance);
  // As the insert window records it: half a month at 6 % left unpaid.
  b.Insert(5, {DateText(2024, 6, 16), "6.0000", "0.00", "0.00", "0.00", "0.00", "0.00",
               StandardText(before), StandardText(Round(before * 0.06 / 360 * 15))});
  b.EditCell(5, 2, "6.5", false);
  const double accrued = Round(before * (0.065 / 360) * 15);
  EXPECT_EQ(b.Grid()[5][ColInterest], "0.00");
  EXPECT_EQ(b.Grid()[5][ColNoIntPaid], StandardText(accrued));
  EXPECT_EQ(b.Grid()[5][ColStatus], "8,255");
  // The next row pays it: half a month of its own plus the carried amount.
  EXPECT_EQ(b.Grid()[6][ColInterest], StandardText(Round(before * 0.06 / 360 * 15) + accrued));
  ExpectListMirrorsGrid(b);
}

// A payment inserted before the first scheduled one keeps the amount the user
// gave it when its rate or date is edited: only its interest and principal
// follow the edit. With fixed principal payments its principal is its own too.
TEST_F(RecalcRowInterest_, PaymentInsertedBeforeTheFirstKeepsItsAmount) {
  struct Case {
    const char* name;
    int fixd;
    int listColumn;
    std::string value;
    const char* interest;  // 15 days at 6.5 %, or 16 days at 6 %, on 100,000.00
  } cases[] = {
      {"rate", 0, 2, "6.5", "270.83"},
      {"date", 0, 1, DateText(2024, 1, 17), "266.67"},
      {"rate, fixed principal", 1, 2, "6.5", "270.83"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EditBench b;
    LoanTerms t;
    t.fixd = c.fixd;
    if (c.fixd) {
      t.ppmt = 50000;
      b.ui.Answer(mb::IdYes);  // the shorter term of 500.00 a month
    }
    b.Calculate(t);
    const size_t asked = b.ui.Asked().size();
    b.Insert(0, {DateText(2024, 1, 16), "6.0000", "300.00", "250.00", "50.00", "0.00", "0.00",
                 "99,950.00"});
    b.EditCell(0, c.listColumn, c.value, false);
    const double interest = b.Cell(0, ColInterest);
    EXPECT_EQ(b.Grid()[0][ColInterest], c.interest);
    if (c.fixd) {
      EXPECT_EQ(b.Grid()[0][ColPrincipal], "50.00");
      EXPECT_EQ(b.Grid()[0][ColPayment], StandardText(50 + interest));
    } else {
      EXPECT_EQ(b.Grid()[0][ColPayment], "300.00");
      EXPECT_EQ(b.Grid()[0][ColPrincipal], StandardText(300 - interest));
    }
    EXPECT_EQ(b.Grid()[0][ColBalance], StandardText(100000 - b.Cell(0, ColPrincipal)));
    EXPECT_EQ(b.ui.Asked().size(), asked);
    ExpectListMirrorsGrid(b);
  }
}

TEST_F(RecalcRowInterest_, FixedPrincipalNeverExceedsTheBalance) {
  LoanTerms t;
  t.fixd = 1;
  t.ppmt = 100000;
  t.term = 100;
  b.Calculate(t);
  const int last = b.Grid().HighestRow();
  b.EditCell(last, 5, "1,500.00", false);
  EXPECT_EQ(b.Cell(last, ColPrincipal), b.Cell(last - 1, ColBalance));
  EXPECT_EQ(b.Grid()[last][ColBalance], "0.00");
}

// A Canadian weekly first payment charges the week's rate as the build does,
// and a day more a seventh of it, not a rate stretched to 30 days.
TEST_F(RecalcRowInterest_, CanadianFirstPeriodKeepsItsOwnRate) {
  LoanTerms t;
  t.freq = FreqWeeklyCdn;
  t.term = 520;
  t.pmt1[0] = 2024, t.pmt1[1] = 1, t.pmt1[2] = 8;
  b.Calculate(t);
  const double week = 100000 * CanadianPeriodicRate(6, 52);
  EXPECT_EQ(b.Grid()[0][ColInterest], StandardText(Round(week)));
  // Moved a day on, with the day as its odd day: a week and a day at the
  // weekly rate, not at a month's.
  b.EditCell(0, 1, DateText(2024, 1, 9), false);
  EXPECT_EQ(b.Grid()[0][ColInterest], StandardText(Round(week) + Round(week / 7)));
}

}  // namespace
