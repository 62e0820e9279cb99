// The odd days of a first period, counted in 30-day months, and the question
// that offers them.
#include <gtest/gtest.h>

#include <cstdint>

#include "date64.h"
#include "locale_settings.h"
#include "odd_days.h"
#include "test_dates.h"
#include "test_locales.h"

namespace {

TEST(OddDays, TableOfFirstPeriods) {
  LocaleSetup(DotLocale());
  struct Case {
    int periodsCode;
    Date64 contract, first;
    int oddDays;
  };
  const Case cases[] = {
      {12, Day(2024, 1, 1), Day(2024, 2, 1), 0},
      {12, Day(2024, 1, 1), Day(2024, 4, 1), 60},
      {12, Day(2024, 1, 15), Day(2024, 3, 1), 16},
      {12, Day(2024, 1, 1), Day(2024, 1, 21), -10},
      // Month ends count as the 30th, February's last day as the due day of
      // a loan due on the 28th or 29th: the days every row is charged by.
      {12, Day(2024, 1, 31), Day(2024, 3, 31), 30},
      {12, Day(2024, 1, 15), Day(2024, 2, 29), 14},
      {12, Day(2023, 1, 15), Day(2023, 2, 28), 13},
      {12, Day(2023, 1, 10), Day(2023, 3, 31), 50},
      {12, Day(2023, 1, 29), Day(2023, 3, 1), 2},
      // Two months less a day from a 30-day month.
      {12, Day(2023, 4, 2), Day(2023, 6, 1), 29},
      {4, Day(2024, 1, 1), Day(2024, 5, 1), 30},
      {24, Day(2024, 3, 10), Day(2024, 3, 16), -9},
      {24, Day(2024, 1, 20), Day(2024, 2, 16), 11},
      {24, Day(2023, 1, 1), Day(2023, 3, 15), 59},
      {24, Day(2024, 2, 20), Day(2024, 3, 16), 11},
      {24, Day(2024, 2, 20), Day(2024, 2, 29), -5},
      {26, Day(2024, 3, 1), Day(2024, 3, 20), 5},
      {52, Day(2024, 3, 1), Day(2024, 3, 5), -3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OddDaysBetween(c.contract, c.first, c.periodsCode), c.oddDays)
        << c.periodsCode << " " << Date64Format("%yyyy-%mm-%dd", c.contract) << " "
        << Date64Format("%yyyy-%mm-%dd", c.first);
}

// A first payment moved to February's end on a loan due on the 31st keeps
// that due day: February's end is its 30th, not the 28th of a loan due then.
TEST(OddDays, AMovedFirstPaymentKeepsTheLoansDueDay) {
  EXPECT_EQ(OddDaysBetween(Day(2023, 1, 31), Day(2023, 2, 28), 12, 31), 0);
  EXPECT_EQ(OddDaysBetween(Day(2023, 1, 31), Day(2023, 2, 28), 12), -2);
}

// Whatever the button computes for a first payment after the contract date is
// odd days the first period can give up, so a loan made with it is calculated.
TEST(OddDays, TheButtonStaysWithinTheFirstPeriod) {
  LocaleSetup(DotLocale());
  constexpr int64_t kDay = SecondsPerDay;
  for (const int periodsCode : {1, 2, 4, 12, 24, 26, 52, 260, 520}) {
    for (Date64 contract = Day(2023, 1, 1); contract <= Day(2024, 12, 31); contract += kDay) {
      for (int days = 1; days <= 40; ++days) {
        const Date64 first = contract + days * kDay;
        const int oddDays = OddDaysBetween(contract, first, periodsCode);
        ASSERT_FALSE(OddDaysBeyondPeriod(oddDays, periodsCode))
            << periodsCode << " " << Date64Format("%yyyy-%mm-%dd", contract) << " "
            << Date64Format("%yyyy-%mm-%dd", first) << ": " << oddDays;
      }
    }
  }
}

TEST(OddDays, Question) {
  EXPECT_EQ(OddDaysQuestion("1/1/2024", "4/1/2024", "Monthly", 60, true),
            "Contract date:\t1/1/2024\r\nFirst pymt due:\t4/1/2024\r\nPymt frequency:\tMonthly\r\n\r\nThe calculated "
            "odd days = 60\r\n(based on equal 30 day months)\r\n\r\nClick 'Yes' to accept or 'No' to cancel");
  EXPECT_EQ(OddDaysQuestion("3/1/2024", "3/5/2024", "Weekly", -3, false),
            "Contract date:\t3/1/2024\r\nFirst pymt due:\t3/5/2024\r\nPymt frequency:\tWeekly\r\n\r\nThe calculated "
            "odd days = -3\r\n\r\nClick 'Yes' to accept or 'No' to cancel");
}

}  // namespace
