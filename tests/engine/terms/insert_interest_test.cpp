// The interest an inserted payment pays: on each basis, the 30-day months
// with their month-end rules, and the Canadian periodic rates.
#include <gtest/gtest.h>

#include <string>

#include "date_text.h"
#include "insert_interest.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "test_locales.h"

namespace {

TEST(InsertInterestTest, AccruesOnTheLoansBasis) {
  LocaleSetup(DotLocale());
  const struct {
    const char *start, *date;
    int basis, frequency;
    double rate, expected;
    int periods;  // what a Canadian frequency leaves in PeriodsPerYear; 0 unchanged
    int dueDay = 15;
  } cases[] = {
      {"1/1/2024", "2/1/2024", Basis365x365, FreqMonthly, 6, 509.59, 0},
      {"1/1/2024", "2/1/2024", Basis365x360, FreqMonthly, 6, 516.67, 0},
      {"3/5/2024", "3/15/2024", Basis360x360, FreqMonthly, 6, 166.67, 0},
      {"1/15/2024", "2/15/2024", Basis360x360, FreqMonthly, 6, 500.00, 0},
      {"2/10/2023", "3/5/2023", Basis360x360, FreqMonthly, 6, 416.67, 0},  // 23 days and 2 for February
      {"2/10/2024", "3/5/2024", Basis360x360, FreqMonthly, 6, 416.67, 0},  // 24 days and 1 in a leap year
      {"1/15/2024", "3/20/2024", Basis360x360, FreqMonthly, 6, 1083.33, 0},  // two months and 5 days
      {"1/1/2024", "2/1/2024", Basis365x365, FreqMonthly, 0, 0.00, 0},
      {"1/15/2024", "2/15/2024", Basis365x365, FreqMonthlyCdn, 6, 493.86, 12},  // any basis is 30-day months
      {"3/5/2024", "3/15/2024", Basis360x360, FreqMonthlyCdn, 6, 164.62, 12},
      // Weekly periods are calendar days: 4 weeks and 3 days.
      {"1/15/2024", "2/15/2024", Basis360x360, FreqWeeklyCdn, 6, 503.76, 52},
      // Counted as every row is: from the 31st as the 30th, and to February's
      // end as the due day of a loan due on the 29th.
      {"1/31/2024", "2/10/2024", Basis360x360, FreqMonthly, 6, 166.67, 0, 31},
      {"2/15/2027", "2/28/2027", Basis360x360, FreqMonthly, 6, 233.33, 0, 29},
      {"2/15/2027", "2/28/2027", Basis360x360, FreqMonthly, 6, 250.00, 0, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " to " + c.date);
    InsertAccrual in;
    in.startText = c.start;
    in.start = TextToDate(c.start, UserDateMask);
    in.dateText = c.date;
    in.ratePercent = c.rate;
    in.balance = 100000;
    in.basis = c.basis;
    in.frequency = c.frequency;
    in.periodsCode = FrequencyItems[c.frequency].periodsCode;
    in.dueDay = c.dueDay;
    int periods = 0;
    EXPECT_DOUBLE_EQ(InsertedPaymentInterest(in, &periods), c.expected);
    EXPECT_EQ(periods, c.periods);
  }
}

}  // namespace
