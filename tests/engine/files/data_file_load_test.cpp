// Loading a loan: every key back into the form, version refusal, the saved
// schedule rows, and the Open command's file dialog.
#include "data_file_load.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "atomic_file_write.h"
#include "colours.h"
#include "cp1252.h"
#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_line_ends.h"
#include "data_file_numbers.h"
#include "data_file_open.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "date64.h"
#include "date_text.h"
#include "file_dialog_doubles.h"
#include "fiscal_year_days.h"
#include "header_text_file.h"
#include "ids.h"
#include "ini_snapshot.h"
#include "ini_file.h"
#include "loan_form_fixture.h"
#include "locale_settings.h"
#include "memory_form.h"
#include "mixed_line_ends.h"
#include "message_box_codes.h"
#include "open_loan.h"
#include "preferences.h"
#include "schedule_grid.h"
#include "test_locales.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

std::string Fixture(const std::string& name) {
  return std::string(TEST_FIXTURES) + "/datafile/" + name;
}

class LoadDataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    t.program.ProgramFolder = folder.Path();
    t.bench.clickButton = [this](GadgetId button) { clicked.push_back(button); };
  }
  // A version-10 file with the given lines after its [version] section.
  std::string WriteFile(const std::string& lines, const std::string& name = "loan.vnx") {
    return folder.DataFile(lines, name);
  }

  ScratchFolder folder;
  TestBench t;
  std::vector<GadgetId> clicked;
};

TEST_F(LoadDataFileTest, LoadThenSaveGivesBackEveryKey) {
  const std::string original = Fixture("fresh_save.vnx");
  HeaderTextPresent = 1;  // a default header is taken only when there is one
  ASSERT_EQ(LoadDataFile(t.bench, original), 1);
  EXPECT_EQ(t.form.Text(GadgetLoanName), "Jos\u00e9 Borrower");
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), "120,000.00");
  EXPECT_EQ(t.form.Text(GadgetInterestRate), "7.2500");
  EXPECT_EQ(t.form.Text(GadgetContractDate), DateText(2013, 5, 20));
  EXPECT_EQ(t.form.Text(GadgetTermYears), "30");
  EXPECT_EQ(t.form.Text(GadgetInsuranceEscrow), "100.00");
  EXPECT_EQ(t.form.Text(GadgetLateFeePercent), "5.0000");
  EXPECT_EQ(t.session.ScheduleComments[0][0], "All payments are due on time.");
  EXPECT_EQ(clicked, std::vector<GadgetId>{GadgetCalcButton});  // no saved rows: calculate

  const std::string resaved = folder.File("resaved.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  int compared = 0;
  std::string section;
  const std::string bytes = ReadBytes(original);
  for (const std::string_view line : textkit::SplitAt(bytes, "\r\n")) {
    if (line.starts_with('[')) section = line.substr(1, line.size() - 2);
    const size_t eq = line.find('=');
    if (line.starts_with(';') || eq == std::string::npos) continue;
    const std::string key(line.substr(0, eq));
    // The one value the reading rules change: a semi-monthly pair below 1 reads as 1.
    const std::string expected = key == "smdt" ? "1" : ReadPref(section, key, original);
    EXPECT_EQ(ReadPref(section, key, resaved), expected) << section << "/" << key;
    ++compared;
  }
  EXPECT_EQ(compared, 55);
}

// Another program saving the file over and over while we open it: every open
// gives one of the two loans whole, never the keys of one with those of the other.
TEST_F(LoadDataFileTest, AFileSavedWhileItIsReadGivesOneWholeLoan) {
  struct Loan {
    std::string name, amount, rate, years;
  };
  const Loan loans[] = {{"Loan A", "100,000.00", "5.0000", "30"},
                        {"Loan B", "250,000.00", "7.5000", "15"}};
  std::string bytes[2];
  for (int i = 0; i < 2; ++i) {
    const std::string stored = i == 0 ? "prin=10000000\r\nlnrt=50000\r\nterm=360\r\n"
                                      : "prin=25000000\r\nlnrt=75000\r\nterm=180\r\n";
    // Comment lines make each read long enough for a save to land in it.
    std::string padding;
    for (int c = 0; c < 400; ++c) padding += "; padding line of the loan file\r\n";
    bytes[i] = ReadBytes(WriteFile("[input]\r\nname=" + loans[i].name + "\r\n" + padding + stored +
                                       "freq=2\r\ncalc=1\r\nlndt=2013-05-20\r\npmt1=2013-06-20\r\n",
                                   "loan" + std::to_string(i) + ".vnx"));
  }
  const std::string path = folder.File("shared.vnx");
  ASSERT_TRUE(WriteFileAtomically(path, bytes[0]));

  std::atomic<bool> done{false};
  std::thread saver([&] {
    for (int n = 0; !done; ++n) WriteFileAtomically(path, bytes[n % 2]);
  });
  int seen[2] = {0, 0};
  std::string failure;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(4);
  for (int open = 0; open < 400 && failure.empty() && std::chrono::steady_clock::now() < until; ++open) {
    TestBench bench;
    if (LoadDataFile(bench.bench, path) != 1) {
      failure = "refused: " + (bench.ui.Asked().empty() ? "" : bench.ui.Asked()[0].text);
      break;
    }
    const Loan got{bench.form.Text(GadgetLoanName), bench.form.Text(GadgetLoanAmount),
                   bench.form.Text(GadgetInterestRate), bench.form.Text(GadgetTermYears)};
    const int i = got.name == loans[1].name ? 1 : 0;
    ++seen[i];
    if (got.name != loans[i].name || got.amount != loans[i].amount || got.rate != loans[i].rate ||
        got.years != loans[i].years)
      failure = "open " + std::to_string(open) + " mixed: " + got.name + " " + got.amount + " " +
                got.rate + " " + got.years;
  }
  done = true;
  saver.join();
  EXPECT_EQ(failure, "");
  EXPECT_GT(seen[0] + seen[1], 0);
}

TEST_F(LoadDataFileTest, FilesBeforeVersionTenAreRefusedUntouched) {
  const struct {
    const char* content;
    bool accepted;
  } cases[] = {{"[input]\r\nname=x\r\n", false},
               {"[version]\r\nver=9.5\r\n", false},
               {"[version]\r\nver=\r\n", false},
               {"[version]\r\nver=10.0\r\n", true},
               {"[version]\r\nver=+10.0\r\n", true},  // a whole number may carry its sign
               {"[version]\r\nver=10.9\r\n", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    const std::string path = folder.File("v.vnx");
    WriteBytes(path, c.content);
    if (!c.accepted) fresh.ui.Answer(mb::IdOk);
    EXPECT_EQ(LoadDataFile(fresh.bench, path), c.accepted ? 1 : 0);
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), c.accepted ? "" : "before");
    if (c.accepted) continue;
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].flags, mb::Ok | mb::IconExclamation);
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "The file you selected:\r\n\t" + path +
                  "\r\nis not a version 10 data file and cannot be loaded into this version of "
                  "Vantorel.\r\n\r\nTo use this file you must run the File Conversion Utility "
                  "(v10) program to 'convert' it to a v10 compatible format.");
  }
}

// A version-10 file whose lines end in a CR alone reads as one line of no
// version, and one such line among others would hide the key after it: the
// refusal says what is wrong with the file, naming the first such line, where
// converting it would not help. An older file so saved is one to convert,
// which takes such lines.
TEST_F(LoadDataFileTest, AVersionTenFileWithLinesEndedByACarriageReturnAloneIsRefusedSayingSo) {
  const std::string kMixed = "is a version 10 data file whose line ends are mixed: line ";
  const std::string kCrAlone =
      " ends in a carriage return (CR) alone, where this version of Vantorel reads lines that end in CR LF: it "
      "cannot be loaded as it is.\r\n\r\nTo use this file, save it again with Windows (CR LF) line ends, for "
      "example in a text editor, and open it once more.";
  const struct {
    std::string content;
    std::string says;
  } cases[] = {
      {"; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r \r[version]\rver=10.0\r[input]\rname=x\r",
       "is a version 10 data file whose lines end in a carriage return (CR) alone, where this version of "
       "Vantorel reads lines that end in CR LF: it cannot be loaded as it is.\r\n\r\nTo use this file, save it "
       "again with Windows (CR LF) line ends, for example in a text editor, and open it once more."},
      {"[version]\rver=9.0\r[input]\rname=x\r",
       "is not a version 10 data file and cannot be loaded into this version of Vantorel.\r\n\r\nTo use this "
       "file you must run the File Conversion Utility (v10) program to 'convert' it to a v10 compatible format."},
      // One such line among lines ended in CR LF (or LF) would read the key after it into its value.
      {"[version]\r\nver=10.0\r\n[input]\r\nname=Loan\rprin=3000000\r\nlnrt=55000\r\n", kMixed + "4" + kCrAlone},
      {"[version]\nver=10.0\n[input]\nname=Loan\rprin=3000000\n", kMixed + "4" + kCrAlone},
      {"[version]\rver=10.0\r\n[input]\r\nname=Loan\r\n", kMixed + "1" + kCrAlone},
      {"[version]\r\nver=10.0\r\n[comments]\r\ncmnt0=Pay\ron time1\r\n", kMixed + "4" + kCrAlone},
      {"[version]\r\nver=10.0\r\n[input]\r\nname=Loan\r\r\nprin=3000000\r\n", kMixed + "4" + kCrAlone},
      {"[version]\r\nver=10.0\r\n[input]\r\nname=Loan\r", kMixed + "4" + kCrAlone},
      {MixedLineEnds(ReadBytes(Fixture("fresh_save.vnx"))), kMixed + "2" + kCrAlone},
      {"[version]\r\nver=9.0\r\n[input]\rname=x\r\n",
       "is not a version 10 data file and cannot be loaded into this version of Vantorel.\r\n\r\nTo use this "
       "file you must run the File Conversion Utility (v10) program to 'convert' it to a v10 compatible format."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    const std::string path = folder.File("cr.vnx");
    WriteBytes(path, c.content);
    fresh.ui.Answer(mb::IdOk);
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
    EXPECT_EQ(ReadBytes(path), c.content);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].text, "The file you selected:\r\n\t" + path + "\r\n" + c.says);
  }
}

TEST_F(LoadDataFileTest, TheTermFillsTheFieldsOfItsKind) {
  const struct {
    int freq, term;
    bool weeks;
    const char *years, *months, *weeksText;
  } cases[] = {{9, 1560, true, "0", "0", "1560"},  {1, 520, true, "0", "0", "520"},
               {16, 1300, true, "0", "0", "1300"}, {2, 366, false, "30", "6", "0"},
               {2, 11, false, "0", "11", "0"},     {13, 300, false, "25", "0", "0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.term);
    ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[input]\r\nfreq=" + WholeNumberText(c.freq) +
                                              "\r\nterm=" + WholeNumberText(c.term) + "\r\n")),
              1);
    EXPECT_EQ(t.form.Visible(GadgetTermWeeks), c.weeks);
    EXPECT_EQ(t.form.Visible(GadgetTermYears), !c.weeks);
    EXPECT_EQ(t.form.Visible(GadgetTermMonthsLabel), !c.weeks);
    EXPECT_EQ(t.form.Text(GadgetTermYearsLabel), c.weeks ? "Term - in WEEKS:" : "Loan Term - Years:");
    EXPECT_EQ(t.form.Text(GadgetTermYears), c.years);
    EXPECT_EQ(t.form.Text(GadgetTermMonths), c.months);
    EXPECT_EQ(t.form.Text(GadgetTermWeeks), c.weeksText);
  }
}

// A term picked from the loan form's lists that names none of its items is no
// choice the user made: the file is refused untouched, with the key named,
// rather than figured on another basis, frequency or payment option.
TEST_F(LoadDataFileTest, ATermChoiceItsListDoesNotHoldRefusesTheFile) {
  const struct {
    const char* key;
    const char* value;
    GadgetId list;
    int shown;  // -1: the file is refused
  } cases[] = {
      {"calc", "-1", GadgetInterestBasis, -1},   {"calc", "3", GadgetInterestBasis, -1},
      {"calc", "2", GadgetInterestBasis, 2},     {"fixvar", "2", GadgetRateType, -1},
      {"fixvar", "1", GadgetRateType, 1},        {"freq", "10", GadgetFrequency, -1},
      {"freq", "18", GadgetFrequency, -1},       {"freq", "-1", GadgetFrequency, -1},
      {"freq", "17", GadgetFrequency, 17},       {"clcpmt", "2", GadgetCalcIfZero, -1},
      {"clcpmt", "", GadgetCalcIfZero, 0},       {"fixd", "-1", GadgetFixedPrincipal, -1},
      {"fixd", "1", GadgetFixedPrincipal, 1},    {"bldu", "2", GadgetFullPayLast, -1},
      {"eqpmt", "2", GadgetEqualize, -1},        {"eqpmt", "-1", GadgetEqualize, 1},  // read without its sign
      {"xtnd", "5", GadgetExtend, -1},           {"xtnd", "0", GadgetExtend, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    const std::string path = WriteFile(std::string("[input]\r\nname=Loan\r\n") + c.key + "=" + c.value + "\r\n");
    const std::string bytes = ReadBytes(path);
    const bool refused = c.shown < 0;
    if (refused) fresh.ui.Answer(mb::IdOk);
    ASSERT_EQ(LoadDataFile(fresh.bench, path), refused ? 0 : 1);
    EXPECT_EQ(ReadBytes(path), bytes);
    if (!refused) {
      EXPECT_EQ(fresh.form.State(c.list), c.shown);
      continue;
    }
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].flags, mb::Ok | mb::IconExclamation);
    EXPECT_EQ(fresh.ui.Asked()[0].text, "The file you selected:\r\n\t" + path +
                                            "\r\nholds a choice its list does not have:\r\n\t[input] " + c.key +
                                            "=" + c.value +
                                            "\r\n\r\nThe file cannot be loaded. It has not been changed.");
  }
}

// The fiscal year end is a report option: a day the month's list does not
// hold (February 29th, June 31st) is one outside its list, read as "- day -"
// as the other options outside their lists are read as their defaults, the
// user told so, and the next save writes it.
TEST_F(LoadDataFileTest, AFiscalYearEndDayTheMonthLacksOpensAsNoneWithAWord) {
  const struct {
    const char* month;
    const char* day;
    int shownDay;
  } cases[] = {
      {"6", "31", 0}, {"2", "29", 0}, {"2", "30", 0}, {"2", "28", 28}, {"12", "3", 3}, {"12", "31", 31},
      {"0", "31", 31},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.month) + "/" + c.day);
    TestBench fresh;
    fresh.program.ProgramFolder = folder.Path();
    const bool defaulted = c.shownDay == 0;
    if (defaulted) fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[report]\r\nytot=1\r\nytot0=1\r\nytot1=") + c.month +
                                       "\r\nytot2=" + c.day + "\r\n");
    ASSERT_EQ(LoadDataFile(fresh.bench, path), 1);
    EXPECT_EQ(fresh.form.State(GadgetFiscalYear), 1);
    EXPECT_EQ(fresh.form.State(GadgetFiscalMonth), std::stoi(c.month));
    EXPECT_EQ(fresh.form.State(GadgetFiscalDay), c.shownDay);
    EXPECT_EQ(fresh.form.ItemCount(GadgetFiscalDay), FiscalMonthDays(std::stoi(c.month)) + 1);
    if (!defaulted) {
      EXPECT_TRUE(fresh.ui.Asked().empty());
      continue;
    }
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Options read as their defaults...");
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "The file you selected:\r\n\t" + path +
                  "\r\nholds report or display options their lists do not have, each read as its default:"
                  "\r\n\t[report] ytot2=" + c.day + " (read as 0)"
                  "\r\n\r\nNo figure of the loan depends on them. The next save writes the defaults.");
    EXPECT_TRUE(fresh.session.DataModified);
  }
}

// A term below zero is none the term fields take: the file is refused with
// the key named, as every count below zero is, rather than opened on a term
// the calculation then stops at.
TEST_F(LoadDataFileTest, ATermBelowZeroRefusesTheFile) {
  for (const char* stored : {"freq=2\r\nterm=-1", "freq=2\r\nterm=-12", "freq=9\r\nterm=-52"}) {
    SCOPED_TRACE(stored);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[input]\r\n") + stored + "\r\n");
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    const std::string value = std::string(stored).substr(std::string(stored).find("term=") + 5);
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "The file you selected:\r\n\t" + path +
                  "\r\nholds a number below zero, which its field does not take:\r\n\t[input] term=" + value +
                  "\r\n\r\nThe file cannot be loaded. It has not been changed.");
  }
}

TEST_F(LoadDataFileTest, MissingValuesShowZeroAndToday) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("")), 1);
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), "0.00");
  EXPECT_EQ(t.form.Text(GadgetInterestRate), "0.0000");
  EXPECT_EQ(t.form.Text(GadgetPeriodicPayment), "0.00");
  EXPECT_EQ(t.form.Text(GadgetContractDate), FormatDate64Locale(Date64Now()));
  EXPECT_EQ(t.engine.state.SemiMonthlyDays[0], 1);
  EXPECT_EQ(t.form.Text(GadgetGridCaption), CaptionSchedule);
  EXPECT_EQ(t.session.FormParam, "OPEN");  // the Open command clears it after its calculation
}

// The pair is kept in 16 bits: a larger stored number must not wrap into
// another value, which the next save would store and the next open change again.
TEST_F(LoadDataFileTest, TheSemiMonthlyPairKeepsWithinItsRange) {
  const struct {
    const char* stored;
    int loaded;
  } cases[] = {{"-5", 1}, {"0", 1}, {"3", 3}, {"4", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    ASSERT_EQ(LoadDataFile(t.bench, WriteFile(std::string("[input]\r\nsmdt=") + c.stored + "\r\n")), 1);
    EXPECT_EQ(t.engine.state.SemiMonthlyDays[0], c.loaded);
    const std::string resaved = folder.File("resaved.vnx");
    ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
    EXPECT_EQ(ReadPref("input", "smdt", resaved), WholeNumberText(c.loaded));
  }
}

// A date key holding text that is no date, or a date no date field shows, is
// no date the user saved: read as today, the loan was figured on today and
// the next save stored it. The file is refused untouched with the key named,
// the first payment the saved rows were calculated from as the loan's own
// dates (it no longer drops the rows alone).
TEST_F(LoadDataFileTest, ADateKeyHoldingNoDateRefusesTheFile) {
  const std::string rows =
      "[grid]\r\ngsave=1\r\ntotp=0\r\n0=2024-02-05|60000|59955|50000|9955|000|000|9990045|0|1,16711680\r\n";
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"input", "pmt1", "2031-04-11x"},         {"input", "pmt1", "1999-012-30"},
      {"input", "pmt1", "2007-02-27 00:00:00"}, {"input", "lndt", "2006/10/21"},
      {"input", "lndt", "1012-01-01"},          {"input", "pmt1", "1600-12-31"},
      {"input", "pmt1", "2024-02-30"},          {"grid", "calcpmt1", "2031-04-11x"},
      {"grid", "calcpmt1", "2006/10/21"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    TestBench fresh;
    fresh.form.SetText(GadgetLoanName, "before");
    fresh.ui.Answer(mb::IdOk);
    const std::string line = std::string(c.key) + "=" + c.value + "\r\n";
    const bool grid = std::string(c.section) == "grid";
    const std::string path = WriteFile("[input]\r\nname=Loan\r\n" + (grid ? rows + line : line + rows));
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
    EXPECT_EQ(ReadBytes(path), bytes);
    EXPECT_EQ(fresh.form.Text(GadgetLoanName), "before");
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Unable to open file...");
    EXPECT_EQ(fresh.ui.Asked()[0].text, "The file you selected:\r\n\t" + path +
                                            "\r\nholds a date no date field can show:\r\n\t[" + c.section + "] " +
                                            c.key + "=" + c.value +
                                            "\r\n\r\nThe file cannot be loaded. It has not been changed.");
  }
}

// No date (blank, or the old writers' 0001-01-01) is today for the loan's
// dates and, for the first payment the rows were calculated from, the
// loan's first payment; the rows are kept. A month or day of one digit, as
// earlier converters wrote them, is a date.
TEST_F(LoadDataFileTest, NoDateReadsAsTodayAndKeepsTheSavedRows) {
  const std::string today = FormatDate64Locale(Date64Now());
  const struct {
    const char* value;
    std::string shown;
  } cases[] = {{"", today}, {"  ", today}, {"0001-01-01", today}, {" 2024-2-5 ", DateText(2024, 2, 5)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("[") + c.value + "]");
    TestBench fresh;
    fresh.program.ProgramFolder = folder.Path();
    const std::string path = WriteFile(std::string("[input]\r\nlndt=") + c.value + "\r\npmt1=" + c.value +
                                       "\r\n[grid]\r\ngsave=1\r\ntotp=0\r\ncalcpmt1=" + c.value +
                                       "\r\n0=2024-02-05|60000|59955|50000|9955|000|000|9990045|0|1,16711680\r\n");
    ASSERT_EQ(LoadDataFile(fresh.bench, path), 1);
    EXPECT_TRUE(fresh.ui.Asked().empty());
    EXPECT_EQ(fresh.form.Text(GadgetContractDate), c.shown);
    EXPECT_EQ(fresh.form.Text(GadgetFirstPaymentDate), c.shown);
    EXPECT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), 1);
  }
}

// An old converter wrote a version-9 file's report options as they stood,
// also outside their lists. No figure of the loan depends on them: the file
// opens with each read as its default, the user told the key, the value and
// the default, and the next save writes the default; a figure's value
// outside its list still refuses the file.
TEST_F(LoadDataFileTest, ReportAndDisplayOptionsOutsideTheirListsOpenAsTheirDefaults) {
  HeaderTextPresent = 1;
  const std::string terms = "[input]\r\nprin=10000000\r\nlnrt=60000\r\nfreq=2\r\nterm=360\r\n";
  const std::string path = WriteFile(terms +
                                     "[report]\r\nstyl=4\r\npmt#=2\x1A\r\nytot=1\r\nytot0=2\r\nytot1=13\r\n"
                                     "[comments]\r\ncmt0=2\r\ncmt1=1\r\ncmnt0=Note1\r\n"
                                     "[coupons]\r\nlf0=2\r\n[header]\r\nhdr=-1\r\n");
  const std::string bytes = ReadBytes(path);
  t.ui.Answer(mb::IdOk);
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  ASSERT_EQ(t.ui.Asked().size(), 1u);
  EXPECT_EQ(t.ui.Asked()[0].title, "Options read as their defaults...");
  EXPECT_EQ(t.ui.Asked()[0].text,
            "The file you selected:\r\n\t" + path +
                "\r\nholds report or display options their lists do not have, each read as its default:"
                "\r\n\t[report] styl=4 (read as 0)\r\n\t[report] pmt#=2<code 26> (read as 0)"
                "\r\n\t[report] ytot0=2 (read as 0)\r\n\t[comments] cmt0=2 (read as 0)"
                "\r\n\t[coupons] lf0=2 (read as 0)\r\n\t[header] hdr=-1 (read as -99)"
                "\r\n\r\nNo figure of the loan depends on them. The next save writes the defaults.");
  EXPECT_EQ(ReadBytes(path), bytes);
  EXPECT_EQ(t.form.State(GadgetStyleColumnar), 1);
  EXPECT_EQ(t.form.State(GadgetPrintNumbers), 0);
  EXPECT_EQ(t.form.State(GadgetAnnualTotals), 1);
  EXPECT_EQ(t.form.State(GadgetCalendarYear), 1);
  EXPECT_EQ(t.form.State(GadgetFiscalMonth), 0);
  EXPECT_EQ(t.form.State(GadgetCommentsOnSchedule), 0);
  EXPECT_EQ(t.form.State(GadgetCommentsOnSummary), 1);
  EXPECT_EQ(t.form.State(GadgetLateFee), 0);
  EXPECT_EQ(t.form.State(GadgetDefaultHeader), 0);
  EXPECT_EQ(t.form.State(GadgetCustomHeader), 0);
  EXPECT_EQ(t.form.Text(GadgetLoanAmount), "100,000.00");
  // Changed by the reading, so that Save writes the defaults.
  EXPECT_TRUE(t.session.DataModified);

  const std::string resaved = folder.File("resaved.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  for (const auto& [section, key, value] : {std::tuple{"report", "styl", "0"}, {"report", "pmt#", "0"},
                                            {"report", "ytot0", "0"}, {"report", "ytot1", "0"},
                                            {"comments", "cmt0", "0"}, {"coupons", "lf0", "0"},
                                            {"header", "hdr", "-99"}})
    EXPECT_EQ(ReadPref(section, key, resaved), value) << key;
  TestBench reopened;
  reopened.program.ProgramFolder = folder.Path();
  ASSERT_EQ(LoadDataFile(reopened.bench, resaved), 1);
  EXPECT_TRUE(reopened.ui.Asked().empty());
  EXPECT_FALSE(reopened.session.DataModified);

  // A fiscal year's end outside its lists is read as none.
  TestBench fiscal;
  fiscal.program.ProgramFolder = folder.Path();
  fiscal.ui.Answer(mb::IdOk);
  ASSERT_EQ(LoadDataFile(fiscal.bench, WriteFile("[report]\r\nytot=1\r\nytot0=1\r\nytot1=13\r\nytot2=5\r\n")), 1);
  ASSERT_EQ(fiscal.ui.Asked().size(), 1u);
  EXPECT_NE(fiscal.ui.Asked()[0].text.find("\r\n\t[report] ytot1=13 (read as 0)\r\n\r\n"), std::string::npos);
  EXPECT_EQ(fiscal.form.State(GadgetFiscalYear), 1);
  EXPECT_EQ(fiscal.form.State(GadgetFiscalMonth), 0);

  // A figure's choice outside its list still refuses the file, whatever else it holds.
  TestBench figures;
  figures.ui.Answer(mb::IdOk);
  const std::string refused = WriteFile("[input]\r\ncalc=5\r\n[report]\r\nstyl=4\r\n", "refused.vnx");
  EXPECT_EQ(LoadDataFile(figures.bench, refused), 0);
  ASSERT_EQ(figures.ui.Asked().size(), 1u);
  EXPECT_EQ(figures.ui.Asked()[0].title, "Unable to open file...");
  EXPECT_NE(figures.ui.Asked()[0].text.find("[input] calc=5"), std::string::npos);
}

TEST_F(LoadDataFileTest, SummaryOnlyStyleIsReadBack) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[report]\r\nstyl=3\r\npmt#=1\r\n")), 1);
  EXPECT_EQ(t.form.State(GadgetStyleSummary), 1);
  EXPECT_EQ(t.form.State(GadgetStyleColumnar), 0);
  EXPECT_FALSE(t.form.Enabled(GadgetPrintNumbers));
  EXPECT_EQ(t.session.ReportStyleOption, 3);
}

// The old writers stored a ticked box as -1: each such box opens ticked and
// is saved back as "1", the one way the format writes a ticked box.
TEST_F(LoadDataFileTest, BoxesStoredAsMinusOneOpenTickedAndAreSavedAsOne) {
  const std::string path =
      WriteFile("[report]\r\npmt#=-1\r\nytot=-1\r\n[comments]\r\ncmt0=-1\r\ncmt1=-1\r\ncmnt0=Note1\r\n"
                "[coupons]\r\nlf0=-1\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_TRUE(t.ui.Asked().empty());
  for (GadgetId box : {GadgetPrintNumbers, GadgetAnnualTotals, GadgetCommentsOnSchedule, GadgetCommentsOnSummary,
                       GadgetLateFee}) {
    SCOPED_TRACE(box);
    EXPECT_EQ(t.form.State(box), 1);
  }
  const std::string saved = folder.File("saved.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, saved), 1);
  for (const auto& [section, key] : {std::pair{"report", "pmt#"}, std::pair{"report", "ytot"},
                                     std::pair{"comments", "cmt0"}, std::pair{"comments", "cmt1"},
                                     std::pair{"coupons", "lf0"}}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(ReadPref(section, key, saved), "1");
  }
}

TEST_F(LoadDataFileTest, ATickedLateFeeWithoutAmountsShowsThePreferenceDefaults) {
  PrefLateFeeDays = 15;
  PrefLateFeeAmount = 12.5;
  PrefLateFeePercent = 4.25;
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[coupons]\r\nlf0=1\r\nlf1=0\r\nlf2=0\r\n")), 1);
  EXPECT_EQ(t.form.Text(GadgetLateFeeDays), "15");
  EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), "12.50");
  EXPECT_EQ(t.form.Text(GadgetLateFeePercent), "4.2500");
  EXPECT_TRUE(t.form.Enabled(GadgetLateFeeAmount));
}

TEST_F(LoadDataFileTest, AStoredLateFeeKeepsItsOneKindAgainstThePreferenceDefaults) {
  PrefLateFeeAmount = 25;
  PrefLateFeePercent = 4.25;
  const struct {
    const char* coupons;
    const char* amount;
    const char* percent;
  } cases[] = {
      {"lf0=1\r\nlf2=0\r\nlf3=50000\r\n", "0.00", "5.0000"},
      {"lf0=1\r\nlf3=50000\r\n", "0.00", "5.0000"},
      {"lf0=1\r\nlf2=1500\r\nlf3=0\r\n", "15.00", "0.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.coupons);
    ASSERT_EQ(LoadDataFile(t.bench, WriteFile(std::string("[coupons]\r\n") + c.coupons)), 1);
    EXPECT_EQ(t.form.Text(GadgetLateFeeAmount), c.amount);
    EXPECT_EQ(t.form.Text(GadgetLateFeePercent), c.percent);
  }
}

TEST_F(LoadDataFileTest, ACustomHeaderRecreatesTheTemporaryHeaderFile) {
  std::filesystem::create_directory(folder.File("Data"));
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[header]\r\nhdr=1\r\nh1=Top~Arial~12~1~0~0~1\r\n"
                                            "h3=Third\r\n")),
            1);
  EXPECT_EQ(ReadBytes(TempHeaderPath(folder.Path())), "h1=Top~Arial~12~1~0~0~1\r\nh2=\r\nh3=Third\r\nh4=\r\n");
  EXPECT_EQ(t.form.State(GadgetCustomHeader), 1);
  EXPECT_TRUE(t.form.Enabled(GadgetCustomHeader));
  EXPECT_EQ(t.form.State(GadgetDefaultHeader), 0);
}

// Loans opened one after the other without a window, as the tools do, each
// saved: a loan without a custom header leaves none behind it, so the next
// save writes no header lines of the loan before, whichever way it says it
// has no custom header.
TEST_F(LoadDataFileTest, ALoanWithoutACustomHeaderTakesNoneFromTheLoanBefore) {
  std::filesystem::create_directory(folder.File("Data"));
  const std::string terms =
      "[input]\r\nprin=10000000\r\nlnrt=60000\r\nfreq=2\r\nterm=360\r\nclcpmt=1\r\n"
      "lndt=2024-01-01\r\npmt1=2024-02-01\r\n";
  const std::string withHeader = WriteFile(
      terms + "[header]\r\nhdr=1\r\nh1=First Bank~Arial~12~1~0~0~1\r\nh2=Branch 7\r\n", "with header.vnx");
  for (const char* header : {"", "[header]\r\nhdr=-99\r\n", "[header]\r\nhdr=0\r\n"}) {
    SCOPED_TRACE(header);
    const std::string without = WriteFile(terms + header, "without.vnx");
    TestBench loans;
    loans.program.ProgramFolder = folder.Path();
    for (const std::string& path : {withHeader, without}) {
      ASSERT_NE(OpenAsTheOpenCommand(loans.bench, path), OpenedLoan::Refused);
      const std::string saved = folder.File("saved.vnx");
      std::filesystem::remove(saved);
      ASSERT_EQ(SaveDataFile(loans.bench, saved), 1);
      const bool first = path == withHeader;
      EXPECT_EQ(ReadPref("header", "hdr", saved), first ? "1" : "-99");
      EXPECT_EQ(ReadPref("header", "h1", saved), first ? "First Bank~Arial~12~1~0~0~1" : "");
      EXPECT_EQ(ReadPref("header", "h2", saved), first ? "Branch 7" : "");
      EXPECT_EQ(std::filesystem::exists(TempHeaderPath(folder.Path())), first);
      EXPECT_EQ(loans.form.State(GadgetCustomHeader), first ? 1 : 0);
    }
  }
}

// A save writes every value whole; the load reads it so, however long (the
// system's INI reader would cut it to 1,023 characters), and the next save
// writes it whole again.
TEST_F(LoadDataFileTest, LongValuesComeBackWholeAndAreSavedWhole) {
  std::string comment;
  while (comment.size() < 1279) comment += "Payments are applied first to late fees. ";
  comment.resize(1279);
  const std::string name(1100, 'N');
  const std::string path = WriteFile("[input]\r\nname=" + name + "\r\n[comments]\r\ncmnt3=" + comment + "1\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_EQ(t.form.Text(GadgetLoanName), name);
  EXPECT_EQ(t.session.ScheduleComments[3][0], comment);
  EXPECT_EQ(t.form.Text(CommentEditorOf(3)), comment);
  const std::string resaved = folder.File("resaved.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  const std::string saved = ReadBytes(resaved);
  EXPECT_NE(saved.find("\r\ncmnt3=" + comment + "1\r\n"), std::string::npos);
  EXPECT_NE(saved.find("\r\nname=" + name + "\r\n"), std::string::npos);
  TestBench reopened;
  ASSERT_EQ(LoadDataFile(reopened.bench, resaved), 1);
  EXPECT_EQ(reopened.session.ScheduleComments[3][0], comment);
}

// A value that reading would take a pair of quotes from (a name typed in
// single quotes, a field a hand-edited file gave quotes) is saved so that it
// comes back the same, however often the loan is saved and opened again.
TEST_F(LoadDataFileTest, AValueInQuotesComesBackWithItsQuotes) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[coupons]\r\nbor4=\"\"\"x\"\"\"\r\n")), 1);
  EXPECT_EQ(t.form.Text(BorrowerGadgets[4]), "\"\"x\"\"");
  t.form.SetText(GadgetLoanName, "'Bud'");
  std::string path = folder.File("0.vnx");
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  for (int round = 1; round <= 2; ++round) {
    TestBench reopened;
    ASSERT_EQ(LoadDataFile(reopened.bench, path), 1);
    EXPECT_EQ(reopened.form.Text(GadgetLoanName), "'Bud'") << round;
    EXPECT_EQ(reopened.form.Text(BorrowerGadgets[4]), "\"\"x\"\"") << round;
    path = folder.File(std::to_string(round) + ".vnx");
    ASSERT_EQ(SaveDataFile(reopened.bench, path), 1);
  }
  EXPECT_EQ(ReadBytes(path), ReadBytes(folder.File("1.vnx")));
}

// Texts that hold line breaks (a comment box takes them, a paste brings them)
// are saved on one line each, the break a blank: a file the program writes
// holds no CR alone, so it never refuses to open one of its own, and the
// next save writes the same bytes.
TEST_F(LoadDataFileTest, TextsWithLineBreaksAreSavedOnOneLineAndOpenAgain) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[grid]\r\ngsave=1\r\ntotp=0\r\n"
                                            "0=2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|Paid\r\n")),
            1);
  t.form.SetText(GadgetLoanName, "Loan\rOne");
  t.form.SetText(BorrowerGadgets[0], "Jane\r\nDoe");
  t.form.SetText(BorrowerGadgets[1], "Main\nStreet");
  t.session.ScheduleComments[0] = {"Pay\ron time", "1"};
  t.session.ScheduleComments[4] = {"Late\r\nfees", "0"};
  t.engine.state.ScheduleGrid[0][ColStatus] = "Paid\rlate";
  const std::string first = folder.File("first.vnx");
  t.ui.Answer(mb::IdYes);  // keep the saved schedule
  ASSERT_EQ(SaveDataFile(t.bench, first), 1);
  const std::string saved = ReadBytes(first);
  EXPECT_EQ(FirstLineEndedByCrAlone(saved), 0u) << saved;
  EXPECT_EQ(ReadPref("input", "name", first), "Loan One");
  EXPECT_EQ(ReadPref("coupons", "bor0", first), "Jane  Doe");
  EXPECT_EQ(ReadPref("coupons", "bor1", first), "Main Street");
  EXPECT_EQ(ReadPref("comments", "cmnt0", first), "Pay on time1");
  EXPECT_EQ(ReadPref("comments", "cmnt4", first), "Late  fees0");
  EXPECT_EQ(ReadPref("grid", "0", first), "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|Paid late");

  TestBench reopened;
  reopened.program.ProgramFolder = folder.Path();
  ASSERT_EQ(LoadDataFile(reopened.bench, first), 1) << reopened.ui.Asked()[0].text;
  EXPECT_EQ(reopened.form.Text(GadgetLoanName), "Loan One");
  EXPECT_EQ(reopened.session.ScheduleComments[0][0], "Pay on time");
  const std::string second = folder.File("second.vnx");
  reopened.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(reopened.bench, second), 1);
  EXPECT_EQ(ReadBytes(second), saved);
}

// A save over a file it did not open keeps that file's other lines, but not
// those of one whose lines end in a CR alone anywhere: kept, they would make
// the loan saved a file the program refuses to open. Such a file is replaced
// whole.
TEST_F(LoadDataFileTest, ASaveOverAFileWithLinesEndedByACarriageReturnAloneReplacesItWhole) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[input]\r\nname=Mine\r\nprin=10000000\r\n")), 1);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"a comment line", "[version]\r\nver=10.0\r\n; a note\rmore\r\n[input]\r\nname=Other\r\n"},
      {"a key of its own", "[version]\r\nver=10.0\r\n[input]\r\nname=Other\r\nmine=a\rb\r\n"},
      {"a key hidden by the CR", "[version]\r\nver=10.0\r\n[input]\r\nname=Other\rprin=3000000\r\n"},
      {"every line", "[version]\rver=10.0\r; a note\r[input]\rname=Other\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.File("other.vnx");
    WriteBytes(path, c.bytes);
    ASSERT_EQ(SaveDataFile(t.bench, path), 1);
    const std::string saved = ReadBytes(path);
    EXPECT_EQ(FirstLineEndedByCrAlone(saved), 0u) << saved;
    EXPECT_EQ(saved.find("Other"), std::string::npos) << saved;
    TestBench reopened;
    reopened.program.ProgramFolder = folder.Path();
    ASSERT_EQ(LoadDataFile(reopened.bench, path), 1) << reopened.ui.Asked()[0].text;
    EXPECT_EQ(reopened.form.Text(GadgetLoanName), "Mine");
    EXPECT_EQ(reopened.form.Text(GadgetLoanAmount), "100,000.00");
  }
}

TEST_F(LoadDataFileTest, SavedRowsReturnWithTheirColours) {
  const std::string path = WriteFile(
      "[grid]\r\ngsave=1\r\ntotp=2\r\n"
      "0=2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|0,0\r\n"
      "1=2013-07-01|72500|147067|59812|74755|12500|000|11850490|0|8,255\r\n"
      "2=2013-08-01|72500|147067|59812|74755|12500|000|11775735|0|9993,16711680\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  ASSERT_EQ(t.form.ListRowCount(GadgetScheduleGrid), 3);
  EXPECT_EQ(t.form.ListCell(GadgetScheduleGrid, 1, 8), "118,504.90");
  EXPECT_EQ(t.form.ListCell(GadgetScheduleGrid, 0, 1), DateText(2013, 6, 1));
  EXPECT_EQ(t.form.ListRowColour(GadgetScheduleGrid, 1), (MemoryForm::ColourPair{255, palette::White}));
  EXPECT_EQ(t.form.ListCellColour(GadgetScheduleGrid, 2, 3),
            (MemoryForm::ColourPair{ColourEdited, palette::White}));
  EXPECT_EQ(t.form.ListCellColour(GadgetScheduleGrid, 2, 1),
            (MemoryForm::ColourPair{ColourRateAdjusted, palette::White}));
  EXPECT_EQ(t.form.Text(GadgetGridCaption), CaptionScheduleModified);
  EXPECT_TRUE(t.program.GridModified);
  EXPECT_TRUE(t.program.SaveModifiedSchedule);
  EXPECT_TRUE(t.form.Enabled(GadgetResetButton));
  EXPECT_FALSE(t.form.Enabled(GadgetInsertButton));
  EXPECT_EQ(t.session.FormParam, "");
  EXPECT_TRUE(clicked.empty());
}

// A record is Windows-1252 like every value of the file: a byte of another
// program's beside ASCII rows comes back as its character, and a save writes
// the very bytes again.
TEST_F(LoadDataFileTest, SavedRowsKeepTheirWindows1252Characters) {
  const std::string records[] = {"2013-06-01|72500|147067|59812|74755|12500|000|11925245|000|0,0",
                                 "2013-07-01|72500|147067|59812|74755|12500|000|11850490|000|8,255\xE9",
                                 "2013-08-01|72500|147067|59812|74755|12500|000|11775735|000|0,0"};
  const std::string path = WriteFile("[grid]\r\ngsave=1\r\ntotp=2\r\n0=" + records[0] + "\r\n1=" + records[1] +
                                     "\r\n2=" + records[2] + "\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  const AmortizationGrid& grid = t.engine.state.ScheduleGrid;
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(grid[0][ColStatus], "0,0");
  EXPECT_EQ(grid[1][ColStatus], "8,255\u00e9");
  EXPECT_EQ(grid[2][ColStatus], "0,0");
  EXPECT_EQ(grid[2][ColBalance], "117,757.35");
  EXPECT_EQ(t.form.ListRowColour(GadgetScheduleGrid, 1), (MemoryForm::ColourPair{255, palette::White}));

  const std::string resaved = folder.File("resaved.vnx");
  t.ui.Answer(mb::IdYes);  // keep the modified schedule
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  const IniSnapshot file(resaved);
  for (int row = 0; row < 3; ++row)
    EXPECT_EQ(Utf8ToCp1252(file.Text("grid", WholeNumberText(row))), records[row]) << row;
}

TEST_F(LoadDataFileTest, SavedScheduleFlagWithoutRowsRestoresNoRows) {
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[grid]\r\ngsave=1\r\ntotp=0\r\n")), 1);
  EXPECT_EQ(t.form.ListRowCount(GadgetScheduleGrid), 0);
  EXPECT_EQ(t.engine.state.ScheduleGrid.RowCount(), 1);
  EXPECT_TRUE(t.program.SaveModifiedSchedule);
  EXPECT_TRUE(t.ui.Asked().empty());
}

// A loan of one payment whose row the user changed saves that row as row 0
// with totp 0; the change comes back instead of a fresh calculation.
TEST_F(LoadDataFileTest, AModifiedScheduleOfOneRowComesBack) {
  const std::string path =
      WriteFile("[grid]\r\ngsave=1\r\ntotp=0\r\n"
                "0=2013-06-01|72500|1000000|6042|993958|12500|000|6042|000|9993,16711680\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  ASSERT_EQ(t.form.ListRowCount(GadgetScheduleGrid), 1);
  EXPECT_EQ(t.form.ListCell(GadgetScheduleGrid, 0, 1), DateText(2013, 6, 1));
  EXPECT_EQ(t.form.ListCell(GadgetScheduleGrid, 0, 3), "10,000.00");
  EXPECT_EQ(t.form.ListCellColour(GadgetScheduleGrid, 0, 3),
            (MemoryForm::ColourPair{ColourEdited, palette::White}));
  EXPECT_EQ(t.form.Text(GadgetGridCaption), CaptionScheduleModified);
  EXPECT_TRUE(t.program.GridModified);
  EXPECT_TRUE(t.program.SaveModifiedSchedule);
  EXPECT_TRUE(clicked.empty());  // not recalculated
  EXPECT_TRUE(t.ui.Asked().empty());

  const std::string resaved = folder.File("resaved.vnx");
  t.ui.Answer(mb::IdYes);  // keep the modified schedule
  ASSERT_EQ(SaveDataFile(t.bench, resaved), 1);
  EXPECT_EQ(ReadPref("grid", "totp", resaved), "0");
  EXPECT_EQ(ReadPref("grid", "0", resaved), ReadPref("grid", "0", path));
}

TEST_F(LoadDataFileTest, AnUnreadableRowDropsTheSavedSchedule) {
  for (const char* totp : {"5", "2000000000"}) {  // a damaged count claims no memory either
    SCOPED_TRACE(totp);
    TestBench fresh;
    fresh.ui.Answer(mb::IdOk);
    const std::string row = "|72500|147067|59812|74755|12500|000|11925245|0|0,0\r\n";
    ASSERT_EQ(LoadDataFile(fresh.bench,
                           WriteFile(std::string("[grid]\r\ngsave=1\r\ntotp=") + totp + "\r\n0=2013-06-01" +
                                     row + "1=2013-07-01" + row + "2=2013-08-01" + row + "3=" + row +
                                     "4=2013-10-01" + row + "5=2013-11-01" + row)),
              1);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "Data error...");
    EXPECT_EQ(fresh.ui.Asked()[0].text,
              "Error reported while reading in the old Modified Amortization Schedule data ... "
              "these values  will be unavailable.");
    EXPECT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), 0);
    EXPECT_EQ(fresh.engine.state.ScheduleGrid.RowCount(), 1);
    EXPECT_TRUE(fresh.program.SaveModifiedSchedule);
  }
}

// The count of saved rows is read as every whole number of the file is, an
// optional sign and the digits: a count that is none (blank), or saved rows
// past the count, make the saved schedule unreadable as a damaged row does,
// instead of cutting it short without a word for the next Save to write. So
// does a flag of saved rows other than 0 and 1 beside rows, instead of
// dropping them without a word. A flag or a count that is no whole number
// ("24x", "1abc") refuses the file, as any such number of the loan does.
// Saved again, the loan keeps every row it came back with.
TEST_F(LoadDataFileTest, TheCountOfSavedRowsIsReadWholeOrTheRowsAreDropped) {
  std::string rows;
  for (int r = 0; r < 25; ++r) {
    const int month = r % 12 + 1, year = 2025 + r / 12;
    rows += WholeNumberText(r) + "=" + WholeNumberText(year) + (month < 10 ? "-0" : "-") + WholeNumberText(month) +
            "-15|52500|4375|4375|000|000|000|1000000|000|0,0\r\n";
  }
  const std::string rowZero = rows.substr(0, rows.find("\r\n") + 2);
  constexpr int kDropped = -1;  // the saved rows are dropped with the message
  constexpr int kRefused = -2;  // the file is refused, the key named
  const struct {
    const char* gsave;
    const char* totp;
    bool rowZeroAlone;
    int rows;  // rows restored
  } cases[] = {{"1", "24", false, 25}, {"1", "+24", false, 25}, {"1", " +24 ", false, 25},
               {"1", "24x", false, kRefused}, {"1", "", false, kDropped}, {"1", "abc", false, kRefused},
               {"1", "+", false, kRefused}, {"1", "5", false, kDropped}, {"1", "-1", false, kDropped},
               {"1", "0", false, kDropped}, {"1", "23", false, kDropped},
               {"1", "", true, kDropped},
               {"2", "24", false, kRefused}, {"-1", "24", false, kRefused}, {"abc", "24", false, kRefused},
               {"", "24", false, kDropped},
               // Beside rows the flag is 0 or 1, read as the key's rule reads it.
               {" 1 ", "24", false, 25}, {"+1", "24", false, 25}, {"01", "24", false, 25},
               {"1abc", "24", false, kRefused}, {"1.0", "24", false, kRefused}, {"1x", "24", false, kRefused},
               {"0x1", "24", false, kRefused}, {"00", "24", false, 0}, {"-0", "24", false, 0},
               {"0.0", "0", true, kRefused},
               // No rows saved: the rows a save leaves behind are not read.
               {"0", "24", false, 0}, {"0", "0", true, 0}, {" 0 ", "0", true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("gsave=") + c.gsave + " totp=" + c.totp + (c.rowZeroAlone ? " row 0 alone" : ""));
    TestBench fresh;
    fresh.program.ProgramFolder = folder.Path();
    if (c.rows == kDropped || c.rows == kRefused) fresh.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[grid]\r\ngsave=") + c.gsave + "\r\ntotp=" + c.totp + "\r\n" +
                                       (c.rowZeroAlone ? rowZero : rows));
    if (c.rows == kRefused) {
      EXPECT_EQ(LoadDataFile(fresh.bench, path), 0);
      ASSERT_EQ(fresh.ui.Asked().size(), 1u);
      const bool whole = IsWholeStoredNumber(DataFileEncoding::State, c.gsave);
      const bool flag = !whole || (StoredInteger(c.gsave) != 0 && StoredInteger(c.gsave) != 1);
      EXPECT_EQ(fresh.ui.Asked()[0].text, "The file you selected:\r\n\t" + path + "\r\nholds " +
                                              (flag ? "a choice its list does not have" : "a value its field cannot show") +
                                              ":\r\n\t[grid] " +
                                              (flag ? std::string("gsave=") + c.gsave : std::string("totp=") + c.totp) +
                                              "\r\n\r\nThe file cannot be loaded. It has not been changed.");
      continue;
    }
    ASSERT_EQ(LoadDataFile(fresh.bench, path), 1);
    if (c.rows == kDropped) {
      EXPECT_EQ(fresh.ui.Asked().size(), 1u);
      EXPECT_EQ(fresh.ui.Asked().empty() ? "" : fresh.ui.Asked()[0].title, "Data error...");
      EXPECT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), 0);
      EXPECT_EQ(fresh.engine.state.ScheduleGrid.RowCount(), 1);
      // As for any saved schedule the loader drops: the calculation that
      // follows first asks whether to clear the modifications.
      EXPECT_TRUE(fresh.program.SaveModifiedSchedule);
      continue;
    }
    EXPECT_TRUE(fresh.ui.Asked().empty());
    EXPECT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), c.rows);
    if (c.rows == 0 || fresh.form.ListRowCount(GadgetScheduleGrid) != c.rows) continue;
    fresh.ui.Answer(mb::IdYes);  // keep the modified schedule
    const std::string resaved = folder.File("resaved.vnx");
    ASSERT_EQ(SaveDataFile(fresh.bench, resaved), 1);
    EXPECT_EQ(ReadPref("grid", "gsave", resaved), "1");
    EXPECT_EQ(ReadPref("grid", "totp", resaved), WholeNumberText(c.rows - 1));
    EXPECT_EQ(ReadPref("grid", WholeNumberText(c.rows - 1), resaved), ReadPref("grid", "24", path));
  }
}

// A loan whose saved rows could not be read, and whose schedule was not
// calculated afresh, has no rows to save: Save and Save As ask nothing about
// them and write none, and the file they write opens again without an error.
TEST_F(LoadDataFileTest, ALoanWhoseSavedRowsWereDroppedSavesNoRows) {
  const std::string row = "|72500|147067|59812|74755|12500|000|11925245|000|0,0\r\n";
  const std::string damaged =
      "[grid]\r\ngsave=1\r\ntotp=2\r\n0=2013-06-01" + row + "1=" + row + "2=2013-08-01" + row;
  for (const bool sameFile : {false, true}) {
    SCOPED_TRACE(sameFile ? "Save" : "Save As");
    TestBench fresh;
    fresh.program.ProgramFolder = folder.Path();
    const std::string path = WriteFile(damaged);
    fresh.ui.Answer(mb::IdOk);
    ASSERT_EQ(LoadDataFile(fresh.bench, path), 1);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    ASSERT_EQ(fresh.ui.Asked()[0].title, "Data error...");
    ASSERT_TRUE(fresh.program.SaveModifiedSchedule);

    const std::string saved = sameFile ? path : folder.File("saved as.vnx");
    ASSERT_EQ(SaveDataFile(fresh.bench, saved), 1);
    EXPECT_EQ(fresh.ui.Asked().size(), 1u) << fresh.ui.Asked().back().text;
    EXPECT_EQ(ReadPref("grid", "gsave", saved), "0");
    EXPECT_EQ(ReadPref("grid", "totp", saved), "0");
    for (const char* key : {"1", "2"}) EXPECT_EQ(ReadPref("grid", key, saved), "") << key;
    EXPECT_FALSE(fresh.program.SaveModifiedSchedule);

    TestBench reopened;
    reopened.program.ProgramFolder = folder.Path();
    ASSERT_EQ(LoadDataFile(reopened.bench, saved), 1);
    EXPECT_TRUE(reopened.ui.Asked().empty());
  }
}

// A payment of 0 that is to be calculated (as files converted from older
// versions store it) shows, beside the saved rows, the payment a calculation
// of the terms gives; the rows stay as saved and the loan is not changed.
// Left at 0.00, the field rebuilt the rows from 0 once the first payment moved.
TEST_F(LoadDataFileTest, ASavedScheduleShowsThePaymentItsTermsCalculate) {
  const std::string rows = "[grid]\r\ngsave=1\r\ntotp=1\r\n"
                           "0=2025-01-15|60000|51577|3000|48577|0|0|1151423|0|0,0\r\n"
                           "1=2025-01-30|60000|51577|2879|48698|0|0|1102725|0|0,0\r\n";
  const std::string semiMonthly = "[input]\r\nprin=1200000\r\nlnrt=60000\r\nterm=12\r\nfreq=8\r\nsmdt=4\r\n"
                                  "pmt1=2025-01-15\r\nlndt=2025-01-05\r\ncalc=0\r\n";
  const std::string monthly = "[input]\r\nprin=10000000\r\nlnrt=60000\r\nterm=360\r\nfreq=2\r\n"
                              "pmt1=2024-02-01\r\nlndt=2024-01-01\r\ncalc=0\r\n";
  const std::string weekly = "[input]\r\nprin=10000000\r\nlnrt=60000\r\nterm=1560\r\nfreq=9\r\n"
                             "pmt1=2024-01-08\r\nlndt=2024-01-01\r\ncalc=1\r\n";
  const struct {
    const char* name;
    std::string input;
    const char* payment;
  } cases[] = {
      {"semi-monthly, calculated", semiMonthly + "ppmt=0\r\nclcpmt=1\r\n", "515.77"},
      {"monthly, calculated", monthly + "ppmt=0\r\nclcpmt=1\r\n", "599.55"},
      {"weekly, calculated", weekly + "ppmt=0\r\nclcpmt=1\r\n", "138.02"},
      {"not to be calculated", monthly + "ppmt=0\r\nclcpmt=0\r\n", "0.00"},
      {"a payment of its own", semiMonthly + "ppmt=51500\r\nclcpmt=1\r\n", "515.00"},
      {"no term to calculate from", "[input]\r\nprin=10000000\r\nlnrt=60000\r\nterm=0\r\nfreq=2\r\n"
                                    "pmt1=2024-02-01\r\nppmt=0\r\nclcpmt=1\r\n", "0.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestBench fresh;
    ASSERT_EQ(LoadDataFile(fresh.bench, WriteFile(c.input + rows)), 1);
    EXPECT_TRUE(fresh.ui.Asked().empty());
    EXPECT_EQ(fresh.form.Text(GadgetPeriodicPayment), c.payment);
    ASSERT_EQ(fresh.form.ListRowCount(GadgetScheduleGrid), 2);
    EXPECT_EQ(fresh.form.ListCell(GadgetScheduleGrid, 0, 3), "515.77");
    EXPECT_EQ(fresh.form.ListCell(GadgetScheduleGrid, 1, 8), "11,027.25");
    EXPECT_FALSE(fresh.session.DataModified);
    EXPECT_FALSE(fresh.program.SuppressEvents);
  }
}

// A saved schedule whose first payment was moved to another day goes on from
// the first payment it was calculated from: that date comes back with the rows,
// and every later save keeps it, Save As or Save, and so does the save after
// the next open. Dropped, it would leave the rows a later recalculation
// appends due on the moved payment's day.
TEST_F(LoadDataFileTest, TheFirstPaymentTheRowsWereCalculatedFromIsSavedAgain) {
  const std::string path = WriteFile(
      "[input]\r\nprin=10000000\r\nlnrt=60000\r\nterm=360\r\nfreq=2\r\ncalc=0\r\n"
      "lndt=2024-01-01\r\npmt1=2024-02-05\r\nppmt=59955\r\nclcpmt=1\r\n"
      "[grid]\r\ngsave=1\r\ntotp=1\r\ncalcpmt1=2024-02-01\r\n"
      "0=2024-02-05|60000|59955|50000|9955|000|000|9990045|0|1,16711680\r\n"
      "1=2024-03-01|60000|59955|49950|10005|000|000|9980040|0|0,0\r\n");
  ASSERT_EQ(LoadDataFile(t.bench, path), 1);
  EXPECT_TRUE(t.ui.Asked().empty());
  ASSERT_EQ(t.form.ListRowCount(GadgetScheduleGrid), 2);
  EXPECT_EQ(t.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 5));
  const auto colours = t.form.Colours(GadgetFirstPaymentDate);
  ASSERT_TRUE(colours.has_value());
  EXPECT_EQ(colours->text, ColourEdited);
  for (const std::string& saved : {folder.File("saved as.vnx"), path}) {
    SCOPED_TRACE(saved);
    t.ui.Answer(mb::IdYes);  // keep the modified schedule
    ASSERT_EQ(SaveDataFile(t.bench, saved), 1);
    EXPECT_EQ(ReadPref("grid", "calcpmt1", saved), "2024-02-01");
    EXPECT_EQ(ReadPref("input", "pmt1", saved), "2024-02-05");
  }

  TestBench reopened;
  reopened.program.ProgramFolder = folder.Path();
  ASSERT_EQ(LoadDataFile(reopened.bench, folder.File("saved as.vnx")), 1);
  EXPECT_TRUE(reopened.ui.Asked().empty());
  reopened.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(reopened.bench, folder.File("saved again.vnx")), 1);
  EXPECT_EQ(ReadPref("grid", "calcpmt1", folder.File("saved again.vnx")), "2024-02-01");
}

// Rows are found by their keys wherever they lie in the section; the first
// key of a row counts, and "01" names no row.
TEST_F(LoadDataFileTest, SavedRowsAreFoundByTheirFirstKeyInAnyOrder) {
  const std::string row = "|72500|147067|59812|74755|12500|000|11925245|0|0,0\r\n";
  ASSERT_EQ(LoadDataFile(t.bench, WriteFile("[grid]\r\n2=2013-08-01" + row + "gsave=1\r\n" +
                                            "01=2099-01-01" + row + "1=2013-07-01" + row +
                                            "0=2013-06-01" + row + "1=2099-02-01" + row +
                                            "totp=2\r\n")),
            1);
  ASSERT_EQ(t.form.ListRowCount(GadgetScheduleGrid), 3);
  for (int r = 0; r < 3; ++r)
    EXPECT_EQ(t.form.ListCell(GadgetScheduleGrid, r, 1), DateText(2013, 6 + r, 1)) << r;
  EXPECT_TRUE(t.ui.Asked().empty());

  TestBench leadingZero;
  leadingZero.ui.Answer(mb::IdOk);
  ASSERT_EQ(LoadDataFile(leadingZero.bench, WriteFile("[grid]\r\ngsave=1\r\ntotp=1\r\n0=2013-06-01" +
                                                      row + "01=2013-07-01" + row,
                                                  "zero.vnx")),
            1);
  ASSERT_EQ(leadingZero.ui.Asked().size(), 1u);
  EXPECT_EQ(leadingZero.ui.Asked()[0].title, "Data error...");
  EXPECT_EQ(leadingZero.form.ListRowCount(GadgetScheduleGrid), 0);
}

class OpenDataFileDialogTest : public LoadDataFileTest {};

// Another program puts a second loan over the file while it is being opened
// and the first one back after: the loan on screen came from the second, so
// the file it was opened from is not the file on disk, and Save asks before
// it replaces it. The first loan stays when the user keeps it.
TEST_F(OpenDataFileDialogTest, AFileChangedAndBackWhileItOpensCountsAsChanged) {
  namespace fs = std::filesystem;
  const std::string first = ReadBytes(WriteFile("[input]\r\nname=First loan\r\n", "first.vnx"));
  const std::string second = ReadBytes(WriteFile("[input]\r\nname=Second loan\r\n", "second.vnx"));
  const std::string path = folder.File("shared.vnx");
  WriteBytes(path, first);
  // As the other program writes: a new file renamed over the old one.
  const auto putOver = [&path](const std::string& bytes) {
    WriteBytes(path + ".new", bytes);
    fs::rename(path + ".new", path);
  };
  int reads = 0;
  SetIniSnapshotReadHook([&](const std::string& read) {
    if (read == path && reads++ == 0) putOver(second);
  });
  ASSERT_EQ(OpenDataFileDialog(t.bench, path, 0), path);
  SetIniSnapshotReadHook(nullptr);
  ASSERT_EQ(t.form.Text(GadgetLoanName), "Second loan");
  putOver(first);

  t.form.SetText(GadgetLoanName, "Renamed on screen");
  t.session.DataModified = true;
  t.ui.Answer(mb::IdNo);
  EXPECT_EQ(SaveOverDataFile(t.bench), SaveOverResult::SaveElsewhere);
  ASSERT_EQ(t.ui.Asked().size(), 1u);
  EXPECT_EQ(t.ui.Asked()[0].title, "File changed...");
  EXPECT_EQ(ReadBytes(path), first);
}

// Options read as their defaults are a change the next Save writes; a file
// read as it stands is no change.
TEST_F(OpenDataFileDialogTest, OnlyOptionsReadAsTheirDefaultsLeaveTheLoanChanged) {
  for (const auto& [report, changed] : {std::pair{"styl=4", true}, {"styl=1", false}}) {
    TestBench opened;
    opened.program.ProgramFolder = folder.Path();
    opened.ui.Answer(mb::IdOk);
    const std::string path = WriteFile(std::string("[report]\r\n") + report + "\r\n");
    ASSERT_EQ(OpenDataFileDialog(opened.bench, path, 0), path) << report;
    EXPECT_EQ(opened.session.DataModified, changed) << report;
  }
}

TEST_F(OpenDataFileDialogTest, AChosenNameWithoutExtensionOpensTheVnxFile) {
  const std::string path = WriteFile("[input]\r\nname=Opened\r\n");
  t.dialogs.names = {folder.File("loan")};
  EXPECT_EQ(OpenDataFileDialog(t.bench, "", 1), path);
  EXPECT_EQ(t.session.DataFileName, path);
  EXPECT_EQ(t.form.Text(GadgetFileNameLabel), "Filename:  " + path);
  EXPECT_EQ(t.form.Text(GadgetLoanName), "Opened");
  EXPECT_FALSE(t.ui.PleaseWaitOpen());
  EXPECT_TRUE(t.window.ScrolledToTop(GadgetInputArea));
  ASSERT_EQ(t.dialogs.requests.size(), 1u);
  EXPECT_EQ(t.dialogs.requests[0].title, "Open a Vantorel data file");
  ASSERT_EQ(t.dialogs.requests[0].types.size(), 1u);
  EXPECT_EQ(t.dialogs.requests[0].types[0].caption, "Vantorel Data (*.vnx)");
  EXPECT_EQ(t.dialogs.requests[0].types[0].patterns, std::vector<std::string>{"*.vnx"});
}

TEST_F(OpenDataFileDialogTest, UnusableNamesAskAgain) {
  const std::string path = WriteFile("");
  t.dialogs.names = {folder.File("loan.txt"), folder.File("lo:an.vnx"), folder.File("gone.vnx"), path};
  t.ui.Answer(mb::IdYes);  // wrong extension: try again
  t.ui.Answer(mb::IdOk);   // illegal name
  t.ui.Answer(mb::IdYes);  // missing file: try again
  EXPECT_EQ(OpenDataFileDialog(t.bench, path, 1), path);
  const auto& asked = t.ui.Asked();
  ASSERT_EQ(asked.size(), 3u);
  EXPECT_EQ(asked[0].title, "Invalid File Type");
  EXPECT_EQ(asked[1].title, "Illegal file name");
  EXPECT_EQ(asked[2].title, "Unable to locate file");
  EXPECT_EQ(asked[2].text, "The file: " + folder.File("gone.vnx") +
                               " cannot be found...\r\n\r\nIf this file exists in the drive and "
                               "path shown please check that the 'Hidden' file attribute is not "
                               "marked.\r\n\r\nDo you want to try again?");
  EXPECT_EQ(t.dialogs.requests[0].folder.Bytes(), folder.Path() + "/");  // starts from the given file
  EXPECT_EQ(t.dialogs.requests[0].fileName.Bytes(), "loan.vnx");
  EXPECT_EQ(t.dialogs.requests[1].fileName.Bytes(), "");  // then with the name emptied
}

TEST_F(OpenDataFileDialogTest, ARefusedFileLeavesNoCurrentFile) {
  const std::string path = folder.File("old.vnx");
  WriteBytes(path, "[version]\r\nver=9\r\n");
  t.session.DataFileName = "previous.vnx";
  t.ui.Answer(mb::IdOk);
  EXPECT_EQ(OpenDataFileDialog(t.bench, path, 0), "");
  EXPECT_EQ(t.session.DataFileName, "");
  EXPECT_EQ(t.form.Text(GadgetFileNameLabel), "Filename:  (error during file open)");
  EXPECT_FALSE(t.ui.PleaseWaitOpen());
}

TEST_F(OpenDataFileDialogTest, CancelLoadsNothing) {
  t.ui.Answer(mb::IdNo);
  t.dialogs.names = {folder.File("loan.doc")};
  EXPECT_EQ(OpenDataFileDialog(t.bench, "", 1), "");
  EXPECT_EQ(OpenDataFileDialog(t.bench, "", 1), "");  // the dialog itself cancelled
  EXPECT_EQ(t.dialogs.requests.size(), 2u);
}

// A load has no measure of its progress: the please-wait window shows its
// text without a bar.
TEST_F(OpenDataFileDialogTest, TheLoadShowsNoProgressBar) {
  const std::string path = WriteFile("[input]\r\nname=Opened\r\n");
  bool barHiddenWhileOpen = false;
  t.bench.clickButton = [&](GadgetId) {
    barHiddenWhileOpen = t.ui.PleaseWaitOpen() && !t.ui.PleaseWaitProgressVisible();
  };
  EXPECT_EQ(OpenDataFileDialog(t.bench, path, 0), path);
  EXPECT_TRUE(barHiddenWhileOpen);
  EXPECT_EQ(t.ui.PleaseWaitText(), "\r\n...Loading Data...");
}

}  // namespace
