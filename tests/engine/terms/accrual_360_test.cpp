// Interest from one due date to another on the 360/360 basis.
#include <gtest/gtest.h>

#include "accrual_360.h"
#include "date64.h"
#include "locale_settings.h"
#include "money_rounding.h"
#include "test_dates.h"
#include "test_locales.h"

namespace {

// The recalculation (R) and the re-accrual of one edited row (E) count a
// span from a 31-day month and one that ends in February apart.
TEST(Accrue360, MonthsAndLeftoverDays) {
  LocaleSetup(DotLocale());
  struct Case {
    const char* name;
    Date64 from, to;
    double recalc, edit;
    int dueDay = 0;  // 0: the day of `from`
  };
  const AccrualRates rates = Accrual360Rates(10000, 12, false, 12);
  const Case cases[] = {
      {"one month", Day(2024, 3, 15), Day(2024, 4, 15), 100.00, 100.00},
      {"thirty days of January, less the 31st", Day(2024, 1, 1), Day(2024, 1, 31), 96.67, 96.67},
      {"a month and the rest of May, less the 31st", Day(2024, 4, 15), Day(2024, 5, 31), 150.00, 150.00},
      {"February to March counts as a month", Day(2023, 2, 15), Day(2023, 3, 15), 100.00, 100.00},
      {"from the last of February, days only", Day(2023, 2, 28), Day(2023, 3, 10), 33.33, 33.33},
      // Thirty days from a 31st: a month to R; below E's threshold of 31, so
      // 30 days less the 31st.
      {"from the 31st to the 30th", Day(2024, 3, 31), Day(2024, 4, 30), 100.00, 96.67},
      {"from January 31 to February's end", Day(2023, 1, 31), Day(2023, 2, 28), 100.00, 90.00},
      // February's last day counts as its 30th.
      {"to the end of a common February", Day(2023, 2, 15), Day(2023, 2, 28), 50.00, 50.00},
      {"to the end of a leap February", Day(2024, 2, 15), Day(2024, 2, 29), 50.00, 50.00},
      {"over the end of February", Day(2023, 2, 15), Day(2023, 3, 1), 53.33, 53.33},
      {"a leap February from its first day", Day(2024, 2, 1), Day(2024, 2, 29), 96.67, 96.67},
      // R moves a February date on to the due day, E plainly.
      {"from February's end, due on the 30th", Day(2023, 2, 28), Day(2023, 4, 30), 200.00, 206.67, 30},
  };
  for (AccrualVariant variant : {AccrualVariant::Recalc, AccrualVariant::Edit}) {
    for (const Case& c : cases) {
      const bool edit = variant == AccrualVariant::Edit;
      SCOPED_TRACE(testing::Message() << c.name << (edit ? " E" : " R"));
      const int dueDay = c.dueDay != 0 ? c.dueDay : Date64Day(c.from);
      EXPECT_DOUBLE_EQ(CentsHalfAway(Accrue360(variant, c.from, c.to, 10000, rates, dueDay)),
                       edit ? c.edit : c.recalc);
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
