// Amounts as the engine writes them into fields and cells: rounded to the
// cent from their exact value however large, never cut, never "-0.00".
#include <gtest/gtest.h>

#include <limits>

#include "currency64.h"
#include "locale_settings.h"
#include "money_text.h"
#include "test_locales.h"

namespace {

TEST(MoneyText, RoundsToTheCentAtAnySize) {
  const struct {
    double amount;
    const char* dot;
    const char* comma;
  } cases[] = {
      {726475.64, "726,475.64", "726.475,64"},          // its ten-decimal text is ...6399999999
      {732659.70 - 6184.06, "726,475.64", "726.475,64"},
      {800000.00 + 78118.82, "878,118.82", "878.118,82"},
      {1203172.6899999999, "1,203,172.69", "1.203.172,69"},
      {999999999.99, "999,999,999.99", "999.999.999,99"},
      {0.5, "0.50", "0,50"},
      {0.005, "0.01", "0,01"},
      {-0.005, "-0.01", "-0,01"},
      {-0.004, "0.00", "0,00"},
      {-1e-10, "0.00", "0,00"},
      {-0.0, "0.00", "0,00"},
      {-1234567.891, "-1,234,567.89", "-1.234.567,89"},
  };
  for (const auto& c : cases) {
    LocaleSetup(DotLocale());
    EXPECT_EQ(MoneyText(c.amount), c.dot) << c.amount;
    LocaleSetup(CommaLocale());
    EXPECT_EQ(MoneyText(c.amount), c.comma) << c.amount;
  }
  LocaleSetup(DotLocale());
}

// Amounts far beyond every field reach the conversion only from absurd typed
// input; they hold at the 64-bit limit with their sign, whatever their length.
TEST(MoneyText, AmountsBeyondTheCurrencyRangeHoldAtItsLimit) {
  constexpr Currency64 largest = std::numeric_limits<Currency64>::max();
  for (const double amount : {1e15, 1e53, 1e60, 1e300}) {
    EXPECT_EQ(CurrencyOf(amount), largest) << amount;
    EXPECT_EQ(CurrencyOf(-amount), -largest - 1) << amount;
  }
}

}  // namespace
