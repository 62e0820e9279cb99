#include "number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "currency_format.h"
#include "locale_settings.h"
#include "both_locales.h"
#include "test_locales.h"

namespace {

// Texts are written for the "." locale (InLocale gives them in the active one).
class NumberText : public InBothLocales {};

INSTANTIATE_TEST_SUITE_P(BothLocales, NumberText, testing::Bool(), LocaleCaseName);

struct FormatCase {
  double value;
  const char* mask;  // masks are never translated
  bool rounding;
  const char* expected;
};

TEST_P(NumberText, FormatNumberMasks) {
  const FormatCase cases[] = {
      {1234567.891, "###,###,##0.00", true, "1,234,567.89"},
      {-1234567.891, "###,###,##0.00", true, "-1,234,567.89"},
      {1234.5678, "Standard", true, "1,234.56"},  // keyword masks cut
      {0, "Standard", true, "0.00"},
      {-1234.5, "STANDARD", true, "-1,234.50"},
      {-234, "###,##0", false, "-234"},
      {-1234, "#,##0", false, "1,234"},  // the sign finds no digit position
      {1234567890.12, "Standard", true, "234,567,890.12"},
      {5.1, "FIXED", true, "5.1"},
      {5, "fixed", true, "5"},
      {0.129, "Fixed", true, "0.12"},
      {7.12346, "##0.0000", true, "7.1235"},
      {2.7, "##0", true, "2"},
      {-7.9, "##0", false, "-7"},
      {123456, "##########0", true, "123456"},
      {2.7, "##0.", true, "3"},
      {2.7, "##0.", false, "2"},
      {-0.004, "#0.00", true, "-0.00"},
      {1.5, "#.##", true, "1.5"},
      {1.05, "#.##", true, "1.05"},
      {1, "#.##", true, "1"},
      {12, "0.0000", true, "2.0000"},
      {3.14159, "0.000000000000", false, "3.141590000000"},
      {0.30000000000000004, "0.000000000000", false, "0.300000000000"},
      {1234, "", true, ""},
      {1234, "   ", true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask, c.rounding), InLocale(c.expected))
        << c.value << " " << c.mask << " " << c.rounding;
}

// Ties are decided on the double's exact value, away from zero; never by
// printf's ties-to-even.
TEST_P(NumberText, FormatNumberRoundsExactTiesAwayFromZero) {
  const FormatCase cases[] = {
      {0.125, "0.00", true, "0.13"},     // exact tie
      {-0.125, "#0.00", true, "-0.13"},
      {2.5, "##0.", true, "3"},
      {-2.5, "##0.", true, "-3"},
      {0.5, "0.", true, "1"},
      {1.005, "0.00", true, "1.00"},     // stored as 1.00499999...
      {2.675, "0.00", true, "2.67"},     // stored as 2.67499999...
      {1.125, "#,##0.00", true, "1.13"},
      {999.9951, "#,##0.00", true, "1,000.00"},
      {1.005, "0.000", false, "1.005"},  // the ten-decimal text rounds at the tenth
      {0.125, "0.0", false, "0.1"},      // cut, not rounded
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatNumber(c.value, c.mask, c.rounding), InLocale(c.expected))
        << c.value << " " << c.mask;
}

// The cut of a mask takes no cent a value never lost: every amount typed,
// stored or rounded to cents shows as it is, at every size a money field
// holds, each cent at a million, ten million and the top; what a computed
// value holds beyond the cents is still cut, never rounded.
TEST_P(NumberText, AmountsOfEverySizeShowTheirCents) {
  const struct {
    const char* whole;  // as shown
    int64_t value;
  } wholes[] = {{"0", 0}, {"1", 1}, {"999,999", 999999}, {"1,000,000", 1000000}, {"1,234,567", 1234567},
                {"10,000,000", 10000000}, {"12,345,678", 12345678}, {"99,999,999", 99999999},
                {"999,999,999", 999999999}};
  for (const auto& whole : wholes) {
    for (int cents = 0; cents < 100; ++cents) {
      const std::string shown = InLocale(std::string(whole.whole) + "." + static_cast<char>('0' + cents / 10) +
                                         static_cast<char>('0' + cents % 10));
      SCOPED_TRACE(shown);
      const double typed = ValLocale(StripThousands(shown));
      const double rounded = static_cast<double>(whole.value * 100 + cents) / 100;
      const double added = static_cast<double>(whole.value) + cents / 100.0;
      for (const double value : {typed, rounded, added}) {
        EXPECT_EQ(FormatNumber(value, "Standard", true), shown);
        // The sign needs a digit position of its own.
        if (whole.value < 100000000) {
          EXPECT_EQ(FormatNumber(-value, "Standard", true), value == 0 ? shown : "-" + shown);
        }
      }
    }
  }
  const FormatCase computed[] = {
      {1234567.129, "Standard", true, "1,234,567.12"},
      {20833421.6116384, "Standard", true, "20,833,421.61"},
      {999999999.999, "Standard", true, "999,999,999.99"},
      {683440.3168244786, "Standard", false, "683,440.31"},
      {123456.99999999, "###,##0", false, "123,456"},
      {1234567.13, "#########.##", true, "1234567.13"},
      {1234567.13, "#######0.000000000000", false, "1234567.130000000000"},
  };
  for (const auto& c : computed)
    EXPECT_EQ(FormatNumber(c.value, c.mask, c.rounding), InLocale(c.expected)) << c.value << " " << c.mask;
}

// Only a whole mask that is a keyword's letters, in any case, is one.
TEST(NumberMasks, AKeywordStandsForItsMaskInAnyLetterCase) {
  const struct {
    const char* mask;
    std::string_view expanded;
  } cases[] = {
      {"Standard", "###,###,##0.00"}, {"STANDARD", "###,###,##0.00"}, {"standard", "###,###,##0.00"},
      {"Fixed", "#########.##"},      {"FIXED", "#########.##"},      {"##0.0000", "##0.0000"},
      {"Standard ", "Standard "},     {"Standards", "Standards"},     {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandedMask(c.mask), c.expanded) << '"' << c.mask << '"';
}

TEST_P(NumberText, FormatNumberOddValues) {
  EXPECT_EQ(FormatNumber(1e22, "#,##0.00", true), InLocale("0,000.00"));
  EXPECT_EQ(FormatNumber(std::nan(""), "#,##0.00", true), InLocale("0.00"));
  EXPECT_EQ(FormatNumber(std::numeric_limits<double>::infinity(), "0.0", true), InLocale("0.0"));
}

TEST_P(NumberText, ValLocaleReadsLocaleText) {
  const struct {
    const char* text;
    double expected;
  } cases[] = {
      {"1,234.56", 1234.56}, {"1234.5", 1234.5},  {"", 0.0},       {"abc", 0.0},
      {"  -12.5xyz", -12.5}, {"+7", 7.0},         {"1e3", 1000.0}, {"1.5e", 1.5},
      {".25", 0.25},         {"-", 0.0},          {"1e999", std::numeric_limits<double>::infinity()},
      {"1e-999", 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(ValLocale(InLocale(c.text)), c.expected) << c.text;
  // A thousands separator is dropped wherever it stands.
  EXPECT_EQ(ValLocale(InLocale("1,2,3.5")), 123.5);
}

TEST_P(NumberText, StripThousandsRemovesEverySeparator) {
  EXPECT_EQ(StripThousands(InLocale("1,234,567.89")), InLocale("1234567.89"));
  EXPECT_EQ(StripThousands("12"), "12");
}

TEST_P(NumberText, ValidateNumberTextCodes) {
  const struct {
    const char* text;
    int32_t code;
    double value;
  } cases[] = {
      {"1,234", 1, 1234},    {"1,234.5", 2, 1234.5}, {"-.5", -2, -0.5},
      {"12.", 1, 12},        {"1,23", 0, 0},         {"1,234,56", 0, 0},
      {"1.2.3", 0, 0},       {"12a", 0, 0},          {"1 2", 0, 0},
      {"  12  ", 1, 12},     {"$1,000", 0, 0},       {"$1000", 1, 1000},
      {"", 0, 0},            {"1,2345", 1, 12345},   {"-12", -1, -12},
      {".", 0, 0},           {"99999999999", 1, 99999999999.0},
  };
  for (const auto& c : cases) {
    double value = -777;
    EXPECT_EQ(ValidateNumberText(InLocale(c.text), DecimalSeparator, ThousandsSeparator, &value),
              c.code)
        << c.text;
    EXPECT_EQ(value, c.code == 0 ? -777 : c.value) << c.text;
    EXPECT_EQ(ValidateNumberText(InLocale(c.text), DecimalSeparator, ThousandsSeparator, nullptr),
              c.code);
  }
}

TEST_P(NumberText, FormatCurrencyLocaleUsesTheLocaleFormat) {
  const bool dot = GetParam();
  EXPECT_EQ(FormatCurrencyLocale(InLocale("1234.56")), dot ? "$1,234.56" : "1.234,56 \u20AC");
  EXPECT_EQ(FormatCurrencyLocale(InLocale("-1234.5")), dot ? "($1,234.50)" : "-1.234,50 \u20AC");
  EXPECT_EQ(FormatCurrencyLocale(InLocale("0.125")), dot ? "$0.13" : "0,13 \u20AC");
  EXPECT_EQ(FormatCurrencyLocale(InLocale("1234567.8949")),
            dot ? "$1,234,567.89" : "1.234.567,89 \u20AC");
  EXPECT_EQ(FormatCurrencyLocale("1234.56"), dot ? "$1,234.56" : "1.234,56 \u20AC");
  for (const char* refused : {"", "abc", "1,234.56", "12-", "1.2.3", " 12", "-"})
    EXPECT_EQ(FormatCurrencyLocale(refused), "") << refused;
}

TEST(CurrencyFormat, PatternsGroupingAndLeadingZero) {
  CurrencyFormat format;
  format.decimalSeparator = ".";
  format.thousandsSeparator = ",";
  format.symbol = "$";
  const struct {
    int positive, negative, groupFirst, groupRest;
    bool leadingZero;
    const char* number;
    const char* expected;
  } cases[] = {
      {2, 1, 3, 3, true, "1234567", "$ 1,234,567.00"},
      {1, 1, 3, 2, true, "123456789.5", "12,34,56,789.50$"},
      {0, 1, 3, 0, true, "123456789", "$123456,789.00"},
      {0, 1, 0, 0, true, "123456789", "$123456789.00"},
      {0, 1, 3, 3, false, ".5", "$.50"},
      {0, 1, 3, 3, true, "007", "$7.00"},
      {0, 9, 3, 3, true, "-1.005", "-$ 1.01"},
      {0, 15, 3, 3, true, "-2", "(2.00 $)"},
      {0, 13, 3, 3, true, "-2", "2.00- $"},
  };
  for (const auto& c : cases) {
    format.positivePattern = c.positive;
    format.negativePattern = c.negative;
    format.groupFirst = c.groupFirst;
    format.groupRest = c.groupRest;
    format.leadingZero = c.leadingZero;
    EXPECT_EQ(ApplyCurrencyFormat(c.number, format).value_or("refused"), c.expected) << c.number;
  }
  format.negativePattern = 16;
  EXPECT_FALSE(ApplyCurrencyFormat("1", format));
}

}  // namespace
