// The number check of the entry fields, in a "." and a "," locale.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>

#include "locale_settings.h"
#include "numeric_entry.h"
#include "test_locales.h"

namespace {

struct Case {
  const char* text;
  const char* mask;
  bool round;
  NumberEntryFault fault;
  const char* result;  // the reformatted text when there is no fault
};

using Fault = NumberEntryFault;

void RunTable(const Case* cases, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const Case& c = cases[i];
    const NumberEntry entry = CheckNumberEntry(c.text, c.mask, c.round);
    EXPECT_EQ(entry.fault, c.fault) << '"' << c.text << "\" " << c.mask;
    if (c.fault == Fault::None) {
      EXPECT_EQ(entry.text, c.result) << '"' << c.text << "\" " << c.mask;
    }
  }
}

TEST(NumericEntryTest, DotLocale) {
  LocaleSetup(DotLocale());
  const Case cases[] = {
      {"", "STANDARD", true, Fault::None, "0"},
      {"   ", "#0.0000", true, Fault::None, "0"},
      {" 1234 ", "STANDARD", true, Fault::None, "1,234.00"},
      {"1234.567", "STANDARD", true, Fault::None, "1,234.56"},  // keyword masks cut
      {"1234.567", "Standard", true, Fault::None, "1,234.56"},  // in any letter case
      {"8.12345", "#0.0000", true, Fault::None, "8.1235"},
      {"8.5", "#0.0000", true, Fault::None, "8.5000"},
      {"99.99", "#0.0000", true, Fault::None, "99.9900"},
      {"1200", "###,##0", false, Fault::None, "1,200"},
      {"12.7", "###0", false, Fault::None, "12"},
      {"-5", "##0", false, Fault::None, "-5"},
      {"-0", "STANDARD", true, Fault::None, "0.00"},
      {"999999999.99", "STANDARD", true, Fault::None, "999,999,999.99"},
      {"1.2.3", "STANDARD", true, Fault::SecondDecimalPoint, ""},
      {"1,234", "STANDARD", true, Fault::IllegalCharacter, ""},  // grouped text is not typed
      {"12/5", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"1e5", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"1 000", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"$5", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"5-3", "STANDARD", true, Fault::IllegalCharacter, ""},  // a sign inside is never dropped
      {"--5", "##0", false, Fault::IllegalCharacter, ""},
      {"125", "#0.0000", true, Fault::TooManyDigits, ""},
      {"99.99999", "#0.0000", true, Fault::TooManyDigits, ""},  // rounds up to 100
      {"1234567890.12", "STANDARD", true, Fault::TooManyDigits, ""},
      {"1234567890.12", "Standard", true, Fault::TooManyDigits, ""},
      {"10000", "###0", false, Fault::TooManyDigits, ""},
      {"-100", "##0", false, Fault::TooManyDigits, ""},  // the sign takes a digit's place
  };
  RunTable(cases, std::size(cases));
  // Only where a formatted number shows them are thousands separators left out.
  EXPECT_EQ(WithoutShownThousands("-1,234,567.5"), "-1234567.5");
  for (const char* kept : {"7,5", "1,2345", "12,34.5", "1.234,56", ",500", "500,"})
    EXPECT_EQ(WithoutShownThousands(kept), kept);
}

TEST(NumericEntryTest, CommaLocale) {
  LocaleSetup(CommaLocale());
  const Case cases[] = {
      {"1234,5", "STANDARD", true, Fault::None, "1.234,50"},
      {"8,75", "#0.0000", true, Fault::None, "8,7500"},
      // "." groups thousands here, and only where a formatted number shows it:
      // elsewhere it was meant as the decimal point, and is no number's part.
      {"1.234,56", "STANDARD", true, Fault::None, "1.234,56"},
      {"-1.234.567", "STANDARD", true, Fault::None, "-1.234.567,00"},
      {"1.5", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"7.5", "#0.0000", true, Fault::IllegalCharacter, ""},
      {"1,234.56", "#0.0000", true, Fault::IllegalCharacter, ""},
      {"1.2345", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"1234.567", "STANDARD", true, Fault::IllegalCharacter, ""},
      {".500", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"500.", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"1200", "###,##0", false, Fault::None, "1.200"},
      {"1,2,3", "#0.0000", true, Fault::SecondDecimalPoint, ""},
      {"12;5", "STANDARD", true, Fault::IllegalCharacter, ""},
      {"125,5", "#0.0000", true, Fault::TooManyDigits, ""},
  };
  RunTable(cases, std::size(cases));
  EXPECT_EQ(WithoutShownThousands(" 1.234,5 "), " 1234,5 ");
  EXPECT_EQ(WithoutShownThousands("7.5"), "7.5");
  EXPECT_EQ(ZeroEntryText("STANDARD"), "0,00");
  EXPECT_EQ(ZeroEntryText("#0.0000"), "0,0000");
  EXPECT_EQ(ZeroEntryText("###,##0"), "0");
}

TEST(NumericEntryTest, SignTests) {
  LocaleSetup(DotLocale());
  EXPECT_TRUE(IsNegativeAmount("-0.01"));
  EXPECT_TRUE(IsNegativeAmount("-1,234.00"));
  EXPECT_FALSE(IsNegativeAmount("5-"));
  EXPECT_TRUE(IsNegativeCount("-3"));
  EXPECT_FALSE(IsNegativeCount("-0.5"));  // counts read the whole number only
}

}  // namespace
