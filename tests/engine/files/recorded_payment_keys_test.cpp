// What the user recorded of a saved row's payment, in the keys beside the
// saved rows: read back onto its row, refused with the rows when it cannot be
// read, and written again, or removed, with every save.
#include <gtest/gtest.h>

#include <string>

#include "data_file_load.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "ids.h"
#include "ini_file.h"
#include "loan_form_fixture.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "recorded_payment.h"
#include "schedule_grid.h"
#include "test_locales.h"

namespace {

constexpr const char* kThreeRows =
    "[input]\r\nintonly=3\r\n"
    "[grid]\r\ngsave=1\r\ntotp=2\r\n"
    "0=2024-02-01|70000|29167|29167|000|000|000|5000000|0|0,0\r\n"
    "1=2024-03-01|70000|40000|29167|10833|000|000|4989167|0|3,16711680\r\n"
    "2=2024-04-01|70000|10000|10000|000|000|000|4989167|19104|3,16711680\r\n";

using Kind = RecordedPayment::Kind;

class RecordedPaymentKeys : public testing::Test {
 protected:
  void SetUp() override { LocaleSetup(DotLocale()); }
  ScratchFolder folder;
};

// Each key holds whole hundredths for a row the file saves, one a row. The
// rows of a file whose keys say otherwise are in doubt: they are dropped with
// the message a damaged row gives, and the loan is calculated from its terms.
TEST_F(RecordedPaymentKeys, AreReadOntoTheirRowsOrDropTheSavedRows) {
  const struct {
    const char* keys;
    bool read;
    RecordedPayment second;  // row 1's, when read
  } cases[] = {
      {"rcvd1=40000\r\nipd2=10000\r\n", true, {Kind::Received, 40000}},
      {"RCVD1=40000\r\n", true, {Kind::Received, 40000}},
      {"ipd1=0\r\n", true, {Kind::InterestPaid, 0}},
      {"rcvd1= 99999999999 \r\n", true, {Kind::Received, 99999999999}},
      {"rcvd1=100000000000\r\n", false, {}},
      {"rcvd1=abc\r\n", false, {}},
      {"rcvd1=-5\r\n", false, {}},
      {"rcvd1=400.00\r\n", true, {Kind::Received, 400}},
      {"rcvd1=+100\r\n", true, {Kind::Received, 100}},
      {"rcvd1=0100\r\n", true, {Kind::Received, 100}},
      {"rcvd1=400.5\r\n", false, {}},
      {"rcvd1=4e4\r\n", false, {}},
      {"rcvd1=\r\n", false, {}},
      {"rcvd01=40000\r\n", false, {}},
      {"rcvdx=40000\r\n", false, {}},
      {"rcvd3=40000\r\n", false, {}},
      {"rcvd1=40000\r\nipd1=10000\r\n", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    TestBench loan;
    loan.program.ProgramFolder = folder.Path();
    loan.ui.Answer(mb::IdOk);
    ASSERT_EQ(LoadDataFile(loan.bench, folder.DataFile(std::string(kThreeRows) + c.keys)), 1);
    const AmortizationGrid& grid = loan.engine.state.ScheduleGrid;
    if (c.read) {
      EXPECT_TRUE(loan.ui.Asked().empty());
      ASSERT_EQ(grid.RowCount(), 3);
      EXPECT_EQ(RecordedOf(grid[1]), c.second);
      EXPECT_EQ(RecordedOf(grid[0]), RecordedPayment{});
    } else {
      ASSERT_EQ(loan.ui.Asked().size(), 1u);
      EXPECT_EQ(loan.ui.Asked()[0].title, "Data error...");
      EXPECT_EQ(loan.form.ListRowCount(GadgetScheduleGrid), 0);
    }
  }
}

// Rows saved without the keys get their record from their status and figures:
// the second received to the principal, the third received short and carried
// forward (all it received, interest paid).
TEST_F(RecordedPaymentKeys, RowsSavedWithoutThemAreRecordedFromTheirFigures) {
  TestBench loan;
  loan.program.ProgramFolder = folder.Path();
  ASSERT_EQ(LoadDataFile(loan.bench, folder.DataFile(kThreeRows)), 1);
  const AmortizationGrid& grid = loan.engine.state.ScheduleGrid;
  ASSERT_EQ(grid.RowCount(), 3);
  EXPECT_EQ(RecordedOf(grid[0]), RecordedPayment{});
  EXPECT_EQ(RecordedOf(grid[1]), (RecordedPayment{Kind::Received, 40000}));
  EXPECT_EQ(RecordedOf(grid[2]), (RecordedPayment{Kind::InterestPaid, 10000}));
}

// A save writes a key for each row that holds a record and no other: one an
// earlier save of the file wrote for a row that holds none now (rows move with
// every insert and delete), or for rows no longer saved, goes.
TEST_F(RecordedPaymentKeys, EverySaveWritesThoseOfItsRowsAndNoOthers) {
  TestBench loan;
  loan.program.ProgramFolder = folder.Path();
  const std::string path = folder.DataFile(std::string(kThreeRows) + "ipd0=5\r\n");
  ASSERT_EQ(LoadDataFile(loan.bench, path), 1);
  AmortizationGrid& grid = loan.engine.state.ScheduleGrid;
  Record(grid[0], {});
  Record(grid[2], {Kind::Received, 12345});

  loan.ui.Answer(mb::IdYes);  // the modified schedule is saved
  ASSERT_EQ(SaveDataFile(loan.bench, path), 1);
  EXPECT_EQ(ReadPref("grid", "ipd0", path), "");
  EXPECT_EQ(ReadPref("grid", "rcvd1", path), "40000");
  EXPECT_EQ(ReadPref("grid", "rcvd2", path), "12345");
  EXPECT_EQ(ReadPref("grid", "ipd2", path), "");

  loan.ui.Answer(mb::IdNo);  // saved without the schedule
  ASSERT_EQ(SaveDataFile(loan.bench, path), 1);
  EXPECT_EQ(ReadPref("grid", "rcvd1", path), "");
  EXPECT_EQ(ReadPref("grid", "rcvd2", path), "");
}

}  // namespace
