// The desktop's locale as the shared routines take it, for all three programs.
#include <gtest/gtest.h>

#include <QLocale>

#include <string>

#include "locale_settings.h"
#include "locale_source.h"
#include "qt_test_env.h"
#include "user_locale.h"

namespace {

TEST(UserLocaleSource, ReadsSeparatorsDatePictureAndCurrencyShape) {
  struct Case {
    QLocale locale;
    std::string decimal, thousands, dateSeparator, symbol;
    int positive, negative, groupFirst;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/", "$", 0, 0, 3},
      {QLocale(QLocale::German, QLocale::Germany), ",", ".", ".", "\u20AC", 3, 8, 3},
      {QLocale(QLocale::Hindi, QLocale::India), ".", ",", "/", "\u20B9", 0, 2, 3},
      // Groups apart by a narrow and by a plain non-breaking space.
      {QLocale(QLocale::French, QLocale::France), ",", "\u202F", "/", "\u20AC", 3, 15, 3},
      {QLocale(QLocale::Swedish, QLocale::Sweden), ",", "\u00A0", "-", "kr", 3, 8, 3},
      // No currency symbol and no grouping: the currency shape stays as it was.
      {QLocale::c(), ".", ",", " ", "", 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const LocaleSource source = UserLocaleSource(c.locale);
    EXPECT_EQ(source.decimalSeparator, c.decimal);
    EXPECT_EQ(source.thousandsSeparator, c.thousands);
    EXPECT_EQ(source.dateSeparator, c.dateSeparator);
    EXPECT_EQ(source.shortDatePicture, c.locale.dateFormat(QLocale::ShortFormat).toStdString());
    EXPECT_EQ(source.currencySymbol, c.symbol);
    EXPECT_EQ(source.currencyPositivePattern, c.positive);
    EXPECT_EQ(source.currencyNegativePattern, c.negative);
    EXPECT_EQ(source.currencyGroupFirst, c.groupFirst);
    EXPECT_EQ(source.currencyDecimals, 2);
    EXPECT_EQ(source.monthNames[0], c.locale.monthName(1).toStdString());
    EXPECT_EQ(source.dayNames[0], c.locale.dayName(7).toStdString());  // Sunday first
  }
  EXPECT_EQ(UserLocaleSource(QLocale(QLocale::Hindi, QLocale::India)).currencyGroupRest, 2);
}

// The converter's way: numbers from the user's locale, dates from the locale
// without the user's own changes.
TEST(UserLocaleSource, NumbersFollowTheUserAndDatesTheLocale) {
  TestApp();
  QLocale user(QLocale::German, QLocale::Germany);
  const LocaleSource source = UserLocaleSource(user, QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(source.decimalSeparator, ",");
  EXPECT_EQ(source.thousandsSeparator, ".");
  EXPECT_EQ(source.dateSeparator, "/");
  LocaleSetup(source);
  EXPECT_EQ(UserDateMask, "%mm/%dd/%yyyy");
}

TEST(DateSeparatorOf, TakesWhatStandsBetweenTheFirstTwoFields) {
  struct Case {
    const char* picture;
    const char* separator;
  };
  for (const Case& c : {Case{"d. M. yyyy", ". "}, Case{"dd'/'MM'/'yyyy", "/"}, Case{"d MMM yyyy", " "},
                        Case{"yyyy", "/"}, Case{"yyyy.", "."}})
    EXPECT_EQ(DateSeparatorOf(c.picture), c.separator) << c.picture;
}

TEST(DateSeparatorOf, ShortDatePicturesBecomeNumericMasks) {
  struct Case {
    const char* picture;
    const char* shortDate;
    const char* mask;
  };
  for (const Case& c : {Case{"M/d/yyyy", "M/d/yyyy", "%mm/%dd/%yyyy"}, Case{"d/M/yy", "d/M/yyyy", "%dd/%mm/%yyyy"},
                        Case{"dd.MM.yy", "dd.MM.yyyy", "%dd.%mm.%yyyy"}, Case{"dd-MMM-yy", "dd-MM-yyyy", "%dd-%mm-%yyyy"},
                        Case{"yyyy-MM-dd", "yyyy-MM-dd", "%yyyy-%mm-%dd"}}) {
    LocaleSource source;
    source.shortDatePicture = c.picture;
    source.dateSeparator = source.localeDateSeparator = DateSeparatorOf(c.picture);
    LocaleSetup(source);
    EXPECT_EQ(ShortDateFormat, c.shortDate) << c.picture;
    EXPECT_EQ(UserDateMask, c.mask) << c.picture;
  }
}

}  // namespace
