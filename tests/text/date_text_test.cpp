#include "date_text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "beep.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "test_dates.h"
#include "both_locales.h"
#include "test_locales.h"

namespace {

int32_t ThisYear() { return Date64Year(Date64Now()); }

// Date texts are written month/day/year; the "," locale reads day.month.year.
std::string DateInLocale(const std::string& text) {
  if (DateSeparator == "/") return text;
  const size_t first = text.find('/');
  if (first == std::string::npos) return text;
  const size_t second = text.find('/', first + 1);
  const std::string month = text.substr(0, first);
  const std::string day = text.substr(first + 1, second == std::string::npos ? second : second - first - 1);
  return day + "." + month + (second == std::string::npos ? "" : "." + text.substr(second + 1));
}

class DateText : public InBothLocales {
 protected:
  void SetUp() override {
    InBothLocales::SetUp();
    ResetBeepCount();
  }
};

INSTANTIATE_TEST_SUITE_P(BothLocales, DateText, testing::Bool(), LocaleCaseName);

TEST_P(DateText, TextToDateCompletesYears) {
  const struct {
    const char* text;
    Date64 expected;
  } cases[] = {
      {"3/5/2010", Day(2010, 3, 5)}, {"3/5/10", Day(2010, 3, 5)},  {"3/5/71", Day(1971, 3, 5)},
      {"3/5/70", Day(2070, 3, 5)},   {"3/5/7", Day(2007, 3, 5)},   {"3/5", Day(ThisYear(), 3, 5)},
      {"3/5/ 10", Day(2010, 3, 5)},  {"2/30/2010", -1},            {"13/5/2010", -1},
      {"3/5/12345", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToDate(DateInLocale(c.text), ""), c.expected) << c.text;
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(TextToDate("   ", ""), -1);
  EXPECT_EQ(BeepCount(), 1);
  // A storage text is one field for either separator and passes whole.
  EXPECT_EQ(TextToDate("2010-03-05", StorageDateMask), Day(2010, 3, 5));
}

TEST_P(DateText, NormaliseKeepsTypedDigitsUnlessTheYearIsCompleted) {
  EXPECT_EQ(NormaliseDateText(DateInLocale("3/5/2010"), ""), DateInLocale("3/5/2010"));
  EXPECT_EQ(NormaliseDateText(DateInLocale("03/5/10"), ""), DateInLocale("03/5/2010"));
  EXPECT_EQ(NormaliseDateText(GetParam() ? "3/5/10/junk" : "5.3.10.junk", ""),
            DateInLocale("3/5/2010"));
  EXPECT_EQ(NormaliseDateText(DateInLocale("3/5"), ""),
            DateInLocale("3/5/" + std::to_string(ThisYear())));
  EXPECT_EQ(NormaliseDateText("2010-03-05", StorageDateMask), "2010-03-05");
}

TEST_P(DateText, StrictReadingTakesTheYearAsTyped) {
  EXPECT_EQ(TextToDateStrict(DateInLocale("3/5/10"), ""), 1);
  EXPECT_EQ(TextToDate(DateInLocale("3/5/10"), "") == Day(10, 3, 5), false);
  EXPECT_EQ(TextToDateStrict(DateInLocale("13/5/2010"), ""), 0);
  EXPECT_EQ(TextToDateStrict("", ""), 0);
  EXPECT_EQ(BeepCount(), 0);
}

TEST_P(DateText, DateToTextAndLocaleFormats) {
  EXPECT_EQ(DateToText(Day(2010, 3, 5), ""), GetParam() ? "03/05/2010" : "05.03.2010");
  EXPECT_EQ(DateToText(Day(2010, 3, 5), StorageDateMask), "2010-03-05");
  EXPECT_EQ(FormatDate64Locale(Day(2010, 3, 5)), GetParam() ? "3/5/2010" : "05.03.2010");
  EXPECT_EQ(FormatDate64Locale(Day(1601, 1, 1)), GetParam() ? "1/1/1601" : "01.01.1601");
  EXPECT_EQ(FormatDate64Locale(Day(1600, 12, 31)), "");
  EXPECT_EQ(FormatDate64Locale(-1), "");
  EXPECT_EQ(BeepCount(), 0);
  EXPECT_EQ(DateToText(-1, ""), "");
  EXPECT_EQ(DateToText(0, StorageDateMask), "");
  EXPECT_EQ(BeepCount(), 2);
}

TEST_P(DateText, AddToDateLandsOnTheLastDayOfShortMonths) {
  const struct {
    Date64 from;
    int32_t unit;
    int32_t amount;
    Date64 expected;
  } cases[] = {
      {Day(2010, 1, 31), 1, 1, Day(2010, 2, 28)},
      {Day(2012, 1, 31), 1, 1, Day(2012, 2, 29)},
      {Day(2012, 2, 29), 0, 1, Day(2013, 2, 28)},
      {Day(2010, 1, 31), 1, 601, Day(2060, 2, 29)},
      {Day(2010, 3, 15), 3, -1, Day(2010, 3, 14)},
      {Day(2010, 3, 15), 2, 2, Day(2010, 3, 29)},
      {Day(2010, 3, 5), 1, 0, Day(2010, 3, 5)},
      {Day(2010, 3, 31, 9, 30), 1, 1, Day(2010, 4, 30, 9, 30)},
      {Day(2010, 3, 31), 1, -1, Day(2010, 2, 28)},
      {Day(2010, 3, 15), 1, -200, Day(1993, 7, 15)},  // no 8-bit month field
      // Above 110 months the step goes by years first, then months.
      {Day(2012, 2, 29), 1, 121, Day(2022, 3, 28)},
      {Day(2010, 3, 15), 259, 1, Day(2010, 3, 15)},    // unknown unit: unchanged
  };
  for (const auto& c : cases)
    EXPECT_EQ(AddToDate(c.from, c.unit, c.amount, 0), c.expected)
        << DateToText(c.from, StorageDateMask) << " unit " << c.unit << " by " << c.amount;
  EXPECT_EQ(BeepCount(), 0);
}

TEST_P(DateText, AddToDateFailsWithABeepAndEnds) {
  EXPECT_EQ(AddToDate(0, 1, 1, 0), -1);
  EXPECT_EQ(AddToDate(-1, 3, 1, 0), -1);
  EXPECT_EQ(AddToDate(Day(9999, 12, 31), 1, 1, 0), -1);
  EXPECT_EQ(AddToDate(Day(9999, 1, 31), 0, 1, 0), -1);
  EXPECT_EQ(AddToDate(Day(1, 1, 31), 1, -1, 0), -1);
  EXPECT_EQ(AddToDate(Day(2010, 1, 31), 1, 2147483647, 0), -1);
  EXPECT_EQ(BeepCount(), 6);
}

TEST_P(DateText, DateDiffCountsMonthAnniversaries) {
  const struct {
    const char* from;
    const char* to;
    int32_t totalDays, years, months, days;
  } cases[] = {
      {"1/31/2010", "3/31/2010", 59, 0, 2, 0},  // anniversaries 2/28 and 3/31
      {"1/15/2009", "3/20/2010", 429, 1, 2, 5},
      {"1/31/2010", "4/30/2010", 89, 0, 3, 0},
      {"1/30/2012", "2/29/2012", 30, 0, 1, 1},  // the 28th stands for the 30th
      {"1/29/2012", "2/29/2012", 31, 0, 1, 0},  // a leap February has the 29th
      {"1/29/2012", "2/28/2012", 30, 0, 0, 30},
      {"1/29/2011", "2/28/2011", 30, 0, 1, 0},
      {"3/5/2010", "3/5/2010", 0, 0, 0, 0},
      {"3/6/2010", "3/5/2010", 0, 0, 0, 0},     // second before first
  };
  for (const auto& c : cases) {
    DateDiffParts parts{-5, -5, -5, -5, -5, -5, -5};
    const std::string from = DateInLocale(c.from), to = DateInLocale(c.to);
    EXPECT_EQ(DateDiff(from, "", to, "", &parts, 3), c.totalDays) << c.from << " " << c.to;
    EXPECT_EQ(parts.TotalDays, c.totalDays) << c.from << " " << c.to;
    EXPECT_EQ(parts.Years, c.years) << c.from << " " << c.to;
    EXPECT_EQ(parts.Months, c.months) << c.from << " " << c.to;
    EXPECT_EQ(parts.Days, c.days) << c.from << " " << c.to;
    EXPECT_EQ(parts.Hours + parts.Minutes + parts.Seconds, 0);
    EXPECT_EQ(DateDiff(from, "", to, "", nullptr, 1), c.years * 12 + c.months);
    EXPECT_EQ(DateDiff(from, "", to, "", nullptr, 0), c.years);
  }
  EXPECT_EQ(BeepCount(), 0);
}

TEST_P(DateText, DateDiffTimeAndFailures) {
  const char* mask = "%yyyy-%mm-%dd %hh:%ii:%ss";
  DateDiffParts parts;
  EXPECT_EQ(DateDiff("2010-01-01 00:00:00", mask, "2010-01-02 03:04:05", mask, &parts, 3), 1);
  EXPECT_EQ(parts.Hours, 3);
  EXPECT_EQ(parts.Minutes, 4);
  EXPECT_EQ(parts.Seconds, 5);
  EXPECT_EQ(DateDiff("2010-01-01", StorageDateMask, DateInLocale("3/1/2010"), "", &parts, 3), 59);

  DateDiffParts untouched{7, 7, 7, 7, 7, 7, 7};
  EXPECT_EQ(DateDiff("  ", "", DateInLocale("3/1/2010"), "", &untouched, 3), 0);
  EXPECT_EQ(DateDiff(DateInLocale("3/1/2010"), "", "", "", &untouched, 1), 0);
  // An invalid date ends at once instead of walking forever.
  EXPECT_EQ(DateDiff(DateInLocale("2/30/2010"), "", DateInLocale("3/1/2010"), "", &untouched, 3),
            0);
  EXPECT_EQ(DateDiff(DateInLocale("3/1/2010"), "", "x", "", &untouched, 3), 0);
  EXPECT_EQ(untouched.TotalDays, 7);
  EXPECT_EQ(untouched.Months, 7);
  EXPECT_EQ(BeepCount(), 4);
}

// Some locales write "2010. 03. 05.": a separator of two characters splits
// the fields whole, and the blank after the dot belongs to no field.
TEST(DateTextTwoCharacterSeparator, FieldsSplitAtTheWholeSeparator) {
  LocaleSource locale = DotLocale();
  locale.dateSeparator = locale.localeDateSeparator = ". ";
  locale.shortDatePicture = "yyyy. MM. dd.";
  LocaleSetup(locale);
  ResetBeepCount();
  ASSERT_EQ(UserDateMask, "%yyyy. %mm. %dd.");
  EXPECT_EQ(DateToText(Day(2010, 3, 5), ""), "2010. 03. 05.");
  EXPECT_EQ(FormatDate64Locale(Day(2010, 3, 5)), "2010. 03. 05.");
  const struct {
    const char* text;
    Date64 expected;
  } cases[] = {
      {"2010. 03. 05.", Day(2010, 3, 5)}, {"2010. 3. 5.", Day(2010, 3, 5)},
      {"10. 3. 5.", Day(2010, 3, 5)},     {"71. 3. 5", Day(1971, 3, 5)},
      {"2010. 2. 30.", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(TextToDate(c.text, ""), c.expected) << c.text;
  EXPECT_EQ(NormaliseDateText("10. 3. 5.", ""), "2010. 3. 5.");
  EXPECT_EQ(NormaliseDateText("2010. 3. 5.", ""), "2010. 3. 5.");
  EXPECT_EQ(BeepCount(), 0);
}

TEST(Beep, InstalledHookHearsEveryBeep) {
  LocaleSetup(DotLocale());
  ResetBeepCount();
  int heard = 0;
  SetBeepHook([&heard] { ++heard; });
  DateToText(-1, "");
  TextToDate("", "");
  SetBeepHook(nullptr);
  DateToText(-1, "");
  EXPECT_EQ(heard, 2);
  EXPECT_EQ(BeepCount(), 3);
}

}  // namespace
