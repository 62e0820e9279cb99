// Saving a loan: the exact file a fresh save writes, the in-place re-save that
// keeps what it does not write, the saved schedule rows, and failed saves.
#include "data_file_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <vector>

#include "data_file_format.h"
#include "data_file_keys.h"
#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "form.h"
#include "header_text_file.h"
#include "ids.h"
#include "ini_document.h"
#include "ini_file.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "read_only_folder.h"
#include "schedule_grid.h"
#include "test_locales.h"
#include "test_prerequisites.h"
#include "ui.h"
#include "whole_number.h"

namespace {

// The test loan of the expected file fixtures/datafile/fresh_save.vnx.
void FillTestLoan(TestBench& t) {
  Form& form = t.form;
  form.SetText(GadgetLoanName, "Jos\u00e9 Borrower ");
  form.SetText(GadgetLoanAmount, "120,000.00");
  form.SetText(GadgetInterestRate, "7.2500");
  form.SetState(GadgetInterestBasis, 0);
  form.SetState(GadgetRateType, 0);
  form.SetText(GadgetContractDate, DateText(2013, 5, 20));
  form.SetState(GadgetFrequency, FreqMonthly);
  form.SetText(GadgetTermYears, "30");
  form.SetText(GadgetTermMonths, "0");
  form.SetText(GadgetTermWeeks, "0");
  form.SetText(GadgetPeriodicPayment, "0.00");
  form.SetState(GadgetCalcIfZero, 1);
  form.SetText(GadgetFirstPaymentDate, DateText(2013, 6, 20));
  form.SetText(GadgetOddDays, "0");
  form.SetState(GadgetFixedPrincipal, 0);
  form.SetState(GadgetFullPayLast, 1);
  form.SetText(GadgetInsuranceEscrow, "100.00");
  form.SetText(GadgetTaxEscrow, "25.00");
  form.SetText(GadgetOtherPayment, "0.00");
  form.SetText(GadgetInterestFreeCount, "0");
  form.SetState(GadgetEqualize, 0);
  form.SetText(GadgetInterestOnlyCount, "0");
  form.SetState(GadgetExtend, 1);
  for (int style = GadgetStyleColumnar; style <= GadgetStyleSummary; ++style)
    form.SetState(static_cast<GadgetId>(style), style == GadgetStyleSummary);
  form.SetState(GadgetPrintNumbers, 1);
  form.SetState(GadgetAnnualTotals, 1);
  form.SetState(GadgetCalendarYear, 0);
  form.SetState(GadgetFiscalYear, 1);
  form.SetState(GadgetFiscalMonth, 6);
  form.SetState(GadgetFiscalDay, 30);
  form.SetState(GadgetCommentsOnSchedule, 1);
  form.SetState(GadgetCommentsOnSummary, 0);
  t.session.ScheduleComments[0] = {"All payments are due on time.", "1"};
  form.SetText(GadgetBorrowerName, "Jos\u00e9 Borrower");
  form.SetText(GadgetBorrowerAddress1, "12 Elm Street");
  form.SetText(GadgetBorrowerAddress2, "");
  form.SetText(GadgetBorrowerCity, "Springfield");
  form.SetText(GadgetAccountNumber, "A-1001");
  form.SetState(GadgetLateFee, 1);
  form.SetText(GadgetLateFeeDays, "10");
  form.SetText(GadgetLateFeeAmount, "25.00");
  form.SetText(GadgetLateFeePercent, "5.0000");
  form.SetState(GadgetDefaultHeader, 1);
  form.SetState(GadgetCustomHeader, 1);  // the default header wins
}

// A schedule of `rows` rows with the modified-schedule flag set.
void ModifiedSchedule(TestBench& t, int rows) {
  AmortizationGrid& grid = t.engine.state.ScheduleGrid;
  grid.Reset(rows);
  for (int r = 0; r < rows; ++r)
    grid[r] = {DateText(2013, 6, 1), "7.2500", "1,470.67", "598.12", "747.55",
               "125.00", "0.00",     "119,252.45", "0", r == 3 ? "8,255" : "0,0"};
  t.program.SaveModifiedSchedule = true;
}

class SaveDataFileTest : public testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    t.program.ProgramFolder = folder.Path();
    FillTestLoan(t);
    t.session.DataModified = true;
    t.program.GridModified = true;
  }
  std::string Key(const char* section, const std::string& key) const {
    return ReadPref(section, key, path);
  }

  ScratchFolder folder;
  std::string path = folder.File("loan.vnx");
  TestBench t;
};

TEST_F(SaveDataFileTest, FreshSaveWritesTheExpectedFile) {
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(ReadBytes(path), ReadBytes(std::string(TEST_FIXTURES) + "/datafile/fresh_save.vnx"));
  EXPECT_FALSE(t.session.DataModified);
  EXPECT_FALSE(t.program.GridModified);
  EXPECT_TRUE(t.ui.Asked().empty());
  EXPECT_EQ(t.ui.Cursor(), CursorShape::Normal);
  EXPECT_FALSE(t.window.MenuItemEnabled(MenuFileSave));  // the command states were brought up to date
}

TEST_F(SaveDataFileTest, EmptyPathWritesNothing) {
  EXPECT_EQ(SaveDataFile(t.bench, "  "), 0);
  EXPECT_TRUE(t.session.DataModified);
  EXPECT_TRUE(t.ui.Asked().empty());
}

TEST_F(SaveDataFileTest, TheWeeksFieldHoldsTheTermOfWeeklyKinds) {
  for (const int frequency : {1, 9, 14, 15, 16, 17}) {
    t.form.SetState(GadgetFrequency, frequency);
    t.form.SetText(GadgetTermWeeks, "1,300");
    ASSERT_EQ(SaveDataFile(t.bench, path), 1);
    EXPECT_EQ(Key("input", "term"), "1300") << frequency;
  }
  t.form.SetState(GadgetFrequency, 13);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("input", "term"), "360");
}

TEST_F(SaveDataFileTest, ResaveReplacesKeysInPlaceAndKeepsEverythingElse) {
  const std::string foreign =
      "; notes of a support call\r\n[version]\r\nver=10.9\r\n[input]\r\nname=Old name\r\n"
      "custom=kept\r\nprin=1\r\n[extra]\r\nfoo = bar \r\n";
  WriteBytes(path, foreign);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  const std::string bytes = ReadBytes(path);
  EXPECT_TRUE(bytes.starts_with("; notes of a support call\r\n[version]\r\nver=10.0\r\n[input]\r\n"
                                "name=Jos\xe9 Borrower\r\ncustom=kept\r\nprin=12000000\r\nlnrt="))
      << bytes;
  EXPECT_NE(bytes.find("[extra]\r\nfoo = bar \r\n"), std::string::npos);
  EXPECT_EQ(bytes.find("DO NOT MAKE"), std::string::npos);  // no skeleton for an existing file
}

TEST_F(SaveDataFileTest, ModifiedRowsAreSavedWhenTheUserAgrees) {
  ModifiedSchedule(t, 5);
  t.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  ASSERT_EQ(t.ui.Asked().size(), 1u);
  EXPECT_EQ(t.ui.Asked()[0].title, "Modified data present...");
  EXPECT_EQ(t.ui.Asked()[0].flags, mb::YesNo | mb::IconQuestion);
  EXPECT_EQ(Key("grid", "gsave"), "1");
  EXPECT_EQ(Key("grid", "totp"), "4");
  EXPECT_EQ(Key("grid", "0"), "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|0,0");
  EXPECT_EQ(Key("grid", "3"), "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|8,255");
  EXPECT_TRUE(t.program.SaveModifiedSchedule);
}

TEST_F(SaveDataFileTest, ShorterScheduleRemovesTheRowsOfTheLongerOne) {
  ModifiedSchedule(t, 120);
  t.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  ModifiedSchedule(t, 100);
  t.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("grid", "totp"), "99");
  EXPECT_NE(Key("grid", "99"), "");
  for (int row = 100; row < 120; ++row) EXPECT_EQ(Key("grid", WholeNumberText(row)), "") << row;
}

TEST_F(SaveDataFileTest, DecliningTheRowsKeepsOnlyRowZero) {
  ModifiedSchedule(t, 120);
  t.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  t.ui.Answer(mb::IdNo);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("grid", "gsave"), "0");
  EXPECT_EQ(Key("grid", "totp"), "0");
  EXPECT_NE(Key("grid", "0"), "");
  for (int row = 1; row < 120; ++row) EXPECT_EQ(Key("grid", WholeNumberText(row)), "") << row;
  EXPECT_FALSE(t.program.SaveModifiedSchedule);  // no question on the next save
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(t.ui.Asked().size(), 2u);
}

// The first payment the saved rows were calculated from is kept beside them
// while the schedule shows another, and goes when it shows that one again or
// the rows are not saved.
TEST_F(SaveDataFileTest, TheCalculatedFirstPaymentIsKeptWhileTheFirstRowShowsAnother) {
  ModifiedSchedule(t, 3);
  const auto hasKey = [this] { return ReadBytes(path).find("calcpmt1=") != std::string::npos; };
  const struct {
    std::string calculated;
    bool rows;
    const char* stored;  // "" for no key
  } saves[] = {{DateText(2013, 6, 15), true, "2013-06-15"},
               {DateText(2013, 6, 20), true, ""},
               {DateText(2013, 6, 15), true, "2013-06-15"},
               {DateText(2013, 6, 15), false, ""}};
  for (const auto& save : saves) {
    SCOPED_TRACE(save.calculated + (save.rows ? " with rows" : " without rows"));
    t.engine.state.CalcFirstPaymentText = save.calculated;
    t.program.SaveModifiedSchedule = true;
    t.ui.Answer(save.rows ? mb::IdYes : mb::IdNo);
    ASSERT_EQ(SaveDataFile(t.bench, path), 1);
    EXPECT_EQ(Key("grid", "calcpmt1"), save.stored);
    EXPECT_EQ(hasKey(), std::string(save.stored) != "");
  }
}

// The format's table says what a file holds: every key a save writes but the
// rows' is in it, and a new file lists them in the table's order.
TEST_F(SaveDataFileTest, EveryKeyWrittenStandsInTheTableInItsOrder) {
  std::filesystem::create_directory(folder.File("Data"));
  WriteBytes(TempHeaderPath(folder.Path()), "h1=Top~Arial~12~1~0~0~1\r\nh2=\r\nh3=\r\nh4=\r\n");
  ModifiedSchedule(t, 3);
  // The first payment moved in the schedule since it was calculated.
  t.engine.state.CalcFirstPaymentText = DateText(2013, 6, 15);
  t.ui.Answer(mb::IdYes);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);

  const IniDocument file = IniDocument::Parse(ReadBytes(path));
  std::vector<std::string> written, expected;
  for (const char* section : datafile::Sections)
    for (const std::string& name : file.KeyNames(section))
      if (name.find_first_not_of("0123456789") != std::string::npos)
        written.push_back(std::string(section) + "/" + name);
  for (const DataFileKey& key : DataFileKeys) expected.push_back(std::string(key.section) + "/" + key.name);
  EXPECT_EQ(written, expected);
}

TEST_F(SaveDataFileTest, HeaderLinesComeFromTheTemporaryHeaderFile) {
  std::filesystem::create_directory(folder.File("Data"));
  const std::string header = TempHeaderPath(folder.Path());
  WriteBytes(header, "h1= Top line~Arial~12~1~0~0~1 \r\nh2=\r\nh3=Third~Arial~10~0~0~0~0\r\n");
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("header", "h1"), "Top line~Arial~12~1~0~0~1");
  EXPECT_EQ(Key("header", "h2"), "");
  EXPECT_EQ(Key("header", "h3"), "Third~Arial~10~0~0~0~0");
  EXPECT_NE(ReadBytes(path).find("h4=\r\n"), std::string::npos);

  // Without the header file the keys stay as they were.
  std::filesystem::remove(header);
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("header", "h1"), "Top line~Arial~12~1~0~0~1");
  // A header file without text after its prefixes writes nothing either.
  WriteBytes(header, "h1=\r\nh2=\r\nh3=\r\nh4=\r\n");
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("header", "h3"), "Third~Arial~10~0~0~0~0");
}

TEST_F(SaveDataFileTest, AnInvalidContractDateIsSavedEmpty) {
  t.form.SetText(GadgetContractDate, "13/45/2013");
  ASSERT_EQ(SaveDataFile(t.bench, path), 1);
  EXPECT_EQ(Key("input", "lndt"), "");
  EXPECT_NE(ReadBytes(path).find("\r\nlndt=\r\n"), std::string::npos);
}

TEST_F(SaveDataFileTest, FailedSaveLeavesTheOldFileAndTheChangesFlag) {
  WriteBytes(path, "[version]\r\nver=10.0\r\n[input]\r\nname=Old loan\r\n");
  const std::string before = ReadBytes(path);
  ReadOnlyFolder readOnly(folder.Path());
  REQUIRE_PREREQUISITE(readOnly.Held(), "no read-only folder possible here");
  t.ui.Answer(mb::IdOk);
  EXPECT_EQ(SaveDataFile(t.bench, path), 0);
  readOnly.Release();
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(t.session.DataModified);
  ASSERT_EQ(t.ui.Asked().size(), 1u);
  EXPECT_EQ(t.ui.Asked()[0].title, "File error");
  EXPECT_EQ(t.ui.Asked()[0].text,
            "Unable to write to the file '" + path + " (" + std::strerror(EACCES) +
                ")\r\n\r\nPlease investigate and try again.");
  EXPECT_EQ(t.ui.Asked()[0].flags, mb::Ok | mb::IconStop);
  EXPECT_EQ(t.ui.Cursor(), CursorShape::Normal);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(SaveDataFileTest, AFileThatCannotBeCreatedIsReported) {
  ModifiedSchedule(t, 3);
  const std::string missing = folder.File("no-such-folder/loan.vnx");
  t.ui.Answer(mb::IdOk);  // no question first: the file could never be written
  EXPECT_EQ(SaveDataFile(t.bench, missing), 0);
  EXPECT_EQ(t.ui.Asked().back().text,
            "Unable to create the file '" + missing + " (" + std::strerror(ENOENT) +
                ")\r\n\r\nPlease investigate and try again.");
  EXPECT_TRUE(t.program.SaveModifiedSchedule);
  EXPECT_TRUE(t.program.GridModified);
}

// Whether the file can be written is known before the user is asked about
// the schedule, so no answer is asked for a save that cannot happen.
TEST_F(SaveDataFileTest, AnUnwritableFileIsReportedBeforeTheScheduleQuestion) {
  WriteBytes(path, "[version]\r\nver=10.0\r\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  const struct {
    std::string path;
    std::string text;
  } cases[] = {
      {path, "Unable to write to the file '" + path + " (" + std::strerror(EACCES) + ")"},
      {folder.File("no-such-folder/loan.vnx"),
       "Unable to create the file '" + folder.File("no-such-folder/loan.vnx") + " (" + std::strerror(ENOENT) + ")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    TestBench fresh;
    FillTestLoan(fresh);
    ModifiedSchedule(fresh, 3);
    fresh.ui.Answer(mb::IdOk);
    EXPECT_EQ(SaveDataFile(fresh.bench, c.path), 0);
    ASSERT_EQ(fresh.ui.Asked().size(), 1u);
    EXPECT_EQ(fresh.ui.Asked()[0].title, "File error");
    EXPECT_EQ(fresh.ui.Asked()[0].text, c.text + "\r\n\r\nPlease investigate and try again.");
    EXPECT_TRUE(fresh.program.SaveModifiedSchedule);
    EXPECT_EQ(fresh.ui.Cursor(), CursorShape::Normal);
  }
  EXPECT_EQ(ReadBytes(path), "[version]\r\nver=10.0\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// Row keys an earlier save left above the new last row go, however far apart
// they lie and whatever totp claims; other keys of the section stay.
TEST_F(SaveDataFileTest, EveryStaleRowKeyGoesAlsoAcrossGaps) {
  const std::string row = "2013-06-01|72500|147067|59812|74755|12500|000|11925245|0|0,0";
  for (const char* totp : {"200", "2000000000", "3"}) {
    SCOPED_TRACE(totp);
    std::string grid = std::string("[grid]\r\ngsave=1\r\ntotp=") + totp + "\r\nnote=kept\r\n007=kept\r\n";
    for (int key : {0, 1, 2, 3, 4, 5, 50, 120, 200, 300, 12345678})
      grid += WholeNumberText(key) + "=" + row + "\r\n";
    WriteBytes(path, "[version]\r\nver=10.0\r\n" + grid);
    ModifiedSchedule(t, 3);
    t.ui.Answer(mb::IdYes);
    ASSERT_EQ(SaveDataFile(t.bench, path), 1);
    EXPECT_EQ(Key("grid", "totp"), "2");
    for (int key : {0, 1, 2}) EXPECT_NE(Key("grid", WholeNumberText(key)), "") << key;
    for (int key : {3, 4, 5, 50, 120, 200, 300, 12345678})
      EXPECT_EQ(Key("grid", WholeNumberText(key)), "") << key;
    EXPECT_EQ(Key("grid", "note"), "kept");
    EXPECT_EQ(Key("grid", "007"), "kept");
  }
}

// Another program changed one digit of a saved row and kept the file's size:
// only the bytes tell, wherever the digit stands in a file of many blocks.
TEST_F(SaveDataFileTest, SaveAsksWhenOneDigitOfALongFileChangedAndItsSizeStayed) {
  for (const int row : {0, 119}) {
    SCOPED_TRACE(row);
    TestBench loan;
    FillTestLoan(loan);
    ModifiedSchedule(loan, 120);
    loan.ui.Answer(mb::IdYes);
    ASSERT_EQ(SaveDataFile(loan.bench, path), 1);
    loan.session.DataFileName = path;
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 2u * 4096u);
    const std::string payment = "\r\n" + WholeNumberText(row) + "=2013-06-01|72500|147067|";
    const size_t at = bytes.find(payment);
    ASSERT_NE(at, std::string::npos);
    bytes[at + payment.size() - 2] = '8';  // 1,470.68
    WriteBytes(path, bytes);

    loan.session.DataModified = true;
    loan.ui.Answer(mb::IdNo);
    EXPECT_EQ(SaveOverDataFile(loan.bench), SaveOverResult::SaveElsewhere);
    ASSERT_EQ(loan.ui.Asked().size(), 2u);
    EXPECT_EQ(loan.ui.Asked()[1].title, "File changed...");
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

// Save over the loan's own file, after another program did something to it
// between the open (here: the last save) and the save: a file that no longer
// holds what the loan was read from is replaced only when the user says so,
// and then whole, never mixed with what the other program wrote.
TEST_F(SaveDataFileTest, SaveAsksBeforeReplacingAFileAnotherProgramWrote) {
  namespace fs = std::filesystem;
  const std::string converted =
      std::string(TEST_FIXTURES) + "/../../../convert/fixtures/v8_semi_monthly_saved.expected.vnx";
  ASSERT_TRUE(fs::exists(converted));
  // An older copy of the loan, as a backup keeps it.
  const std::string older = folder.File("older.vnx");
  {
    TestBench before;
    FillTestLoan(before);
    before.form.SetText(GadgetLoanName, "The loan last month");
    ASSERT_EQ(SaveDataFile(before.bench, older), 1);
  }
  // What the file holds when the loan on screen replaces it whole.
  const std::string whole = folder.File("whole.vnx");
  {
    TestBench reference;
    FillTestLoan(reference);
    reference.form.SetText(GadgetLoanName, "Renamed on screen");
    ASSERT_EQ(SaveDataFile(reference.bench, whole), 1);
  }
  const auto replaceWith = [this](const std::string& bytes) {
    // As a restore or a converter writes it: a new file renamed over the old one.
    WriteBytes(path + ".new", bytes);
    fs::rename(path + ".new", path);
  };
  struct Case {
    const char* name;
    std::function<void()> meanwhile;
    bool asks;
  };
  const Case cases[] = {
      {"rewritten in place", [this] { WriteBytes(path, ReadBytes(path) + "[notes]\r\nby=another program\r\n"); }, true},
      {"replaced by a restore", [&] { replaceWith(ReadBytes(older)); }, true},
      {"replaced by a conversion", [&] { replaceWith(ReadBytes(converted)); }, true},
      {"deleted", [this] { fs::remove(path); }, false},
      {"touched with the same bytes",
       [&] {
         replaceWith(ReadBytes(path));
         fs::last_write_time(path, fs::last_write_time(path) + std::chrono::hours(1));
       },
       false},
  };
  for (const Case& c : cases) {
    for (const int answer : c.asks ? std::vector<int>{mb::IdNo, mb::IdYes} : std::vector<int>{0}) {
      SCOPED_TRACE(std::string(c.name) + (answer == mb::IdNo ? ", kept" : ""));
      TestBench loan;
      FillTestLoan(loan);
      ASSERT_EQ(SaveDataFile(loan.bench, path), 1);
      loan.session.DataFileName = path;
      c.meanwhile();
      const std::string theirs = fs::exists(path) ? ReadBytes(path) : "";
      loan.form.SetText(GadgetLoanName, "Renamed on screen");
      loan.session.DataModified = true;
      if (c.asks) loan.ui.Answer(answer);

      const SaveOverResult result = SaveOverDataFile(loan.bench);
      ASSERT_EQ(loan.ui.Asked().size(), c.asks ? 1u : 0u);
      if (c.asks) {
        EXPECT_EQ(loan.ui.Asked()[0].title, "File changed...");
        EXPECT_EQ(loan.ui.Asked()[0].text, "The file '" + path +
                                               "' was changed by another program since it was opened or last saved.\r\n\r\n"
                                               "Replace it with the loan on screen?");
        EXPECT_EQ(loan.ui.Asked()[0].flags, mb::YesNo | mb::IconExclamation | mb::DefButton2);
      }
      if (answer == mb::IdNo) {
        EXPECT_EQ(result, SaveOverResult::SaveElsewhere);
        EXPECT_EQ(ReadBytes(path), theirs) << "the other program's file stays";
        EXPECT_TRUE(loan.session.DataModified);
        continue;
      }
      EXPECT_EQ(result, SaveOverResult::Written);
      EXPECT_FALSE(loan.session.DataModified);
      if (std::string(c.name) == "touched with the same bytes") {
        EXPECT_EQ(Key("input", "name"), "Renamed on screen");
      } else {
        EXPECT_EQ(ReadBytes(path), ReadBytes(whole)) << "the loan on screen, and nothing of the file before";
      }
      // What was written is now the file the loan came from: the next save asks nothing.
      loan.form.SetText(GadgetLoanName, "Renamed again");
      EXPECT_EQ(SaveOverDataFile(loan.bench), SaveOverResult::Written);
      EXPECT_EQ(loan.ui.Asked().size(), c.asks ? 1u : 0u);
      EXPECT_EQ(Key("input", "name"), "Renamed again");
    }
  }
}

}  // namespace
