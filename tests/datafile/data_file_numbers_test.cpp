// The stored whole numbers of a data file, both ways: a plain number to whole
// hundredths or ten-thousandths (cut, or rounded as the converter writes them),
// and a stored value back to its exact digits, the same in both test locales.
#include "data_file_numbers.h"

#include <gtest/gtest.h>

#include <string>

#include "both_locales.h"

namespace {

class StoredNumbers : public InBothLocales {};

INSTANTIATE_TEST_SUITE_P(BothLocales, StoredNumbers, testing::Bool(), LocaleCaseName);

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

// A stored value's digits, exactly, whatever its form and however many digits
// it has: the field text a loan shows is made from them.
TEST_P(StoredNumbers, AStoredValueSplitsIntoItsExactDigits) {
  const struct {
    const char* stored;
    int decimals;
    bool negative;
    const char* whole;
    const char* fraction;
    bool zero;
  } cases[] = {
      {"124902489", 2, false, "1249024", "89", false},
      {"-124902489", 2, true, "1249024", "89", false},
      {"5", 2, false, "0", "05", false},
      {"-0", 2, true, "0", "00", true},
      {"000123", 4, false, "0", "0123", false},
      {"12.5", 2, false, "0", "125", false},
      {"1e2", 2, false, "1", "", false},
      {"-1.5e-3", 0, true, "0", "0015", false},
      {"1234567", 0, false, "1234567", "", false},
      {"123456789012345678901234567890", 2, false, "1234567890123456789012345678", "90", false},
      {"  +7x", 1, false, "0", "7", false},
      {"", 2, false, "0", "00", true},
      {"abc", 4, false, "0", "0000", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const StoredDigits digits = StoredValueDigits(c.stored, c.decimals);
    EXPECT_EQ(digits.negative, c.negative);
    EXPECT_EQ(digits.whole, c.whole);
    EXPECT_EQ(digits.fraction, c.fraction);
    EXPECT_EQ(digits.IsZero(), c.zero);
  }
}

// A number key is read whole: digits after one sign at most, with one decimal
// point where the key stores an amount or a rate and up to two in a version,
// blanks around; nothing else, so that no value is read as its first digits.
TEST_P(StoredNumbers, AStoredNumberIsWhollyOneOfItsKeysKind) {
  using E = DataFileEncoding;
  const struct {
    const char* stored;
    bool whole, decimal, version;  // a count or a state; an amount or a rate; a version
  } cases[] = {
      {"0", true, true, true},         {" 12 ", true, true, true},     {"\t-7", true, true, true},
      {"+3", true, true, true},        {"-0", true, true, true},       {"007", true, true, true},
      {"2.7", false, true, true},      {".5", false, true, false},     {"5.", false, true, false},
      {"-12.50", false, true, true},   {"10.9.2", false, false, true}, {"10..9", false, false, false},
      {"10.9.2.1", false, false, false}, {"", false, false, false},    {"  ", false, false, false},
      {"abc", false, false, false},    {"2abc", false, false, false},  {"1e2", false, false, false},
      {"--5", false, false, false},    {"+-2", false, false, false},   {"2-", false, false, false},
      {"- 5", false, false, false},    {"2 7", false, false, false},   {"1,000", false, false, false},
      {".", false, false, false},      {"+", false, false, false},     {"0x10", false, false, false},
      {"nan", false, false, false},    {"2.7.1", false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(IsWholeStoredNumber(E::WholeNumber, c.stored), c.whole);
    EXPECT_EQ(IsWholeStoredNumber(E::State, c.stored), c.whole);
    EXPECT_EQ(IsWholeStoredNumber(E::Cents, c.stored), c.decimal);
    EXPECT_EQ(IsWholeStoredNumber(E::Rate, c.stored), c.decimal);
    EXPECT_EQ(IsWholeStoredNumber(E::Version, c.stored), c.version);
    EXPECT_EQ(StoredInteger(c.stored).has_value(), c.whole);
  }
  // Keys of text, dates and records hold no number whatever they say.
  for (const E other : {E::Text, E::StorageDate, E::Comment, E::HeaderLine, E::RowRecord})
    EXPECT_FALSE(IsWholeStoredNumber(other, "5"));
}

TEST_P(StoredNumbers, AWholeStoredNumberReadsAsItsValue) {
  const struct {
    const char* stored;
    int64_t value;
  } cases[] = {{"0", 0},       {" 12 ", 12},  {"-7", -7},     {"+3", 3},   {"-0", 0},  {"007", 7},
               {"2147483648", 2147483648}, {"-999999999999999999", -999999999999999999},
               // Beyond 18 digits: the largest of 18, of the sign.
               {"123456789012345678901234567890", 999999999999999999},
               {"-0000000000000000000000000000001", -1},
               {"-1000000000000000000", -999999999999999999}};
  for (const auto& c : cases) EXPECT_EQ(StoredInteger(c.stored), c.value) << c.stored;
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
