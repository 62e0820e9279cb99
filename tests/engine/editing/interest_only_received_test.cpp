// What the interest-only payment dialog shows once its amount is left.
#include <gtest/gtest.h>

#include "interest_only_received.h"
#include "locale_settings.h"
#include "test_locales.h"

namespace {

TEST(InterestOnlyReceivedTest, AmountAndDifference) {
  LocaleSetup(DotLocale());
  const struct {
    const char *typed, *scheduled, *amount, *difference;
  } cases[] = {
      {"800", "875.40", "800.00", "-75.40"},
      {"", "875.40", "0.00", "-875.40"},
      {"  ", "1,250.00", "0.00", "-1250.00"},
      {"1250", "1,250.00", "1,250.00", "0.00"},
      {"1300.5", "1,250.00", "1,300.50", "50.50"},
      // No amount is received below zero: taken without its sign, and the
      // difference from that amount, so the row built from both adds up.
      {"-5", "10.00", "5.00", "-5.00"},
      {"-50", "43.75", "50.00", "6.25"},
      // The difference from the amount as shown, to the cent.
      {"5.005", "10.00", "5.01", "-4.99"},
      // Every digit, however many digits the amounts have.
      {"-999899000", "12,375,000.00", "999,899,000.00", "987524000.00"},
      {"5000000000", "12,375,000.00", "5,000,000,000.00", "4987625000.00"},
  };
  for (const auto& c : cases) {
    const ReceivedAmount received = InterestOnlyReceived(c.typed, c.scheduled);
    EXPECT_EQ(received.amount, c.amount) << c.typed;
    EXPECT_EQ(received.difference, c.difference) << c.typed;
  }
}

}  // namespace
