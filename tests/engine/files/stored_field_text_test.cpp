// A data file's stored numbers as the loan's fields show them, and a field's
// text as the plain number the encoders take, in both test locales.
#include "stored_field_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "both_locales.h"
#include "test_locales.h"

namespace {

class StoredFieldText : public InBothLocales {};

INSTANTIATE_TEST_SUITE_P(BothLocales, StoredFieldText, testing::Bool(), LocaleCaseName);

TEST_P(StoredFieldText, AFieldsTextLosesItsGroupingAndTakesAPoint) {
  const struct {
    const char* field;  // as the "." locale shows it
    const char* plain;
  } cases[] = {{"1,234,567.89", "1234567.89"}, {"-0.50", "-0.50"}, {"12", "12"},
               {"999,999,999.99", "999999999.99"}, {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(PlainNumber(InLocale(c.field)), c.plain) << c.field;
}

// Two ways lead from a stored value to its text: the usual whole number of at
// most 18 digits, and every other form. The same value reads alike both ways.
TEST_P(StoredFieldText, AStoredValueShowsAsItsFieldDoesWhicheverWayItIsRead) {
  // Ten-thousandths shown as hundredths, grouped: a place past the shown ones
  // is refused, not rounded away; and room for 18 digits.
  constexpr FieldShape CentsOfTenThousandths{4, 2, true, 12};
  constexpr FieldShape Wide{2, 2, true, 30};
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
      {"12300", CentsOfTenThousandths, "1.23"},
      {"12345", CentsOfTenThousandths, std::nullopt},
      {"-12350", CentsOfTenThousandths, std::nullopt},
      {"-49", CentsOfTenThousandths, std::nullopt},
      {"-99900", CentsOfTenThousandths, "-9.99"},
      {"999999999999900", CentsOfTenThousandths, "99,999,999,999.99"},
      {"99999999999990000", CentsOfTenThousandths, std::nullopt},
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

}  // namespace
