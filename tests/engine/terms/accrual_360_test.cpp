// Interest from one due date to another on the 360/360 basis.
#include <gtest/gtest.h>

#include "accrual_360.h"
#include "money_rounding.h"
#include "test_dates.h"
#include "test_locales.h"

namespace {

TEST(Accrue360, MonthsAndLeftoverDays) {
  LocaleSetup(DotLocale());
  struct Case {
    const char* name;
    Date64 from, to;
    double expected;
  };
  const AccrualRates rates = Accrual360Rates(10000, 12, false, 12);
  const Case cases[] = {
      {"one month", Day(2024, 3, 15), Day(2024, 4, 15), 100.00},
      {"thirty days of January, less the 31st", Day(2024, 1, 1), Day(2024, 1, 31), 96.67},
      {"a month and the rest of May, less the 31st", Day(2024, 4, 15), Day(2024, 5, 31), 150.00},
      {"February to March counts as a month", Day(2023, 2, 15), Day(2023, 3, 15), 100.00},
      {"from the last of February, days only", Day(2023, 2, 28), Day(2023, 3, 10), 33.33},
  };
  for (AccrualVariant variant : {AccrualVariant::Recalc, AccrualVariant::Edit}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << c.name << (variant == AccrualVariant::Edit ? " E" : " R"));
      EXPECT_DOUBLE_EQ(CentsHalfAway(Accrue360(variant, c.from, c.to, 10000, rates, Date64Day(c.from))),
                       c.expected);
    }
  }
}

TEST(Accrue360, CanadianMonthsUseTheirPeriodRate) {
  const AccrualRates monthly = Accrual360Rates(10000, 6, true, 12);
  EXPECT_NEAR(monthly.monthly, 10000 * 0.00493862, 1e-3);
  const AccrualRates semiAnnual = Accrual360Rates(10000, 6, true, 2);
  EXPECT_NEAR(semiAnnual.monthly, 10000 * 0.03 / 180 * 30, 1e-9);
  EXPECT_NEAR(semiAnnual.daily, 0.03 / 180, 1e-12);
  // The accelerated codes count as their payments per year.
  EXPECT_DOUBLE_EQ(Accrual360Rates(10000, 6, true, 260).monthly,
                   Accrual360Rates(10000, 6, true, 26).monthly);
}

}  // namespace
