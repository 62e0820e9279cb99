// The one count of days on the 360/360 basis: its conventions at the month
// ends, and the due dates a schedule steps to, each one period after the one
// before by that count.
#include <gtest/gtest.h>

#include <array>

#include "day_count_360.h"
#include "due_date_steps.h"
#include "loan_terms.h"
#include "test_dates.h"

namespace {

TEST(DayCount360, MonthEnds) {
  const struct {
    const char* name;
    Date64 from, to;
    int dueDay;
    int64_t days;
  } cases[] = {
      {"a month", Day(2024, 3, 15), Day(2024, 4, 15), 15, 30},
      {"January to its 31st, which counts as the 30th", Day(2024, 1, 1), Day(2024, 1, 31), 1, 29},
      {"the 30th to the 31st", Day(2024, 3, 30), Day(2024, 3, 31), 30, 0},
      {"the 31st to the 1st", Day(2024, 3, 31), Day(2024, 4, 1), 31, 1},
      {"a month and the rest of May", Day(2024, 4, 15), Day(2024, 5, 31), 15, 45},
      {"February to March", Day(2023, 2, 15), Day(2023, 3, 15), 15, 30},
      {"a common February's end as the 30th", Day(2023, 2, 28), Day(2023, 3, 10), 15, 10},
      {"a leap February's end as the 30th", Day(2024, 2, 15), Day(2024, 2, 29), 15, 15},
      {"the 31st to February's end", Day(2024, 1, 31), Day(2024, 2, 29), 31, 30},
      {"into February from the 31st", Day(2024, 1, 31), Day(2024, 2, 10), 31, 10},
      // Due on the 28th or 29th, February's last day is the due day.
      {"due the 29th, to a common February's end", Day(2027, 1, 29), Day(2027, 2, 28), 29, 30},
      {"due the 29th, from a common February's end", Day(2027, 2, 28), Day(2027, 3, 29), 29, 30},
      {"due the 29th, into February", Day(2027, 1, 29), Day(2027, 2, 15), 29, 16},
      {"due the 28th, from a common February's end", Day(2023, 2, 28), Day(2023, 3, 10), 28, 12},
      {"due the 28th, a leap February's 28th to its 29th", Day(2024, 2, 28), Day(2024, 2, 29), 28, 2},
      {"a year", Day(2023, 8, 30), Day(2024, 8, 30), 30, 360},
      {"backwards", Day(2024, 4, 15), Day(2024, 3, 15), 15, -30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DayCount360Of(12, c.dueDay).Days(c.from, c.to), c.days);
  }
  // Semi-monthly loans have February's last day stand for the pair's 30th,
  // whatever day the first payment fell on; weekly-type ones count the
  // calendar's days.
  EXPECT_EQ(DayCount360Of(24, 28).Days(Day(2025, 2, 15), Day(2025, 2, 28)), 15);
  EXPECT_EQ(DayCount360Of(520, 8).Days(Day(2024, 2, 26), Day(2024, 3, 4)), 7);
  EXPECT_EQ(DayCount360Of(26, 8).Days(Day(2024, 1, 29), Day(2024, 3, 1)), 32);
  EXPECT_EQ(DayCount360Of(4, 1).periodDays, 90);
  EXPECT_EQ(DayCount360Of(24, 15).periodDays, 15);
  EXPECT_EQ(DayCount360Of(260, 15).periodDays, 14);
}

// No day number goes back, whatever the loan's due day.
TEST(DayCount360, NeverGoesBack) {
  for (int dueDay = 1; dueDay <= 31; ++dueDay)
    for (Date64 date = Day(2023, 1, 1); date < Day(2025, 1, 1); date += SecondsPerDay)
      ASSERT_LE(DayNumber360(date, dueDay), DayNumber360(date + SecondsPerDay, dueDay))
          << dueDay << " " << Date64Format("%yyyy-%mm-%dd", date);
}

// From every day of two years as the due date, thirty due dates on, by the
// calculation's steps and by the recalculation's: each is one period after
// the one before, so a regular period is charged alike on every path.
TEST(DayCount360, EveryStepToTheNextDueDateIsOnePeriod) {
  for (const int periodsCode : {1, 2, 4, 12, 24, 26, 52, 260, 520}) {
    const DateStep step = DateStepOf(periodsCode);
    for (const DueDateVariant variant : {DueDateVariant::Build, DueDateVariant::Recalc}) {
      for (Date64 start = Day(2023, 1, 1); start < Day(2025, 1, 1); start += SecondsPerDay) {
        const int day = Date64Day(start);
        std::array<int16_t, 4> pair{};
        if (periodsCode == 24) {
          // The pair whose day it is; February's last day is a second day of 30.
          for (int p = 1; p <= 4; ++p) {
            const bool second = day == SemiMonthlyPairs[p][1] ||
                                (SemiMonthlyPairs[p][1] == 30 && Date64IsLastDayOfFebruary(start));
            if (day == SemiMonthlyPairs[p][0] || second)
              pair = {static_cast<int16_t>(p), static_cast<int16_t>(SemiMonthlyPairs[p][0]),
                      static_cast<int16_t>(SemiMonthlyPairs[p][1]), static_cast<int16_t>(second ? 2 : 1)};
          }
          if (pair[0] == 0) continue;
        }
        const DueDateSteps steps{PaymentsPerYear(periodsCode), step.unit, step.amount, day};
        const DayCount360 count = DayCount360Of(periodsCode, day);
        Date64 due = start;
        for (int i = 0; i < 30; ++i) {
          const Date64 next = NextDueDate(due, steps, pair, Date64Month(due), variant);
          ASSERT_EQ(count.Days(due, next), count.periodDays)
              << periodsCode << (variant == DueDateVariant::Build ? " build " : " recalc ")
              << Date64Format("%yyyy-%mm-%dd", due) << " to " << Date64Format("%yyyy-%mm-%dd", next);
          due = next;
        }
      }
    }
  }
}

}  // namespace
