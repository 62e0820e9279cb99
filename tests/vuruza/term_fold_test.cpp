// Months of twelve or more fold into years; the question when years are there.
#include <gtest/gtest.h>

#include <cstdint>

#include "locale_settings.h"
#include "term_fold.h"
#include "test_locales.h"

namespace {

TEST(TermFoldTest, Table) {
  struct Case {
    int64_t months;
    bool folds;
    int64_t years, rest;
  };
  const Case cases[] = {{0, false, 0, 0},  {11, false, 0, 0}, {12, true, 1, 0},
                        {30, true, 2, 6},  {599, true, 49, 11}, {9999, true, 833, 3}};
  for (const Case& c : cases) {
    const auto folded = FoldMonths(c.months);
    ASSERT_EQ(folded.has_value(), c.folds) << c.months;
    if (!folded) continue;
    EXPECT_EQ(folded->years, c.years) << c.months;
    EXPECT_EQ(folded->months, c.rest) << c.months;
  }
}

TEST(TermFoldTest, Questions) {
  LocaleSetup(DotLocale());
  EXPECT_EQ(TermFoldQuestion("5", {2, 6}),
            "You have already entered '5' in the Years field ... your current 'Months' entry would equate to 2 "
            "years and 6 months.\r\n\r\nDo you want to replace the existing Years entry?");
  EXPECT_EQ(TermFoldQuestion("1", {1, 0}),
            "You have already entered '1' in the Years field ... your current 'Months' entry would equate to 1 "
            "year and 0 months.\r\n\r\nIs this what you want as the Loan Term?");
}

}  // namespace
