// Interest on the 360/360 basis between two dates: whole periods at one
// period's interest, exactly as the calculation charges a payment, and the
// days left over at the daily rate.
#include <gtest/gtest.h>

#include "accrual_360.h"
#include "canadian_solver.h"
#include "date64.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "test_dates.h"

namespace {

TEST(Accrue360, PeriodsAndLeftoverDays) {
  const struct {
    const char* name;
    Date64 from, to;
    int dueDay;
    double interest;  // on 10,000.00 at 12 %, monthly
  } cases[] = {
      {"one month", Day(2024, 3, 15), Day(2024, 4, 15), 15, 100.00},
      {"thirty days of January, less the 31st", Day(2024, 1, 1), Day(2024, 1, 31), 1, 96.67},
      {"a month and the rest of May, less the 31st", Day(2024, 4, 15), Day(2024, 5, 31), 15, 150.00},
      {"February to March counts as a month", Day(2023, 2, 15), Day(2023, 3, 15), 15, 100.00},
      {"from the last of February, days only", Day(2023, 2, 28), Day(2023, 3, 10), 15, 33.33},
      {"from the 31st to the 30th", Day(2024, 3, 31), Day(2024, 4, 30), 31, 100.00},
      {"from January 31 to February's end", Day(2023, 1, 31), Day(2023, 2, 28), 31, 100.00},
      {"to the end of a common February", Day(2023, 2, 15), Day(2023, 2, 28), 15, 50.00},
      {"over the end of February", Day(2023, 2, 15), Day(2023, 3, 1), 15, 53.33},
      {"a leap February from its first day", Day(2024, 2, 1), Day(2024, 2, 29), 1, 96.67},
      {"two months from February's end, due on the 30th", Day(2023, 2, 28), Day(2023, 4, 30), 30, 200.00},
      {"a month to a common February's end, due on the 29th", Day(2027, 1, 29), Day(2027, 2, 28), 29, 100.00},
      {"nothing backwards", Day(2024, 4, 15), Day(2024, 3, 15), 15, 0.00},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(CentsHalfAway(Accrue360(Accrual360Of(12, false, 12, c.dueDay), 10000, c.from, c.to)),
                     c.interest);
  }
}

// A whole period is charged the calculation's payment interest to the last
// bit, so a recalculation over rows it built changes no cent of theirs.
TEST(Accrue360, AWholePeriodIsThePaymentsInterest) {
  for (const double rate : {1.1, 5.25, 6.0, 6.5, 7.75, 13.0, 17.9}) {
    for (const double balance : {99900.45, 123456.78, 2500000.0}) {
      for (const int periodsCode : {1, 2, 4, 12, 24}) {
        const Accrual360 accrual = Accrual360Of(rate, false, periodsCode, 15);
        EXPECT_EQ(Accrue360Days(accrual, balance, accrual.count.periodDays),
                  balance * (rate * 0.01 / periodsCode))
            << rate << " " << balance << " " << periodsCode;
      }
      for (const int periodsCode : {1, 2, 12, 26, 52, 260, 520}) {
        const Accrual360 accrual = Accrual360Of(rate, true, periodsCode, 15);
        const int paymentsPerYear = periodsCode > 52 ? periodsCode / 10 : periodsCode;
        EXPECT_EQ(Accrue360Days(accrual, balance, accrual.count.periodDays),
                  balance * CanadianPeriodicRate(rate, paymentsPerYear))
            << rate << " " << balance << " " << periodsCode;
      }
    }
  }
}

// A Canadian loan spreads its period's compounded rate over the period's
// days: calendar days for the weekly kinds.
TEST(Accrue360, CanadianPeriodsSpreadOverTheirDays) {
  const double weekly = CanadianPeriodicRate(6, 52);
  const Accrual360 accrual = Accrual360Of(6, true, 520, 15);
  // Two weeks, and five from 02/12 to 03/18, over February's end.
  EXPECT_DOUBLE_EQ(Accrue360(accrual, 100000, Day(2024, 2, 12), Day(2024, 2, 26)), 2 * (100000 * weekly));
  EXPECT_NEAR(Accrue360(accrual, 100000, Day(2024, 2, 12), Day(2024, 3, 18)), 100000 * weekly * 5, 1e-9);
  const Accrual360 semiAnnual = Accrual360Of(6, true, 2, 15);
  EXPECT_NEAR(semiAnnual.dailyRate, 0.03 / 180, 1e-15);
  EXPECT_NEAR(Accrue360(semiAnnual, 10000, Day(2024, 1, 15), Day(2024, 3, 15)), 10000 * 0.03 / 180 * 60, 1e-9);
}

}  // namespace
