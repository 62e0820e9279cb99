// A loan opened as the Open command opens it, saved and opened again: whatever
// its calculation gave the first time, it gives again, and a calculation that
// stops leaves no figure in the form that the save would store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cp1252.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "export_grid.h"
#include "file_dialog_doubles.h"
#include "ini_file.h"
#include "loan_form_fixture.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "open_loan.h"
#include "test_locales.h"

namespace {

struct Opened {
  OpenedLoan result = OpenedLoan::Refused;
  std::vector<std::string> messages;  // title, then text, of each box
  std::string schedule;               // as the export writes it
  std::string saved;                  // the file Save wrote
};

// The boxes expected are answered in order; the last, the calculation's stop, with OK.
Opened OpenAndSave(const ScratchFolder& folder, const std::string& path, const std::string& saveTo,
                   const std::vector<int>& answers = {mb::IdOk}) {
  TestBench loan;
  loan.program.ProgramFolder = folder.Path();
  for (const int answer : answers) loan.ui.Answer(answer);
  Opened opened;
  opened.result = OpenAsTheOpenCommand(loan.bench, path);
  for (const auto& box : loan.ui.Asked()) opened.messages.push_back(box.title + "\n" + box.text);
  if (opened.result == OpenedLoan::Refused) return opened;
  if (opened.result == OpenedLoan::Ready) opened.schedule = ScheduleExportText(loan.form, false);
  EXPECT_EQ(SaveDataFile(loan.bench, saveTo), 1);
  opened.saved = ReadBytes(saveTo);
  return opened;
}

TEST(ReopenedLoan, ACalculationThatStopsLeavesNoFigureForTheSaveToKeep) {
  const struct {
    const char* name;
    const char* input;  // the [input] section
    const char* message;
    const char* term;  // what the first save stores, and the payment
    const char* payment;
    std::vector<int> answers = {mb::IdOk};
  } cases[] = {
      // 36,737.14 in fixed principal payments of 3.00 a month: 12,245 payments,
      // which the term fields would show as 1020 years and 5 months.
      {"fixed principal payments beyond 600 months", "prin=3673714\r\nfreq=2\r\nppmt=300\r\nfixd=1\r\n",
       "ERROR\nMaximum term is 50 years (or 600 months)!", "0", "300"},
      {"fixed principal payments beyond 2600 weeks",
       "prin=3673714\r\nfreq=9\r\ncalc=1\r\nppmt=1\r\nfixd=1\r\nlndt=2020-01-01\r\npmt1=2020-01-08\r\n",
       "ERROR\nMaximum term is 50 years (or 2600 weeks)!", "0", "1"},
      {"a term of 1000 years", "prin=1000000\r\nlnrt=50000\r\nfreq=2\r\nterm=12000\r\n",
       "ERROR\nMaximum term is 50 years (or 600 months)!", "12000", "0"},
      {"a payment beyond the largest amount",
       "prin=99999999999\r\nlnrt=999999\r\nfreq=0\r\nterm=12\r\nclcpmt=1\r\nlndt=2020-01-01\r\npmt1=2021-01-01\r\n",
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99", "12", "0"},
      // The standard payment derived into the field on the way (500,488,260.51
      // and 45,833,333.35), then an equalized one taken that the schedule
      // cannot hold.
      {"an equalized payment whose schedule grows beyond the largest amount",
       "prin=50000000000\r\nlnrt=999999\r\nterm=120\r\nclcpmt=1\r\nnoint=3\r\neqpmt=1\r\n",
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99", "120", "0", {mb::IdYes, mb::IdOk}},
      {"a derived monthly payment whose schedule grows beyond the largest amount",
       "prin=99999999999\r\nlnrt=550000\r\nfreq=2\r\nterm=480\r\nclcpmt=1\r\nnoint=197\r\neqpmt=1\r\n",
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99", "480", "0", {mb::IdYes, mb::IdOk}},
  };
  LocaleSetup(DotLocale());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScratchFolder folder;
    const std::string path = folder.DataFile(std::string("[input]\r\n") + c.input);
    const Opened first = OpenAndSave(folder, path, folder.File("first.vnx"), c.answers);
    ASSERT_EQ(first.result, OpenedLoan::Stopped);
    ASSERT_EQ(first.messages.size(), c.answers.size());
    EXPECT_TRUE(first.messages.back().starts_with(c.message)) << first.messages.back();
    EXPECT_EQ(ReadPref("input", "term", folder.File("first.vnx")), c.term);
    EXPECT_EQ(ReadPref("input", "ppmt", folder.File("first.vnx")), c.payment);

    const Opened second = OpenAndSave(folder, folder.File("first.vnx"), folder.File("second.vnx"), c.answers);
    ASSERT_EQ(second.result, OpenedLoan::Stopped);
    EXPECT_EQ(second.messages, first.messages);
    EXPECT_EQ(second.schedule, first.schedule);
    EXPECT_EQ(second.saved, first.saved);
  }
}

}  // namespace
