// The text forms of the data file's values, in both test locales.
#include <gtest/gtest.h>

#include "data_file_format.h"
#include "data_file_keys.h"
#include "date64.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "saved_rows_rules.h"
#include "data_file_numbers.h"
#include "stored_field_text.h"

#include "loan_form_fixture.h"
#include "test_locales.h"
#include "text_scan.h"

namespace {

class DataFileFormat : public testing::TestWithParam<TestLocale> {
 protected:
  void SetUp() override { UseLocale(GetParam()); }
};

TEST_P(DataFileFormat, AmountsAndRatesAreWholeNumbersOfTheirUnit) {
  const struct {
    const char* field;  // as the "." locale shows it
    const char* cents;
    const char* rate;
  } cases[] = {
      {"1,234.56", "123456", "12345600"},
      {"0.00", "0", "0"},
      {"-12.34", "-1234", "-123400"},
      {"1.239", "123", "12390"},  // a third decimal is cut, not rounded
      {"0.29", "29", "2900"},     // no binary noise: 0.29 x 100 is not 28
      {"7.25", "725", "72500"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    EXPECT_EQ(CentsValue(PlainNumber(InLocale(c.field))), c.cents);
    EXPECT_EQ(RateValue(PlainNumber(InLocale(c.field))), c.rate);
  }
}

TEST_P(DataFileFormat, DatesAreStoredYearFirstOrNotAtAll) {
  EXPECT_EQ(StorageDateValue(DateText(2013, 5, 20)), "2013-05-20");
  EXPECT_EQ(StorageDateValue(""), "");
  EXPECT_EQ(StorageDateValue("  "), "");
  EXPECT_EQ(StorageDateValue("99" + DateSeparator + "99" + DateSeparator + "2013"), "");
  EXPECT_EQ(StoredDate("2013-05-20"), Date64Make(2013, 5, 20, 0, 0, 0));
  EXPECT_EQ(StoredDate("2013-02-30"), Date64Invalid);
  EXPECT_EQ(StoredDate(""), Date64Invalid);
  // Earlier converters wrote the month and the day as stored; nothing may follow the day.
  EXPECT_EQ(StoredDate(" 2013-5-2 "), Date64Make(2013, 5, 2, 0, 0, 0));
  for (const char* other : {"2013-05-20x", "2013-5-2 1", "2013x05x20", "13-05-20", "2013-005-20", "2013-05"})
    EXPECT_EQ(StoredDate(other), Date64Invalid) << other;
  EXPECT_EQ(StoredDateShown("2013-05-20"), DateText(2013, 5, 20));
  // A date no field can show would be saved back as none.
  EXPECT_EQ(StoredDateShown("1601-01-01"), DateText(1601, 1, 1));
  EXPECT_EQ(StoredDateShown("1600-12-31"), "");
  EXPECT_EQ(StoredDateShown("2013-02-30"), "");
}

TEST_P(DataFileFormat, TheSpecimenRowIsWrittenExactly) {
  const AmortizationGrid::Row row{DateText(2013, 6, 1), InLocale("7.2500"),    InLocale("1,470.67"),
                                  InLocale("598.12"),   InLocale("747.55"),    InLocale("125.00"),
                                  InLocale("0.00"),     InLocale("119,252.45"), "0", "0,0"};
  EXPECT_EQ(GridRowRecord(row), "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|0,0");

  AmortizationGrid::Row back;
  ASSERT_TRUE(DecodeGridRow(GridRowRecord(row), back));
  for (int column = ColDate; column <= ColBalance; ++column) EXPECT_EQ(back[column], row[column]);
  EXPECT_EQ(back[ColNoIntPaid], "0");  // no interest carried, as the calculation leaves it
  EXPECT_EQ(back[ColStatus], "0,0");
}

// French and Swiss locales group thousands with a no-break space, two or
// three bytes in UTF-8, or an apostrophe: every amount is stored as its
// digits, and reads back as it was shown.
TEST_P(DataFileFormat, AmountsGroupedByAnySeparatorAreStoredAsTheirDigits) {
  for (const char* thousands : {"\u00A0", "\u202F", "'"}) {
    LocaleSource locale = GetParam() == TestLocale::Dot ? DotLocale() : CommaLocale();
    locale.thousandsSeparator = thousands;
    LocaleSetup(locale);
    SCOPED_TRACE(thousands);
    const AmortizationGrid::Row row{DateText(2013, 6, 1), InLocale("7.2500"),     InLocale("1,470.67"),
                                    InLocale("598.12"),   InLocale("747.55"),     InLocale("125.00"),
                                    InLocale("0.00"),     InLocale("119,252.45"), InLocale("1,234,567.00"),
                                    "0,0"};
    EXPECT_EQ(GridRowRecord(row), "2013-06-01|72500|147067|59812|74755|12500|000|11925245|123456700|0,0");
    AmortizationGrid::Row back;
    ASSERT_TRUE(DecodeGridRow(GridRowRecord(row), back));
    EXPECT_EQ(back, row);
  }
}

TEST_P(DataFileFormat, AmountsBesideACurrencyBlankAreStoredWithoutIt) {
  AmortizationGrid::Row row{DateText(2013, 6, 1), InLocale("7.2500"), InLocale("1,470.67") + " "};
  const std::string record = GridRowRecord(row);
  EXPECT_EQ(textkit::SplitAt(record, "|")[2], "147067");
}

TEST_P(DataFileFormat, RowsWithADecimalPointAreReadUnscaled) {
  AmortizationGrid::Row row;
  ASSERT_TRUE(DecodeGridRow("2013-06-01|72500|1234.56|10|20.5|0|0|900|0| 8,255 ", row));
  EXPECT_EQ(row[ColPayment], InLocale("1,234.56"));
  EXPECT_EQ(row[ColInterest], InLocale("10.00"));
  EXPECT_EQ(row[ColPrincipal], InLocale("20.50"));
  EXPECT_EQ(row[ColBalance], InLocale("900.00"));
  EXPECT_EQ(row[ColStatus], "8,255");

  ASSERT_TRUE(DecodeGridRow("2013-06-01|72500|123456|0|0|0|0|0|0|0,0", row));
  EXPECT_EQ(row[ColPayment], InLocale("1,234.56"));
}

TEST_P(DataFileFormat, ARowWithoutAUsableDateIsRejected) {
  AmortizationGrid::Row row;
  for (const char* record : {"", "|72500|100|0|0|0|0|0|0|0,0", "2013-13-01|72500|100",
                             "0001-01-01|72500|100", "1012-01-01|72500|100", "06/01/2013|72500|100"})
    EXPECT_FALSE(DecodeGridRow(record, row)) << record;
}

INSTANTIATE_TEST_SUITE_P(Locales, DataFileFormat,
                         testing::Values(TestLocale::Dot, TestLocale::Comma), LocaleName);

TEST(DataFileText, CommentsCarryTheirBoldFlagLast) {
  EXPECT_EQ(CommentValue("", "0"), " 0");
  EXPECT_EQ(CommentValue("  Pay on time ", "1"), "Pay on time1");
  const struct {
    const char* value;
    const char* text;
    const char* flag;
  } cases[] = {{"Pay on time1", "Pay on time", "1"}, {" 0", "", "0"}, {"1", "", "0"}, {"", "", "0"},
               // A damaged flag: saved back as it stood, the text "0" would be lost on the next open.
               {"0\r", "0", "0"}, {"Late fees apply x", "Late fees apply", "0"},
               // A CR in the text reads as the blank a save makes of it, so the blank
               // before the flag is trimmed on this open and not only on the next.
               {"0\r0", "0", "0"}, {"Pay\ron time1", "Pay on time", "1"}, {"\r \r1", "", "0"}};
  for (const auto& c : cases) {
    const CommentLine line = DecodeComment(c.value);
    EXPECT_EQ(line.text, c.text) << c.value;
    EXPECT_EQ(line.boldFlag, c.flag) << c.value;
  }
}

TEST(DataFileText, VersionKeepsAThirdFieldOnlyAboveZero) {
  EXPECT_EQ(VersionKeyText("10.9.0.0"), "10.9");
  EXPECT_EQ(VersionKeyText("10.9.2.0"), "10.9.2");
  EXPECT_EQ(VersionKeyText("10.0.0.0"), "10.0");
}

TEST(DataFileText, SkeletonListsTheSevenSections) {
  EXPECT_EQ(DataFileSkeleton(),
            "; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n"
            "; (unless you've received instructions from Tech Support to do so)\r\n"
            " \r\n[version]\r\n \r\n[input]\r\n \r\n[report]\r\n \r\n[comments]\r\n"
            " \r\n[coupons]\r\n \r\n[header]\r\n \r\n[grid]\r\n");
}

}  // namespace
