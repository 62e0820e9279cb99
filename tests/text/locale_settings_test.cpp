#include "locale_settings.h"

#include <gtest/gtest.h>

#include "test_locales.h"

namespace {

LocaleSource WithDate(LocaleSource locale, const char* picture, const char* separator) {
  locale.shortDatePicture = picture;
  locale.dateSeparator = separator;
  locale.localeDateSeparator = separator;
  return locale;
}

TEST(LocaleSetup, TakesSeparatorsFromTheSource) {
  LocaleSetup(DotLocale());
  EXPECT_EQ(DecimalSeparator, ".");
  EXPECT_EQ(ThousandsSeparator, ",");
  EXPECT_EQ(DateSeparator, "/");
  EXPECT_EQ(StorageDateMask, "%yyyy-%mm-%dd");
  LocaleSetup(CommaLocale());
  EXPECT_EQ(DecimalSeparator, ",");
  EXPECT_EQ(ThousandsSeparator, ".");
  EXPECT_EQ(DateSeparator, ".");
}

TEST(LocaleSetup, NumericPicturesAndMasks) {
  const struct {
    const char* picture;
    const char* separator;
    const char* format;
    bool fixed;
    const char* hint;
    const char* userMask;
  } cases[] = {
      {"M/d/yyyy", "/", "M/d/yyyy", false, "%m/%d/%yyyy", "%mm/%dd/%yyyy"},
      {"M/d/yy", "/", "M/d/yyyy", true, "%m/%d/%yyyy", "%mm/%dd/%yyyy"},
      {"dd.MM.yyyy", ".", "dd.MM.yyyy", false, "%dd.%mm.%yyyy", "%dd.%mm.%yyyy"},
      {" d.M.yy ", ".", "d.M.yyyy", true, "%d.%m.%yyyy", "%dd.%mm.%yyyy"},
      {"yyyy-MM-dd", "-", "yyyy-MM-dd", false, "%yyyy-%mm-%dd", "%yyyy-%mm-%dd"},
      // A separator of two characters stays whole in the masks.
      {"yyyy. MM. dd.", ". ", "yyyy. MM. dd.", false, "%yyyy. %mm. %dd.", "%yyyy. %mm. %dd."},
      {"d/M", "/", "d/M", false, "%d/%m", "%dd/%mm"},
  };
  for (const auto& c : cases) {
    LocaleSetup(WithDate(DotLocale(), c.picture, c.separator));
    EXPECT_EQ(ShortDateFormat, c.format) << c.picture;
    EXPECT_EQ(ShortDateFixed, c.fixed) << c.picture;
    EXPECT_EQ(DateFormatHint, c.hint) << c.picture;
    EXPECT_EQ(UserDateMask, c.userMask) << c.picture;
    EXPECT_EQ(DateFormatWarning, "") << c.picture;
  }
}

TEST(LocaleSetup, MonthNamesAreReplacedWithAWarning) {
  LocaleSetup(WithDate(DotLocale(), "dd-MMM-yy", "-"));
  EXPECT_EQ(ShortDateFormat, "dd-MM-yyyy");
  EXPECT_TRUE(ShortDateFixed);
  EXPECT_EQ(DateFormatHint, "%dd-%mm-%yyyy");
  EXPECT_EQ(UserDateMask, "%dd-%mm-%yyyy");
  EXPECT_EQ(DateFormatWarning,
            "Your system's default Short Date format (for your Locale) indicates that text "
            "descriptors are used within dates (rather than all numbers), as in 05-Mar-10.\r\n\r\n"
            "This program uses (and expects) all dates to be displayed, entered and stored using "
            "NUMBERS ONLY for the day, month and a 4-digit year.  Your current settings will most "
            "likely cause problems during program execution so, to avoid those problems, dates "
            "will be displayed (and should be entered) in a number only format (e.g.: "
            "05-03-2010).");
}

TEST(LocaleSetup, LongMonthAndDayNamesAreReplaced) {
  LocaleSetup(WithDate(CommaLocale(), "d. MMMM yyyy", "."));
  EXPECT_EQ(ShortDateFormat, "d. MM yyyy");
  EXPECT_TRUE(ShortDateFixed);
  EXPECT_NE(DateFormatWarning.find("as in 5. M\u00E4rz 2010.\r\n"), std::string::npos);
  EXPECT_TRUE(DateFormatWarning.ends_with("(e.g.: 5. 03 2010)."));
  LocaleSetup(WithDate(DotLocale(), "M/dddd/yy", "/"));
  EXPECT_EQ(ShortDateFormat, "M/dd/yyyy");
  EXPECT_NE(DateFormatWarning.find("as in 3/Friday/10."), std::string::npos);
}

TEST(LocaleSetup, PercentOrTildeSeparatorFallsBackToTheLocalesOwn) {
  for (const char* bad : {"%", " ~ "}) {
    LocaleSource locale = DotLocale();
    locale.dateSeparator = bad;
    locale.localeDateSeparator = "-";
    LocaleSetup(locale);
    EXPECT_EQ(DateSeparator, "-") << bad;
  }
}

}  // namespace
