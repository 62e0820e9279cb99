#include "date64.h"

#include <gtest/gtest.h>

#include <limits>

#include "test_dates.h"

namespace {

TEST(Date64, MakeCountsSecondsFromYearOne) {
  EXPECT_EQ(Day(1, 1, 1), 0);
  EXPECT_EQ(Day(1, 1, 2), 86400);
  EXPECT_EQ(Day(2, 1, 1), 31536000);
  EXPECT_EQ(Day(1, 1, 1, 23, 59, 59), 86399);
}

TEST(Date64, MakeRefusesOutOfRangeParts) {
  const int32_t bad[][6] = {
      {2009, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0},
      {2010, 1, 1, 24, 0, 0}, {2010, 1, 1, 0, 60, 0}, {2010, 1, 1, 0, 0, 60},
      {2010, 0, 1, 0, 0, 0},  {2010, 13, 1, 0, 0, 0}, {10000, 1, 1, 0, 0, 0},
      {0, 1, 1, 0, 0, 0},     {2010, 4, 31, 0, 0, 0}, {2010, 1, 0, 0, 0, 0},
      {2010, 1, 1, -1, 0, 0},
  };
  for (const auto& p : bad) EXPECT_EQ(Date64Make(p[0], p[1], p[2], p[3], p[4], p[5]), -1) << p[0] << "-" << p[1] << "-" << p[2];
  for (int32_t year : {2000, 2004, 2400}) EXPECT_NE(Day(year, 2, 29), -1) << year;
}

TEST(Date64, TakesValuesApartAgain) {
  for (const Date64 v : {Day(1, 1, 1), Day(1600, 2, 29, 12, 30, 45), Day(2010, 12, 31, 23, 59, 59),
                         Day(2012, 2, 29), Day(9999, 12, 31, 23, 59, 59)}) {
    EXPECT_EQ(Date64Make(Date64Year(v), Date64Month(v), Date64Day(v), Date64Hour(v),
                         Date64Minute(v), Date64Second(v)),
              v);
  }
  EXPECT_EQ(Date64Year(-1), 0);
  EXPECT_EQ(Date64Month(-1), 0);
  EXPECT_EQ(Date64Day(-1), 0);
  EXPECT_EQ(Date64Hour(-1), 0);
}

TEST(Date64, LeapYearsAndMonthLengths) {
  EXPECT_EQ(Date64IsLeapYear(2000), 1);
  EXPECT_EQ(Date64IsLeapYear(1900), 0);
  EXPECT_EQ(Date64IsLeapYear(2012), 1);
  EXPECT_EQ(Date64DaysInMonth(2010, 4), 30);
  EXPECT_EQ(Date64DaysInMonth(2010, 12), 31);
  EXPECT_EQ(Date64DaysInMonth(2012, 2), 29);
  EXPECT_EQ(Date64DaysInMonth(2012, 0), 29);  // any other month counts as February
  EXPECT_EQ(Date64DaysInMonth(2010, 13), 28);
}

TEST(Date64, AddCalendarUnits) {
  const struct {
    Date64 from;
    DateUnit unit;
    int64_t amount;
    Date64 expected;
  } cases[] = {
      {Day(2010, 1, 31), DateUnitMonths, 1, -1},
      {Day(2008, 2, 29), DateUnitYears, 1, -1},
      {Day(2010, 3, 31), DateUnitMonths, -1, -1},
      {Day(2010, 12, 15), DateUnitMonths, 1, Day(2011, 1, 15)},
      {Day(2011, 1, 15), DateUnitMonths, -1, Day(2010, 12, 15)},
      {Day(2010, 1, 15, 7, 8, 9), DateUnitMonths, 14, Day(2011, 3, 15, 7, 8, 9)},
      {Day(2010, 1, 15, 7, 8, 9), DateUnitYears, -3, Day(2007, 1, 15, 7, 8, 9)},
      // No 8-bit month field: long steps neither wrap nor stop.
      {Day(2010, 1, 15), DateUnitMonths, 200, Day(2026, 9, 15)},
      {Day(2010, 1, 15), DateUnitMonths, -200, Day(1993, 5, 15)},
      {Day(2010, 1, 15), DateUnitMonths, 12 * 8000, -1},
      {Day(2010, 1, 15), DateUnitYears, std::numeric_limits<int64_t>::max(), -1},
      {Day(2010, 1, 15), DateUnitMonths, std::numeric_limits<int64_t>::min(), -1},
      {Day(2010, 3, 15), DateUnitDays, -1, Day(2010, 3, 14)},
      {Day(2010, 3, 15), DateUnitWeeks, 2, Day(2010, 3, 29)},
      {Day(2010, 3, 15), DateUnitHours, 25, Day(2010, 3, 16, 1)},
      {Day(2010, 3, 15), DateUnitMinutes, 61, Day(2010, 3, 15, 1, 1)},
      {Day(2010, 3, 15), DateUnitSeconds, 1, Day(2010, 3, 15, 0, 0, 1)},
      {Day(2010, 3, 15), DateUnitDays, std::numeric_limits<int64_t>::max(), -1},
      {-1, DateUnitDays, 5, -1},
      {-1, DateUnitMonths, 5, -1},
      {Day(2010, 3, 15), static_cast<DateUnit>(7), 5, Day(2010, 3, 15)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Date64Add(c.from, c.unit, c.amount), c.expected)
        << Date64Format("%yyyy-%mm-%dd", c.from) << " unit " << int(c.unit) << " by " << c.amount;
}

TEST(Date64, FormatMasks) {
  EXPECT_EQ(Date64Format("%yyyy-%mm-%dd", Day(2010, 3, 7)), "2010-03-07");
  EXPECT_EQ(Date64Format("%dd.%mm.%yy", Day(2009, 3, 7)), "07.03.09");
  EXPECT_EQ(Date64Format("%hh:%ii:%ss", 0), "00:00:00");
  EXPECT_EQ(Date64Format("%yyyy %hh:%ii:%ss", Day(21, 1, 1, 13, 5, 9)), "0021 13:05:09");
  EXPECT_EQ(Date64Format("%YYYY/%mm", -1), "%YYYY/00");
}

TEST(Date64, ParseMasks) {
  const struct {
    const char* mask;
    const char* text;
    Date64 expected;
  } cases[] = {
      {"%dd/%mm/%yyyy", "5/3/2010", Day(2010, 3, 5)},
      {"%mm/%dd/%yy", "03/05/30", Day(2030, 3, 5)},
      {"%mm/%dd/%yy", "03/05/31", Day(1931, 3, 5)},
      {"%yy", "2010", -1},
      {"%yyyy-%mm-%dd", "2010/03/07", Day(2010, 3, 7)},
      {"%YYYY-%MM-%DD", "2010-03-07", Day(2010, 3, 7)},
      {"%mm%dd", "0305", -1},
      {"%yyyy-%mm-%dd %hh:%ii:%ss", "2010-03-07 13:05:09", Day(2010, 3, 7, 13, 5, 9)},
      {"%yyyy-%mm-%dd", "2010-03-07 junk", Day(2010, 3, 7)},
      {"%x%yyyy-%mm-%dd", "AB2010-03-07", Day(2010, 3, 7)},
      {"%yyyy-%mm-%dd", "", -1},
      {"%mm/%dd/%yyyy", "", -1},
      {"%mm/%dd/%yyyy", "3/5/99999999999999999999999999", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(Date64Parse(c.mask, c.text), c.expected) << c.mask << " " << c.text;
}

TEST(Date64, NowIsAValidDate) {
  const Date64 now = Date64Now();
  EXPECT_GE(Date64Year(now), 2020);
  EXPECT_NE(now, -1);
}

}  // namespace
