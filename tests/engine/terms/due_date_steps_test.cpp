// The due date one period on: February, the 30th and 31st, semi-monthly pairs
// and weekly steps, by the build's rule and by the recalculation's.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "date64.h"
#include "due_date_steps.h"
#include "loan_terms.h"

namespace {

Date64 D(int y, int m, int d) { return Date64Make(y, m, d, 0, 0, 0); }

constexpr DueDateVariant Build = DueDateVariant::Build;
constexpr DueDateVariant Recalc = DueDateVariant::Recalc;

struct Case {
  const char* name;
  DueDateVariant variant;
  int periodsCode;
  int dueDay;  // month-based; semi-monthly: the pair number
  Date64 from;
  Date64 to;
  int pairDay = 0;  // semi-monthly: which day of the pair `from` and `to` fall on
  int pairDayAfter = 0;
};

void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const DateStep step = DateStepOf(c.periodsCode);
  const bool semiMonthly = c.periodsCode == 24;
  const int pairNumber = semiMonthly ? c.dueDay : 0;
  std::array<int16_t, 4> pair{static_cast<int16_t>(pairNumber),
                              static_cast<int16_t>(SemiMonthlyPairs[pairNumber][0]),
                              static_cast<int16_t>(SemiMonthlyPairs[pairNumber][1]),
                              static_cast<int16_t>(c.pairDay)};
  const DueDateSteps steps{c.periodsCode, step.unit, step.amount, semiMonthly ? 0 : c.dueDay};
  EXPECT_EQ(NextDueDate(c.from, steps, pair, Date64Month(c.from), c.variant), c.to);
  EXPECT_EQ(pair[3], c.pairDayAfter);
}

TEST(NextDueDate, MonthBasedStaysOnTheDueDay) {
  const Case cases[] = {
      {"into February: its last day", Build, 12, 31, D(2023, 1, 31), D(2023, 2, 28)},
      {"into a leap February", Build, 12, 30, D(2024, 1, 30), D(2024, 2, 29)},
      {"out of February: back on the 31st", Build, 12, 31, D(2023, 2, 28), D(2023, 3, 31)},
      {"out of February: back on the 29th", Build, 12, 29, D(2023, 2, 28), D(2023, 3, 29)},
      {"after a 30-day month: back on the 31st", Build, 12, 31, D(2023, 4, 30), D(2023, 5, 31)},
      {"a due day of 30 in a 31-day month", Build, 12, 30, D(2023, 3, 30), D(2023, 4, 30)},
      {"quarterly into February", Build, 4, 31, D(2022, 11, 30), D(2023, 2, 28)},
      {"quarterly out of February", Build, 4, 31, D(2023, 2, 28), D(2023, 5, 31)},
      {"annual from the 29th of February", Build, 1, 29, D(2024, 2, 29), D(2025, 2, 28)},
      {"annual into a leap February", Build, 1, 29, D(2027, 2, 28), D(2028, 2, 29)},
      {"appended: out of February back on the 31st", Recalc, 12, 31, D(2023, 2, 28),
       D(2023, 3, 31)},
      {"appended: after a 30-day month back on the 31st", Recalc, 12, 31, D(2023, 4, 30),
       D(2023, 5, 31)},
      {"appended: into February its last day", Recalc, 12, 31, D(2024, 1, 31), D(2024, 2, 29)},
      {"appended: annual from the 29th of February", Recalc, 1, 29, D(2024, 2, 29),
       D(2025, 2, 28)},
  };
  for (const Case& c : cases) Check(c);
}

// After a date off the due day (an edited row's) the two rules part.
TEST(NextDueDate, BuildAndRecalcPartAfterADateOffTheDueDay) {
  const Case cases[] = {
      {"build keeps an edited February day", Build, 12, 15, D(2023, 2, 10), D(2023, 3, 10)},
      {"recalc puts it back on the due day", Recalc, 12, 15, D(2023, 2, 10), D(2023, 3, 15)},
      {"build cannot reach the 31st of April", Build, 12, 31, D(2023, 3, 1), D(2023, 4, 1)},
      {"recalc steps back from the 1st", Recalc, 12, 31, D(2023, 3, 1), D(2023, 3, 31)},
      {"build: February's days from the 14th", Build, 24, 4, D(2023, 2, 14), D(2023, 2, 27), 1,
       2},
      {"recalc: February's last day", Recalc, 24, 4, D(2023, 2, 14), D(2023, 2, 28), 1, 2},
  };
  for (const Case& c : cases) Check(c);
}

TEST(NextDueDate, SemiMonthlyAlternatesBetweenThePairsDays) {
  for (DueDateVariant variant : {Build, Recalc}) {
    const Case cases[] = {
        {"15th to 30th", variant, 24, 4, D(2023, 1, 15), D(2023, 1, 30), 1, 2},
        {"30th to the next month's 15th", variant, 24, 4, D(2023, 1, 30), D(2023, 2, 15), 2, 1},
        {"15th to February's last day", variant, 24, 4, D(2023, 2, 15), D(2023, 2, 28), 1, 2},
        {"15th to a leap February's last day", variant, 24, 4, D(2024, 2, 15), D(2024, 2, 29),
         1, 2},
        {"February's last day to the 15th", variant, 24, 4, D(2023, 2, 28), D(2023, 3, 15), 2,
         1},
        {"leap February's last day to the 15th", variant, 24, 4, D(2024, 2, 29),
         D(2024, 3, 15), 2, 1},
        {"16th past the 31st to the 1st", variant, 24, 1, D(2023, 1, 16), D(2023, 2, 1), 2, 1},
        {"16th of February to the 1st", variant, 24, 1, D(2023, 2, 16), D(2023, 3, 1), 2, 1},
        {"25th to the next month's 10th", variant, 24, 3, D(2023, 12, 25), D(2024, 1, 10), 2,
         1},
    };
    for (const Case& c : cases) Check(c);
  }
}

TEST(NextDueDate, WeeklyStepsIgnoreTheDueDay) {
  for (DueDateVariant variant : {Build, Recalc}) {
    const Case cases[] = {
        {"weekly over the year's end", variant, 52, 31, D(2023, 12, 28), D(2024, 1, 4)},
        {"bi-weekly over February", variant, 26, 31, D(2024, 2, 20), D(2024, 3, 5)},
    };
    for (const Case& c : cases) Check(c);
  }
}

}  // namespace
