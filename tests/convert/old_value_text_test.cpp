// The value rules of the old files, case by case.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "locale_settings.h"
#include "test_locales.h"
#include "converted_file.h"
#include "old_value_text.h"

namespace {

class OldValueText : public testing::Test {
 protected:
  void SetUp() override { LocaleSetup(DotLocale()); }
};

TEST_F(OldValueText, QuotesComeOffEachEndWherePresent) {
  EXPECT_EQ(QuoteStripped("\"abc\""), "abc");
  EXPECT_EQ(QuoteStripped("\"abc"), "abc");
  EXPECT_EQ(QuoteStripped("abc\""), "abc");
  EXPECT_EQ(QuoteStripped("\"\"x\"\""), "\"x\"");
  EXPECT_EQ(QuoteStripped(" \"abc\""), " \"abc");
  EXPECT_EQ(QuoteStripped("\""), "");
  // Blanks after the closing quote, as a line's end may have gained, go with
  // it; nothing else after it does, and blanks inside the quotes stay.
  EXPECT_EQ(QuoteStripped("\"0.0000\"  "), "0.0000");
  EXPECT_EQ(QuoteStripped("\"0,0\" \t"), "0,0");
  EXPECT_EQ(QuoteStripped("\" Loan \" "), " Loan ");
  EXPECT_EQ(QuoteStripped("\"0.0000\"x"), "0.0000\"x");
  EXPECT_EQ(QuoteStripped("\"   "), "   ");
}

TEST_F(OldValueText, WholeNumbersTakeBlanksASignAndDigits) {
  const std::pair<const char*, int64_t> cases[] = {
      {"12", 12}, {" \t-1", -1}, {"+7x", 7}, {"3.9", 3}, {"", 0}, {"x1", 0}, {"- 4", 0},
      {"99999999999999999999999", 100'000'000'000'000'000}};
  for (const auto& [text, value] : cases) EXPECT_EQ(WholeNumberValue(text), value) << text;
}

TEST_F(OldValueText, AmountsBecomeWholeHundredthsAndRatesTenThousandths) {
  EXPECT_EQ(StoredOldNumber(*UsNumberText("1,234,567.89"), DataFileEncoding::Cents), "123456789");
  EXPECT_EQ(StoredOldNumber(*UsNumberText("-5.00"), DataFileEncoding::Cents), "-500");
  EXPECT_EQ(StoredOldNumber(*UsNumberText("19.99"), DataFileEncoding::Cents), "1999");
  EXPECT_EQ(StoredOldNumber(*UsNumberText("7.125"), DataFileEncoding::Rate), "71250");
  EXPECT_EQ(StoredTermNumber(*UsNumberText("-5.00"), DataFileEncoding::Cents), "0");
  EXPECT_EQ(StoredTermNumber(*UsNumberText(""), DataFileEncoding::Cents), "0");
  EXPECT_EQ(StoredTermNumber(*UsNumberText("0"), DataFileEncoding::Rate), "0");
  // Exactly, with no binary noise: 12.345 x 100 as a double is 1234.4999...
  EXPECT_EQ(StoredOldNumber(*UsNumberText("12.345"), DataFileEncoding::Cents), "1235");
  EXPECT_EQ(StoredOldNumber(*UsNumberText("-0.004"), DataFileEncoding::Cents), "0");
  // The U.S. form whatever the locale: "." is the point under any settings,
  // and the encoders write no separator of the locale's.
  LocaleSetup(CommaLocale());
  EXPECT_EQ(StoredTermNumber(*UsNumberText("1,234.50"), DataFileEncoding::Cents), "123450");
  EXPECT_EQ(StoredOldNumber(*UsNumberText("-1,234,567.89"), DataFileEncoding::Cents), "-123456789");
  EXPECT_EQ(StoredTermNumber(*UsNumberText("6.0000"), DataFileEncoding::Rate), "60000");
}

// Every value of a U.S. number's form is read; nothing else passes for one.
TEST_F(OldValueText, OnlyValuesInTheUsFormAreRead) {
  struct Case {
    const char* text;
    std::optional<std::string> plain;
  };
  const Case cases[] = {
      {"100,000.00", "100000.00"}, {"1,234,567.89", "1234567.89"}, {"6.0000", "6.0000"}, {" -5.00 ", "-5.00"},
      {"+7", "+7"},                {"", "0"},                      {" \t", "0"},         {".5", ".5"},
      {"12.", "12."},              {"999", "999"},                 {"1234567", "1234567"},
      {"100.000,00", {}},          {"6,0000", {}},                 {"515,77", {}},        {"11.514,23", {}},
      {"1,00", {}},                {"12,3456", {}},                {"1,000,00", {}},      {"0,500", {}},
      {"1234,567", {}},            {"1.2.3", {}},                  {"abc", {}},           {"5a", {}},
      {"-", {}},                   {".", {}},                      {",", {}},             {"1,", {}},
      {"1 000", {}},               {"$5", {}},                     {"- 4", {}},           {"1e5", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(UsNumberText(c.text), c.plain) << "'" << c.text << "'";
}

TEST_F(OldValueText, OnlyBlanksOrTheUsDateFormPassForADate) {
  const std::pair<const char*, bool> cases[] = {
      {"02/01/2024", true}, {"2/1/2024", true},   {" 01/01/2011", true}, {"13/45/2011", true},
      {"", true},           {" ", true},          {"01.02.2024", false}, {"15.01.2025", false},
      {"2024-02-01", false}, {"01/02/24", false}, {"001/02/2024", false}, {"01/02/2024x", false},
      {"01-02-2024", false}, {"hello", false},    {"01/02/", false},     {"1//2024", false}};
  for (const auto& [text, form] : cases) EXPECT_EQ(IsUsDateForm(text), form) << "'" << text << "'";
}

TEST_F(OldValueText, SlashDatesMustBeValidByTheOldMask) {
  const std::pair<const char*, const char*> cases[] = {
      {"03/05/2011", "2011-03-05"}, {"12/31/1999", "1999-12-31"}, {" 02/01/2024", "2024-02-01"},
      {"02/01/2024 ", "2024-02-01"}, {"", ""},                    {"  ", ""},
      // No date: kept, trimmed, for the converted file's check to name.
      {"13/45/2011", "13/45/2011"}, {"02/30/2011", "02/30/2011"}, {" hello ", "hello"}};
  for (const auto& [old, stored] : cases) EXPECT_EQ(SlashDateToStorage(old), stored) << old;
}

TEST_F(OldValueText, CommaDatesAreStoredWithTwoDigitsOfMonthAndDay) {
  const std::pair<const char*, const char*> cases[] = {
      {"2011,3,5", "2011-03-05"}, {"11,3,5", "2011-03-05"}, {"2011,12,1", "2011-12-01"},
      {" 2024, 2, 1 ", "2024-02-01"}, {"98,07,04", "2098-07-04"},
      // Blank stays blank, as the loader reads a blank date; no date is kept for the check to name.
      {"", ""}, {" ", ""}, {"2011", "2011"}, {"abc", "abc"}, {"99", "99"}, {"2024,13,1", "2024,13,1"},
      // Anything beside the three numbers makes no date either.
      {"2024,2,1x", "2024,2,1x"}, {"2024x,2,1", "2024x,2,1"}, {"2024,2,1,5", "2024,2,1,5"},
      {"2024,+2,1", "2024,+2,1"}, {"20245,2,1", "20245,2,1"}, {"2024,2,001", "2024,2,001"}};
  for (const auto& [old, stored] : cases) EXPECT_EQ(CommaDateToStorage(old), stored) << old;
}

TEST_F(OldValueText, OnlyCommasBetweenQuotesSeparateQuotedTexts) {
  const auto fields = QuotedFieldsOf("\"Smith, John\",\"1 Main St\",\"\",\"Dayton, OH\"", 4);
  EXPECT_EQ(fields, (std::vector<std::string>{"\"Smith, John\"", "\"1 Main St\"", "\"\"",
                                              "\"Dayton, OH\""}));
  EXPECT_EQ(QuotedFieldsOf("\"a\",\"b\"", 4), (std::vector<std::string>{"\"a\"", "\"b\"", "", ""}));
  EXPECT_EQ(FieldsOf("1,2,3", ",", 2), (std::vector<std::string>{"1", "2"}));
}

TEST_F(OldValueText, TheTenthRowFieldCountsItsColumnFromOne) {
  const std::pair<const char*, const char*> cases[] = {
      {"3,2", "4,2"}, {"3,2,7", "4,2"}, {"0,2", "0,2"}, {"3,0", "3,0"},
      {"3", "3"},     {"", ""},         {"-1,2", "-1,2"}, {"12,5x", "13,5x"}};
  for (const auto& [field, renumbered] : cases) EXPECT_EQ(RenumberRowField10(field), renumbered) << field;
}

TEST_F(OldValueText, HeaderTextLandsWholeInTheFirstLine) {
  EXPECT_EQ(JoinHeaderText({"ABC", " Loan ", "~x"}), "ABCLoan-x");
  EXPECT_EQ(JoinHeaderText({" ", "", "\t"}), "");
}

}  // namespace
