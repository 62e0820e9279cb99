// The utility's 32-bit local date values and the file times behind them.
#include "archive_date.h"

#include <gtest/gtest.h>

#include <vector>

#include "archive_test_support.h"

namespace {

TEST(ArchiveDateTest, ValuesCountSecondsFrom1970) {
  struct Case {
    DateParts parts;
    DateValue value;
  };
  const std::vector<Case> cases = {
      {{1970, 1, 1, 0, 0, 0}, 0},
      {{1970, 1, 2, 0, 0, 1}, 86401},
      {{2000, 2, 29, 12, 0, 0}, 951825600},
      {{2038, 1, 19, 3, 14, 7}, 2147483647},
      // Outside the 32-bit range or no such day.
      {{2038, 1, 19, 3, 14, 8}, DateValueInvalid},
      {{1969, 12, 31, 23, 59, 59}, DateValueInvalid},
      {{2023, 2, 29, 0, 0, 0}, DateValueInvalid},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.parts.year) + "-" + std::to_string(c.parts.month) + "-" +
                 std::to_string(c.parts.day));
    EXPECT_EQ(DateValueMake(c.parts), c.value);
    if (c.value < 0) continue;
    const DateParts back = DateValueSplit(c.value);
    EXPECT_EQ(DateValueMake(back), c.value);
  }
  const DateParts none = DateValueSplit(DateValueInvalid);
  EXPECT_EQ(none.year, 0);
}

TEST(ArchiveDateTest, FormatsWithTheProgramsMasks) {
  EXPECT_EQ(FormatDateValue("%mm/%dd/%yyyy %hh:%ii:%ss", At(2024, 1, 31, 14, 37, 41)), "01/31/2024 14:37:41");
  EXPECT_EQ(FormatDateValue("%yy%mm%dd", At(2024, 1, 31, 0, 0, 0)), "240131");
  EXPECT_EQ(FormatDateValue("%dd.%mm.%yyyy", DateValueInvalid), "");
}

TEST(ArchiveDateTest, FileTimesAreReadAndSetAsLocalTime) {
  TempFolder folder;
  const std::string file = folder / "a.vnx";
  WriteBytes(file, "x");
  const DateValue when = At(2023, 6, 14, 14, 37, 41);
  ASSERT_TRUE(SetFileDateValue(file, when));
  EXPECT_EQ(GetFileDateValue(file), when);

  EXPECT_EQ(GetFileDateValue(folder / "missing.vnx"), DateValueInvalid);
  EXPECT_FALSE(SetFileDateValue(folder / "missing.vnx", when));
  EXPECT_FALSE(SetFileDateValue(file, DateValueInvalid));
  EXPECT_EQ(GetFileDateValue(file), when);
}

}  // namespace
