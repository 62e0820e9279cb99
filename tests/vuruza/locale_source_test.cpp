// The desktop's locale as the shared routines take it.
#include <gtest/gtest.h>

#include "locale_source.h"

namespace {

TEST(LocaleSourceFrom, ReadsSeparatorsDatePictureAndCurrencyShape) {
  struct Case {
    QLocale locale;
    std::string decimal, thousands, dateSeparator, symbol;
    int positive, negative, groupFirst;
  };
  const Case cases[] = {
      {QLocale(QLocale::English, QLocale::UnitedStates), ".", ",", "/", "$", 0, 0, 3},
      {QLocale(QLocale::German, QLocale::Germany), ",", ".", ".", "\u20AC", 3, 8, 3},
      {QLocale(QLocale::Hindi, QLocale::India), ".", ",", "/", "\u20B9", 0, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale.name().toStdString());
    const LocaleSource source = LocaleSourceFrom(c.locale);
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
  EXPECT_EQ(LocaleSourceFrom(QLocale(QLocale::Hindi, QLocale::India)).currencyGroupRest, 2);
}

}  // namespace
