// The stored whole numbers of a data file come back exactly, however large,
// and a value too large for its field is never cut: a term of the loan refuses
// the file, a saved schedule row drops the saved rows.
#include "data_file_load.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data_file_keys.h"
#include "data_file_numbers.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "ini_file.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "numeric_entry.h"
#include "stored_field_shape.h"
#include "stored_field_text.h"
#include "test_locales.h"
#include "ui.h"
#include "whole_number.h"

namespace {

class DataFileNumbers : public testing::TestWithParam<TestLocale> {
 protected:
  void SetUp() override {
    UseLocale(GetParam());
    t.program.ProgramFolder = folder.Path();
  }
  std::string WriteFile(const std::string& lines) { return folder.DataFile(lines); }

  ScratchFolder folder;
  TestBench t;
};

// Hundredths as the "." locale shows them: "124902489" gives "1,249,024.89".
std::string DotAmount(const std::string& hundredths) {
  std::string whole = hundredths.size() > 2 ? hundredths.substr(0, hundredths.size() - 2) : "0";
  std::string cents = std::string(hundredths.size() < 2 ? 2 - hundredths.size() : 0, '0') +
                      hundredths.substr(hundredths.size() < 2 ? 0 : hundredths.size() - 2);
  for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
  return whole + "." + cents;
}

std::vector<std::string> StoredAmounts() {
  std::vector<std::string> amounts = {"1", "29", "100", "124902489", "1234567891",
                                      "9999999999", "99999999999"};
  for (int cents = 0; cents < 100; ++cents) {
    const std::string two = (cents < 10 ? "0" : "") + WholeNumberText(cents);
    amounts.push_back("100000000" + two);  // 1,000,000.xx
    amounts.push_back("999999999" + two);  // 999,999,999.xx
  }
  return amounts;
}

TEST_P(DataFileNumbers, EveryStoredAmountComesBackExactlyAndSavesAsItWas) {
  const char* amountKeys[] = {"prin", "ppmt", "insesc", "taxesc", "othesc"};
  for (const std::string& stored : StoredAmounts()) {
    SCOPED_TRACE(stored);
    std::string input = "[input]\r\n";
    for (const char* key : amountKeys) input += std::string(key) + "=" + stored + "\r\n";
    // A row as the writer stores it: the shown digits ("0.01" as "001").
    std::string digits = DotAmount(stored);
    std::erase(digits, ',');
    std::erase(digits, '.');
    const std::string record = "2013-06-01|72500|" + digits + "|" + digits + "|000|000|000|" +
                               digits + "|000|0,0";
    const std::string path = WriteFile(input + "[coupons]\r\nlf0=1\r\nlf2=" + stored +
                                       "\r\n[grid]\r\ngsave=1\r\ntotp=1\r\n0=" + record +
                                       "\r\n1=" + record + "\r\n");
    const std::string shown = InLocale(DotAmount(stored));

    ASSERT_EQ(LoadDataFile(t.bench, path), 1);
    for (GadgetId field : {GadgetLoanAmount, GadgetPeriodicPayment, GadgetInsuranceEscrow,
                           GadgetTaxEscrow, GadgetOtherPayment, GadgetLateFeeAmount})
      EXPECT_EQ(t.form.Text(field), shown) << field;
    for (int column : {ColPayment, ColInterest, ColBalance})
      EXPECT_EQ(t.engine.state.ScheduleGrid[1][column], shown) << column;

    // Saved and loaded again, nothing has moved by a cent.
    const std::string resaved = folder.File("resaved.vnx");
    t.ui.Answer(mb::IdYes);
    ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
    for (const char* key : amountKeys) EXPECT_EQ(ReadPref("input", key, resaved), stored) << key;
    EXPECT_EQ(ReadPref("coupons", "lf2", resaved), stored);
    EXPECT_EQ(ReadPref("grid", "1", resaved), record);
    ASSERT_EQ(LoadDataFile(t.bench, resaved), 1);
    EXPECT_EQ(t.form.Text(GadgetLoanAmount), shown);
    EXPECT_EQ(t.engine.state.ScheduleGrid[1][ColBalance], shown);
  }
}

TEST_P(DataFileNumbers, RatesComeBackToTheTenThousandth) {
  const struct {
    const char* stored;
    const char* rate;       // "#0.0000"
    const char* wideRate;   // "##0.0000"
  } cases[] = {{"1", "0.0001", "0.0001"},          {"72500", "7.2500", "7.2500"},
               {"805751", "80.5751", "80.5751"},   {"999999", "99.9999", "99.9999"},
               {"725005", "72.5005", "72.5005"},   {"72500.0", "7.2500", "7.2500"},
               {"9999999", nullptr, "999.9999"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    const std::string stored = c.stored;
    const std::string record = "2013-06-01|" + stored + "|100|0|0|0|0|100|0|0,0";
    const std::string path = WriteFile(
        "[input]\r\nvrt4=" + stored + "\r\n" +
        (c.rate ? "lnrt=" + stored + "\r\n[coupons]\r\nlf0=1\r\nlf3=" + stored + "\r\n"
                : std::string()) +
        "[grid]\r\ngsave=1\r\ntotp=1\r\n0=" + record + "\r\n1=" + record + "\r\n");
    ASSERT_EQ(LoadDataFile(t.bench, path), 1);
    if (c.rate) {
      EXPECT_EQ(t.form.Text(GadgetInterestRate), InLocale(c.rate));
      EXPECT_EQ(t.form.Text(GadgetLateFeePercent), InLocale(c.rate));
    }
    EXPECT_EQ(t.engine.state.VarRateOpts[4], InLocale(c.wideRate));
    EXPECT_EQ(t.engine.state.ScheduleGrid[1][ColRate], InLocale(c.wideRate));
  }
}

// Values one digit wider than their field: the file is refused with the key
// named, and the form keeps what it showed.
TEST_P(DataFileNumbers, AValueTooLargeForItsFieldRefusesTheFile) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* before = "";  // another key line the case needs first
  } cases[] = {
      {"input", "prin", "123456789000"}, {"input", "prin", "100000000000.5"},
      {"input", "lnrt", "1230000"},      {"input", "lnrt", "99999999"},
      {"input", "lnrt", "999999.5"},  // rounds to 100.0000
      {"input", "ppmt", "100000000000"}, {"input", "insesc", "-100000000000"},
      {"input", "taxesc", "100000000000.0"}, {"input", "othesc", "100000000000"},
      // 10,000 years; 10,000 weeks.
      {"input", "term", "120000"},       {"input", "term", "18072500"},
      {"input", "term", "10000", "freq=9\r\n"},
      {"input", "noint", "1000000"},     {"input", "intonly", "1000000"},
      {"input", "vrt0", "10000"},        {"input", "vrt3", "99999999999"},
      {"input", "vrt4", "10000000"},     {"input", "vrt5", "10000000"},
      {"coupons", "lf1", "100000"},      {"coupons", "lf2", "100000000000"},
      {"coupons", "lf3", "10000000"},
      // Odd days on 30-day months.
      {"input", "oddy", "1000"},         {"input", "oddy", "-1000"},
      {"input", "oddy", "123456789012345678901234567890"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[") + c.section + "]\r\nlf0=1\r\n" + c.before + c.key +
                                       "=" + c.value + "\r\n");
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].flags, mb::Ok | mb::IconExclamation);
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "The file you selected:\r\n\t" + path + "\r\nholds a value too large for its field:"
              "\r\n\t[" + c.section + "] " + c.key + "=" + c.value +
                  "\r\n\r\nThe file cannot be loaded. It has not been changed.");
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
    EXPECT_EQ(fresh.ui.Cursor(), CursorShape::Normal);
  }
}

// A value that is more than a number, or a count that is not a whole one, is
// no value its field shows: the file is refused with the key named rather than
// loaded as the digits the value begins with, or as 0. An exponent is no part
// of a stored number. Where the loader shows none of the value (odd days off
// 30-day months), its width is not looked at; its form is.
TEST_P(DataFileNumbers, AValueItsFieldCannotShowRefusesTheFile) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
    const char* before = "";  // another key line the case needs first
    const char* shown = nullptr;  // the value as the message shows it, when not as it is
  } cases[] = {
      // A character that does not print is named by its code, not shown as nothing.
      {"input", "prin", "12\x1A", "", "12<code 26>"}, {"input", "oddy", "3\t4", "", "3<code 9>4"},
      {"input", "oddy", "12abc"},  {"input", "oddy", "1.5"},     {"input", "oddy", "--3"},
      {"input", "noint", "12abc"}, {"input", "intonly", "3 4"},  {"input", "term", "360 months"},
      {"input", "vrt1", "2.5"},    {"input", "prin", "123abc"},  {"input", "lnrt", "72500%"},
      {"input", "ppmt", "5e"},     {"coupons", "lf1", "30days"}, {"coupons", "lf2", "2500x"},
      {"input", "prin", "abc"},    {"input", "prin", "-abc"},    {"input", "noint", "1e2"},
      {"input", "intonly", "12.0"}, {"input", "oddy", "1e5"},    {"input", "taxesc", "1e12"},
      {"input", "term", "1.2e5"},  {"coupons", "lf1", "1e5"},    {"input", "oddy", "12abc", "calc=1\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[") + c.section + "]\r\nlf0=1\r\n" + c.before + c.key +
                                       "=" + c.value + "\r\n");
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "The file you selected:\r\n\t" + path + "\r\nholds a value its field cannot show:"
              "\r\n\t[" + c.section + "] " + c.key + "=" + (c.shown ? c.shown : c.value) +
                  "\r\n\r\nThe file cannot be loaded. It has not been changed.");
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
  }

  const struct {
    const char* lines;
    GadgetId field;
    const char* shown;
  } loaded[] = {
      {"calc=2\r\noddy=1000\r\n", GadgetOddDays, "0"},
      {"prin=\r\n", GadgetLoanAmount, "0.00"},
      {"oddy= -12 \r\n", GadgetOddDays, "-12"},
      {"oddy=+0\r\n", GadgetOddDays, "0"},
      {"oddy=\r\n", GadgetOddDays, ""},
      {"noint= 100 \r\n", GadgetInterestFreeCount, "100"},
      {"intonly=012\r\n", GadgetInterestOnlyCount, "12"},
  };
  for (const auto& c : loaded) {
    SCOPED_TRACE(c.lines);
    TestBench fresh;
    ASSERT_EQ(LoadDataFile(fresh.bench, WriteFile(std::string("[input]\r\n") + c.lines)), 1);
    EXPECT_EQ(fresh.form.Text(c.field), InLocale(c.shown));
  }
}

// Every number and choice key of the loan is read whole: a value that is
// not wholly a number of its key's kind (digits after one sign at most, with
// one decimal point where the key stores an amount or a rate, blanks around)
// refuses the file with the key and value named, the form and the file left
// as they were, where it was read as 0 or as the digits it begins with and a
// loan figured on values nobody wrote. A blank value keeps its meaning.
TEST_P(DataFileNumbers, EveryNumberAndChoiceKeyIsReadWhole) {
  // The values picked from a list.
  const std::set<std::string> choices{"calc", "fixvar", "freq", "smdt", "clcpmt", "fixd", "bldu", "eqpmt",
                                      "xtnd", "vrt6", "gsave"};
  const auto isChoice = [&choices](const DataFileKey& key) { return choices.count(key.name) > 0; };
  // Read as their defaults instead (LoadDataFileTest).
  const std::set<std::string> displayOptions{"styl", "pmt#", "ytot", "ytot0", "ytot1", "ytot2",
                                             "cmt0", "cmt1", "lf0", "hdr"};
  std::vector<DataFileKey> keys{datafile::OddDays};
  for (const DataFileKey& key : DataFileKeys) {
    const DataFileEncoding e = key.encoding;
    if (e == DataFileEncoding::Cents || e == DataFileEncoding::Rate || e == DataFileEncoding::State ||
        e == DataFileEncoding::WholeNumber)
      if (std::string(key.name) != datafile::OddDays.name && !displayOptions.count(key.name)) keys.push_back(key);
  }
  for (const DataFileKey& key : keys) {
    const bool decimals = key.encoding == DataFileEncoding::Cents || key.encoding == DataFileEncoding::Rate;
    std::vector<std::string> refused{"abc", "2abc", "1e2", "--5", "2 7", "+-2", "2-"};
    if (!decimals) refused.push_back("2.7");
    if (decimals) refused.push_back("2.7.1");
    for (const std::string& value : refused) {
      SCOPED_TRACE(std::string(key.name) + "=" + value);
      TestBench fresh;
      fresh.program.ProgramFolder = folder.Path();
      fresh.form.SetText(GadgetLoanName, "before");
      fresh.ui.Answer(mb::IdOk);
      const std::string path = WriteFile(std::string("[") + key.section + "]\r\n" + key.name + "=" + value + "\r\n");
      const std::string bytes = ReadBytes(path);
      EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
      EXPECT_EQ(ReadBytes(path), bytes);
      EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
      EXPECT_EQ(fresh.ui.Asked().size(), 1u);
      if (fresh.ui.Asked().empty()) continue;
      EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
      EXPECT_EQ(fresh.ui.Asked()[0].text,
                "The file you selected:\r\n\t" + path + "\r\n" +
                    (isChoice(key) ? "holds a choice its list does not have:" : "holds a value its field cannot show:") +
                    "\r\n\t[" + key.section + "] " + key.name + "=" + value +
                    "\r\n\r\nThe file cannot be loaded. It has not been changed.");
    }
    // Blank, and whole numbers of the key's kind with blanks around them, open.
    std::vector<std::string> taken{"", "  ", " 1 ", "+1", "-0"};
    if (decimals) taken.insert(taken.end(), {"2.0", " -2.00 ", "5."});
    for (const std::string& value : taken) {
      SCOPED_TRACE(std::string(key.name) + "=" + value + " (taken)");
      TestBench fresh;
      fresh.program.ProgramFolder = folder.Path();
      fresh.ui.Answer(mb::IdOk);  // an unusable saved schedule's message
      const std::string path = WriteFile(std::string("[") + key.section + "]\r\n" + key.name + "=" + value + "\r\n");
      EXPECT_EQ(LoadDataFile(fresh.bench, path), 1);
      for (const auto& asked : fresh.ui.Asked()) EXPECT_NE(asked.title, "Unable to open file...");
    }
  }
}

// The version key reads as the version a writer gives it ("10", "10.9",
// "10.9.2"); more than that refuses the file with the key named. Below 10 it
// is the file of an older version, whatever follows.
TEST_P(DataFileNumbers, TheVersionIsReadWhole) {
  for (const char* version : {"10abc", "10.9x", "10.5e1", "10.9.2.1", "10..9", "10."}) {
    SCOPED_TRACE(version);
    TestBench fresh;
    fresh.ui.Answer(mb::IdOk);
    const std::string path = folder.File("version.vnx");
    WriteBytes(path, std::string("[version]\r\nver=") + version + "\r\n");
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    EXPECT_EQ(fresh.ui.Asked().size(), 1u);
    if (fresh.ui.Asked().empty()) continue;
    EXPECT_EQ(fresh.ui.Asked()[0].text, "The file you selected:\r\n\t" + path +
                                            "\r\nholds a value its field cannot show:\r\n\t[version] ver=" + version +
                                            "\r\n\r\nThe file cannot be loaded. It has not been changed.");
  }
  for (const char* version : {"10", " 10.9 ", "10.9.2", "+10.0"}) {
    SCOPED_TRACE(version);
    TestBench fresh;
    const std::string path = folder.File("version.vnx");
    WriteBytes(path, std::string("[version]\r\nver=") + version + "\r\n");
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 1);
  }
}

// The widest value each field takes, as the user can type it, opens whole and
// is saved back as it was, also once the fields were left and show it in
// their masks (a count's thousands grouped).
TEST_P(DataFileNumbers, TheLargestValuesEachFieldHoldsAreLoadedAndSavedBack) {
  const std::string coupons = "[coupons]\r\nlf0=1\r\nlf1=99999\r\nlf2=99999999999\r\nlf3=9999999\r\n";
  const std::string monthly = WriteFile(
      "[input]\r\nprin=99999999999\r\nlnrt=999999\r\nppmt=99999999999\r\ninsesc=-99999999999\r\n"
      "noint=999999\r\nintonly=999999\r\nvrt0=9999\r\nvrt3=9999\r\nvrt4=9999999\r\nterm=119999\r\n"
      "oddy=-999\r\n" +
      coupons);
  ASSERT_EQ(LoadDataFile(t.bench, monthly), 1);
  EXPECT_EQ(t.form.Text(GadgetTermYears), "9999");
  EXPECT_EQ(t.form.Text(GadgetTermMonths), "11");
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), InLocale("999,999,999.99"));
  EXPECT_EQ(t.form.Text(GadgetInterestRate), InLocale("99.9999"));
  EXPECT_EQ(t.form.Text(GadgetPeriodicPayment), InLocale("999,999,999.99"));
  EXPECT_EQ(t.form.Text(GadgetInsuranceEscrow), InLocale("-999,999,999.99"));
  EXPECT_EQ(t.form.Text(GadgetInterestFreeCount), "999999");
  EXPECT_EQ(t.form.Text(GadgetOddDays), "-999");
  EXPECT_EQ(t.engine.state.VarRateOpts[0], "9999");
  EXPECT_EQ(t.engine.state.VarRateOpts[3], "9999");
  EXPECT_EQ(t.engine.state.VarRateOpts[4], InLocale("999.9999"));
  EXPECT_EQ(t.form.Text(GadgetLateFeeDays), "99999");
  EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), InLocale("999,999,999.99"));
  EXPECT_EQ(t.form.Text(GadgetLateFeePercent), InLocale("999.9999"));

  // As leaving the field shows it: 999,999 (999.999 in the "," locale).
  t.form.SetText(GadgetInterestFreeCount, CheckNumberEntry("999999", PaymentCountMask, false).text);
  ASSERT_NE(t.form.Text(GadgetInterestFreeCount), "999999");
  const std::string resaved = folder.File("resaved.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  for (const auto& [key, value] : {std::pair{"term", "119999"}, {"noint", "999999"}, {"vrt0", "9999"},
                                   {"vrt3", "9999"}, {"prin", "99999999999"}, {"lnrt", "999999"}, {"oddy", "-999"}})
    EXPECT_EQ(ReadPref("input", key, resaved), value) << key;
  TestBench reopened;
  ASSERT_EQ(LoadDataFile(reopened.bench, resaved), 1);
  EXPECT_EQ(reopened.form.Text(GadgetInterestFreeCount), "999999");
  EXPECT_EQ(reopened.form.Text(GadgetTermYears), "9999");

  TestBench weekly;
  ASSERT_EQ(LoadDataFile(weekly.bench, WriteFile("[input]\r\nfreq=9\r\nterm=9999\r\n" + coupons)), 1);
  EXPECT_EQ(weekly.form.Text(GadgetTermWeeks), "9999");
}

// Where the loader shows zero or a default instead of the stored value, the
// value's size does not matter.
TEST_P(DataFileNumbers, ValuesShownAsZeroAreNotChecked) {
  const std::string path = WriteFile(
      "[input]\r\nprin=-123456789000\r\nlnrt=-99999999\r\nppmt=-100000000000\r\n"
      "[coupons]\r\nlf0=0\r\nlf2=-100000000000\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), InLocale("0.00"));
  EXPECT_EQ(t.form.Text(GadgetInterestRate), InLocale("0.0000"));
  EXPECT_EQ(t.form.Text(GadgetPeriodicPayment), InLocale("0.00"));
  EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), InLocale("0.00"));
}

// A saved row with a value its column cannot hold, a figure that is not a
// number, or other than its ten fields is a row that cannot be read: the
// saved rows are dropped with the data-error message, and the loan's terms and
// settings load without them. Read from the digits they begin with, such rows
// showed a schedule that does not add up.
TEST_P(DataFileNumbers, ASavedRowThatCannotBeReadDropsTheSavedRows) {
  const std::string row = "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|0,0";
  const struct {
    const char* record;
  } cases[] = {{"2013-07-01|72500|147067|59812|74755|12500|000|100000000000|0|0,0"},
               {"2013-07-01|10000000|147067|59812|74755|12500|000|11925245|0|0,0"},
               {"2013-07-01|72500|1470.67|598.12|747.55|125|0|1000000000|0|0,0"},
               {"2013-07-01|72500|100000059954|59812|74755|99999999999|000|11925245|0|3,16711680"},
               {"2013-07-01|72500|147067|59812|74755|12500|100000000000|11925245|0|0,0"},
               {"2013-07-01|72500|147067|000|74755|12500|000|11925245|100000000000|0,0"},
               // Figures that are not numbers.
               {"2013-07-01|72500|abc|xyz|74755|000|000|11925245|0|0,0"},
               {"2013-07-01|72500|147067|nan|inf|12500|000|11925245|0|0,0"},
               {"2013-07-01|72500|147067|59812|74755|12500|000|11925245x|0|0,0"},
               {"2013-07-01|rate|147067|59812|74755|12500|000|11925245|0|0,0"},
               {"2013-07-01|72500|147067|59812|74755|12500|000|11925245||0,0"},
               {"2013-07-01|72500|147067|59812|74755|12500|000|1e|0|0,0"},
               // Other than ten fields.
               {"2013-07-01|72500|147067"},
               {"2013-07-01|72500|147067|59812|74755|12500|000|11925245|0"},
               {"2013-07-01|72500|147067|59812|74755|12500|000|11925245|0|0,0|7"},
               // No date.
               {"|72500|147067|59812|74755|12500|000|11925245|0|0,0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    TestBench fresh;
    fresh.program.ProgramFolder = folder.Path();
    fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile("[input]\r\nname=Kept terms\r\nprin=10000000\r\nlnrt=60000\r\n"
                                       "[grid]\r\ngsave=1\r\ntotp=2\r\n0=" + row + "\r\n1=" +
                                       c.record + "\r\n2=" + row + "\r\n");
    ASSERT_EQ(LoadDataFile(fresh.bench, path), 1);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Data error...");
    EXPECT_EQ(fresh.ui.Asked()[0].flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "Error reported while reading in the old Modified Amortization Schedule data ... "
              "these values  will be unavailable.");
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "Kept terms");
    EXPECT_EQ(fresh.form.Text(GadgetLoanAmount), InLocale("100,000.00"));
    EXPECT_EQ(fresh.form.Text(GadgetInterestRate), InLocale("6.0000"));
    EXPECT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), 0);
    EXPECT_EQ(fresh.engine.state.ScheduleGrid.RowCount(), 1);
    EXPECT_TRUE(fresh.program.SaveModifiedSchedule);
  }
}

TEST_P(DataFileNumbers, FieldTextBecomesWholeUnitsExactly) {
  const struct {
    const char* field;  // as the "." locale shows it
    int decimals;
    const char* stored;
  } cases[] = {
      {"1,249,024.89", 2, "124902489"}, {"999,999,999.99", 2, "99999999999"},
      {"1,000,000.07", 2, "100000007"}, {"12,345,678,901.23", 2, "1234567890123"},
      {"-0.001", 2, "0"},               {"-1.239", 2, "-123"},
      {"abc", 2, "0"},                  {"", 4, "0"},
      {"80.5751", 4, "805751"},         {"7.25005", 4, "72500"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredWholeNumber(PlainNumber(InLocale(c.field)), c.decimals), c.stored) << c.field;
  }
}

// The usual whole numbers and the rest (a point, an exponent, more digits
// than 64 bits hold, signs, blanks, trailing text) read the same way.
TEST_P(DataFileNumbers, StoredValuesReadAsTheirDigitsSayWhateverTheirForm) {
  const struct {
    const char* stored;
    const FieldShape& shape;
    const char* shown;  // as the "." locale shows it; nullptr: too large for the field
  } cases[] = {
      {"0", AmountField, "0.00"},
      {"-0", AmountField, "0.00"},
      {"-000", AmountField, "0.00"},
      {"  -5", AmountField, "-0.05"},
      {"+12", AmountField, "0.12"},
      {"\t123456", AmountField, "1,234.56"},
      {"123abc", AmountField, "1.23"},
      {"123 456", AmountField, "1.23"},
      {"000000000000099999999999", AmountField, "999,999,999.99"},
      {"100000000000", AmountField, nullptr},
      {"999999999999999999", AmountField, nullptr},
      {"1000000000000000000", AmountField, nullptr},
      {"12.5", AmountField, nullptr},
      {"12.0", AmountField, "0.12"},
      {"1.555", PlainAmountField, nullptr},
      {"1e2", AmountField, "1.00"},
      {"1.5", PlainAmountField, "1.50"},
      {"1234567", PlainAmountField, "1,234,567.00"},
      {"-72500", RateField, "-7.2500"},
      {"9999999", WideRateField, "999.9999"},
      {"10000000", WideRateField, nullptr},
      {"", AmountField, "0.00"},
      {"-", AmountField, "0.00"},
  };
  for (const auto& c : cases) {
    const std::optional<std::string> text = StoredValueText(c.stored, c.shape);
    if (c.shown == nullptr) {
      EXPECT_FALSE(text.has_value()) << c.stored;
    } else {
      ASSERT_TRUE(text.has_value()) << c.stored;
      EXPECT_EQ(*text, InLocale(c.shown)) << c.stored;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, DataFileNumbers,
                         testing::Values(TestLocale::Dot, TestLocale::Comma), LocaleName);

}  // namespace
