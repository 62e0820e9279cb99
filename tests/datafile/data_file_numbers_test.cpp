// The stored whole numbers of a data file, both ways: a field's text or a plain
// number to whole hundredths or ten-thousandths (cut, or rounded as the
// converter writes them), and a stored value back to the text a field shows,
// in both test locales.
#include "data_file_numbers.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "test_locales.h"

namespace {

class StoredNumbers : public testing::TestWithParam<bool> {
 protected:
  void SetUp() override { LocaleSetup(GetParam() ? DotLocale() : CommaLocale()); }
};

INSTANTIATE_TEST_SUITE_P(BothLocales, StoredNumbers, testing::Bool(),
                         [](const auto& info) { return info.param ? "Dot" : "Comma"; });

TEST_P(StoredNumbers, APlainNumberBecomesWholeUnitsCutOrRoundedHalfAwayFromZero) {
  constexpr StoredRounding Cut = StoredRounding::Cut;
  constexpr StoredRounding Nearest = StoredRounding::Nearest;
  const struct {
    const char* number;
    int decimals;
    StoredRounding rounding;
    const char* stored;
  } cases[] = {
      {"1234.567", 2, Cut, "123456"},
      {"-1234.567", 2, Cut, "-123456"},
      {"0.29", 2, Cut, "29"},  // no binary noise: 0.29 x 100 is not 28
      {"-0.004", 2, Cut, "0"},
      {"7.25005", 4, Cut, "72500"},
      {"1e3", 2, Cut, "100000"},
      {"2.5E-2", 4, Cut, "250"},
      {" +12", 2, Cut, "1200"},
      {"12.5x", 2, Cut, "1250"},
      {"12345678901234567890.99", 2, Cut, "1234567890123456789099"},
      {"5", 0, Cut, "5"},
      {"", 2, Cut, "0"},
      {".", 2, Cut, "0"},
      {"abc", 4, Cut, "0"},
      {"1234.565", 2, Nearest, "123457"},
      {"1234.5649", 2, Nearest, "123456"},
      {"-1234.565", 2, Nearest, "-123457"},
      {"-0.004", 2, Nearest, "0"},
      {"-0.005", 2, Nearest, "-1"},
      {"0.995", 2, Nearest, "100"},
      {"9.99995", 4, Nearest, "100000"},
      {"99.999949", 4, Nearest, "999999"},
      {"12345678901234567890.995", 2, Nearest, "1234567890123456789100"},
      {"abc", 2, Nearest, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredWholeNumber(c.number, c.decimals, c.rounding), c.stored)
        << c.number << ", " << c.decimals << (c.rounding == Nearest ? " rounded" : " cut");
  }
  // The main program's two kinds cut.
  EXPECT_EQ(CentsValue("1234.569"), "123456");
  EXPECT_EQ(CentsValue("-0.999"), "-99");
  EXPECT_EQ(RateValue("7.25009"), "72500");
  EXPECT_EQ(RateValue("99.9999"), "999999");
}

TEST_P(StoredNumbers, AFieldsTextLosesItsGroupingAndTakesAPoint) {
  const struct {
    const char* field;  // as the "." locale shows it
    const char* plain;
  } cases[] = {{"1,234,567.89", "1234567.89"}, {"-0.50", "-0.50"}, {"12", "12"},
               {"999,999,999.99", "999999999.99"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(PlainNumber(InLocale(c.field)), c.plain) << c.field;
}

// Two ways lead from a stored value to its text: the usual whole number of at
// most 18 digits, and every other form. The same value reads alike both ways.
TEST_P(StoredNumbers, AStoredValueShowsAsItsFieldDoesWhicheverWayItIsRead) {
  // Ten-thousandths shown as rounded hundredths, grouped; and room for 18 digits.
  constexpr FieldShape RoundedToCents{4, 2, true, true, 12};
  constexpr FieldShape Wide{2, 2, false, true, 30};
  const struct {
    const char* stored;
    const FieldShape& shape;
    std::optional<std::string> shown;  // as the "." locale shows it; nothing: too large for the field
  } cases[] = {
      {"124902489", AmountField, "1,249,024.89"},
      {"-124902489", AmountField, "-1,249,024.89"},
      {"5", AmountField, "0.05"},
      {"-0", AmountField, "0.00"},
      {"99999999999", AmountField, "999,999,999.99"},
      {"100000000000", AmountField, std::nullopt},
      {"72500", RateField, "7.2500"},
      {"999999", RateField, "99.9999"},
      {"1000000", RateField, std::nullopt},
      {"9999999", WideRateField, "999.9999"},
      {"10000000", WideRateField, std::nullopt},
      {"1234567", PlainAmountField, "1,234,567.00"},
      {"1234567890", PlainAmountField, std::nullopt},
      {"12345", RoundedToCents, "1.23"},
      {"12350", RoundedToCents, "1.24"},
      {"-12350", RoundedToCents, "-1.24"},
      {"99950", RoundedToCents, "10.00"},
      {"-49", RoundedToCents, "0.00"},
      {"999999999999950", RoundedToCents, "100,000,000,000.00"},
      {"9999999999999950", RoundedToCents, std::nullopt},
      {"123456789012345678", Wide, "1,234,567,890,123,456.78"},
      {"-123456789012345678", Wide, "-1,234,567,890,123,456.78"},
  };
  const std::regex wholeNumber("[+-]?[0-9]+");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::optional<std::string> shown = c.shown ? std::optional(InLocale(*c.shown)) : std::nullopt;
    EXPECT_EQ(StoredValueText(c.stored, c.shape), shown);
    // The same value with a point, and with a leading zero past 18 digits.
    ASSERT_TRUE(std::regex_match(c.stored, wholeNumber));
    EXPECT_EQ(StoredValueText(std::string(c.stored) + ".0", c.shape), shown);
    std::string zeros = c.stored;
    zeros.insert(zeros.find_first_of("0123456789"), std::string(19, '0'));
    EXPECT_EQ(StoredValueText(zeros, c.shape), shown);
  }
}

TEST_P(StoredNumbers, AStoredNumberIsOneNumberAndNothingMore) {
  for (const char* number : {"-12.5", " 7 ", "1e5", "+3", ".5", "5.", "1.5E-3", "0"})
    EXPECT_TRUE(IsStoredNumber(number)) << number;
  for (const char* other : {"", "  ", "abc", "nan", "inf", "12x", "1e", "1,000", "--1", "1 2", "0x10", "."})
    EXPECT_FALSE(IsStoredNumber(other)) << other;
}

TEST_P(StoredNumbers, TheSignOfAStoredValue) {
  const struct {
    const char* stored;
    int sign;
  } cases[] = {{"-5", -1}, {"12", 1},   {"+7", 1},   {"-0", 0},  {"-0.000", 0},
               {"0.01", 1}, {" -0.001", -1}, {"-1e-9", -1}, {"", 0}, {"abc", 0}, {"-abc", 0}};
  for (const auto& c : cases) EXPECT_EQ(StoredValueSign(c.stored), c.sign) << c.stored;
}

}  // namespace
