#include "currency64.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "locale_settings.h"
#include "both_locales.h"

namespace {

class Currency : public InBothLocales {
 protected:
  // Entry text uses the locale's decimal separator; "." always works too.
  static std::string Entry(std::string text) {
    for (char& c : text)
      if (c == '.') c = DecimalSeparator[0];
    return text;
  }
};

INSTANTIATE_TEST_SUITE_P(BothLocales, Currency, testing::Bool(), LocaleCaseName);

TEST_P(Currency, TextToCurrencyRoundsAtTheFifthDecimal) {
  const struct {
    const char* text;
    Currency64 expected;
  } cases[] = {
      {"1234.56", 12345600},   {"-1234.56", -12345600}, {"12", 120000},     {"12.", 120000},
      {".5", 5000},            {"-.5", -5000},          {"0.00005", 1},     {"0.00004", 0},
      {"-0.00005", -1},        {"1.23456789", 12346},   {"2.99995", 30000}, {" 7.25 ", 72500},
      {"1234.5000000000", 12345000},                    {"-", 0},           {".", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToCurrency(c.text), c.expected) << c.text;
    EXPECT_EQ(TextToCurrency(Entry(c.text)), c.expected) << Entry(c.text);
  }
}

TEST_P(Currency, TextToCurrencyRefusesAnythingButPlainNumbers) {
  for (const char* text : {"1,234.56", "1.2.3", "12-", "", "   ", "1e5", "+5", "$5", "1 000"})
    EXPECT_EQ(TextToCurrency(text), 0) << text;
}

TEST_P(Currency, TextToCurrencySaturatesInsteadOfOverflowing) {
  constexpr Currency64 kMax = std::numeric_limits<Currency64>::max();
  constexpr Currency64 kMin = std::numeric_limits<Currency64>::min();
  EXPECT_EQ(TextToCurrency("922337203685477.5807"), kMax);
  EXPECT_EQ(TextToCurrency("-922337203685477.5808"), kMin);
  EXPECT_EQ(TextToCurrency("99999999999999999999999999"), kMax);
  EXPECT_EQ(TextToCurrency("-99999999999999999999999999.9"), kMin);
}

TEST(CurrencyToText, RoundsHalfUpOnTheMagnitude) {
  const struct {
    Currency64 amount;
    int32_t decimals;
    const char* expected;
  } cases[] = {
      {12345600, 2, "1234.56"}, {12345650, 2, "1234.57"}, {12345649, 2, "1234.56"},
      {-12345650, 2, "-1234.57"}, {9950, 2, "1.00"},      {15000, 4, "1.5000"},
      {15000, 0, "2."},         {-1, 2, "-0.00"},         {99995, 3, "10.000"},
      {12345, 1, "1.2"},        {12345, 9, "1.2345"},     {0, 2, "0.00"},
      {std::numeric_limits<Currency64>::min(), 2, "-922337203685477.58"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CurrencyToText(c.amount, c.decimals), c.expected) << c.amount << " " << c.decimals;
}

TEST_P(Currency, FormatCurrencyAmountWithoutSymbol) {
  const bool dot = GetParam();
  EXPECT_EQ(FormatCurrencyAmount(12345600, 2, 0), dot ? "1,234.56" : "1.234,56 ");
  EXPECT_EQ(FormatCurrencyAmount(-12345600, 2, 0), dot ? "-1,234.56" : "-1.234,56");
  EXPECT_EQ(FormatCurrencyAmount(12345678901234, 2, 0),
            dot ? "1,234,567,890.12" : "1.234.567.890,12 ");
  EXPECT_EQ(FormatCurrencyAmount(-1, 2, 0), dot ? "-0.00" : "-0,00");
  EXPECT_EQ(FormatCurrencyAmount(15000, 4, 0), dot ? "1.5000" : "1,5000 ");
  EXPECT_EQ(FormatCurrencyAmount(15000, 0, 0), dot ? "2" : "2 ");
  EXPECT_EQ(FormatCurrencyAmount(15000, 2, 1), dot ? "$1.50" : "1,50 \u20AC");
  EXPECT_EQ(FormatCurrencyAmount(15000, 12, 0), " ");
}

TEST_P(Currency, FormatCurrencyAmountInTheLocalesOwnFormat) {
  const bool dot = GetParam();
  EXPECT_EQ(FormatCurrencyAmount(-12345600, -1, -1), dot ? "-$1,234.56" : "-1.234,56 \u20AC");
  EXPECT_EQ(FormatCurrencyAmount(12345600, -1, -1), dot ? "$1,234.56" : "1.234,56 \u20AC");
}

}  // namespace
