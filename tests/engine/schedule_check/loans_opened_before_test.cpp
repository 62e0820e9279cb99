// Nothing of one loan reaches the next: every loan the tests keep with its
// saved schedule, edited by each kind of step the tests use, comes out of
// schedule-check byte for byte the same whether it is the first loan of the
// process or is opened after other loans of other frequencies and due days
// were opened and calculated (--after), alone or one after the other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "command_run.h"
#include "tool_run.h"

namespace {

namespace fs = std::filesystem;

// Every version-10 data file under the tests' folder that holds its schedule.
std::vector<std::string> SavedScheduleFixtures() {
  std::vector<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(TESTS_FOLDER)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".vnx") continue;
    const std::string text = ReadAll(entry.path().string());
    if (text.find("\nver=10") != std::string::npos && text.find("\ngsave=1") != std::string::npos)
      found.push_back(entry.path().string());
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Loans of other frequencies, due days, bases and rate types, two of them
// opened with a saved schedule before they are calculated.
const char* const kOtherLoans[] = {
    "E6_13.vnx",                 // bi-weekly on exact days, due on the 15th
    "E9.vnx",                    // semi-monthly, the 15th and the 30th
    "E7_odd_days.vnx",           // Canadian monthly with 10 odd days
    "E1_worst_case.vnx",         // variable rate, projected
    "E8.vnx",                    // accelerated bi-weekly (Canadian)
    "S6_annual_saved.vnx",       // annual, due on the 1st of March
    "S3_variable_rate_saved.vnx",  // variable rate, due on the 10th
    "S4_semi_monthly_saved.vnx",   // semi-monthly, the 5th and the 20th
};

// "MM/DD/YYYY" moved on by `days`.
std::string DaysLater(const std::string& text, int days) {
  using namespace std::chrono;
  const year_month_day date{year{std::stoi(text.substr(6, 4))}, month{unsigned(std::stoi(text.substr(0, 2)))},
                            day{unsigned(std::stoi(text.substr(3, 2)))}};
  const year_month_day later{sys_days{date} + std::chrono::days{days}};
  char out[16];
  std::snprintf(out, sizeof out, "%02u/%02u/%04d", unsigned(later.month()), unsigned(later.day()),
                int(later.year()));
  return out;
}

// The due dates of the loan as it opens, first column of each exported row.
std::vector<std::string> DueDates(const std::string& exported) {
  std::vector<std::string> dates;
  for (size_t at = 0; at < exported.size();) {
    dates.push_back(exported.substr(at, exported.find('\t', at) - at));
    const size_t end = exported.find("\r\n", at);
    if (end == std::string::npos) break;
    at = end + 2;
  }
  return dates;
}

// Every kind of cell edit, insert and delete the schedule tests use, placed
// on rows this loan has: a first payment moved within its period, payments,
// rates, principal and escrows changed for one row or all later rows, the last
// row, a payment inserted and payments deleted, and several in a row.
std::vector<std::string> StepsFor(const std::vector<std::string>& dates) {
  const int rows = static_cast<int>(dates.size());
  const auto row = [rows](int wanted) { return std::to_string(std::min(wanted, rows)); };
  const std::string inserted = "--insert " + DaysLater(dates[std::min(2, rows - 1)], 2) + "=250";
  return {"",
          "--edit 1:1=" + DaysLater(dates[0], 3),
          "--edit " + row(5) + ":3=900",
          "--edit " + row(5) + ":3=",
          "--edit " + row(4) + ":2=7.75+",
          "--edit " + row(6) + ":5=1000",
          "--edit " + row(4) + ":6=40",
          "--edit " + row(4) + ":7=25+",
          "--edit " + row(rows) + ":2=9",
          inserted,
          "--delete 1",
          "--delete " + row(2),
          inserted + " --delete " + row(6) + " --edit " + row(8) + ":3=1000 --edit " + row(4) + ":2=6.5+"};
}

// "" for equal texts, else both around the first place where they part.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  if (expected == actual) return "";
  const auto parted = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  const size_t at = static_cast<size_t>(parted.first - expected.begin());
  const size_t from = at > 60 ? at - 60 : 0;
  return "expected \"..." + expected.substr(from, 120) + "\"\n     got \"..." + actual.substr(from, 120) + "\"";
}

// One run: what it printed and wrote, standard error and exit code included.
struct Outcome {
  CommandRun run;
  std::string html;
};

Outcome RunAfter(const std::string& loan, const std::string& before, const std::string& steps, bool html) {
  const std::string out = (fs::temp_directory_path() / ("opened-before-" + std::to_string(::getpid()) + ".html"))
                              .string();
  fs::remove(out);
  Outcome outcome;
  outcome.run = RunScheduleCheck("'" + loan + "'" + before + " " + steps + (html ? " --html-schedule " + out : ""),
                                 true);
  if (html) outcome.html = ReadAll(out);
  fs::remove(out);
  return outcome;
}

class LoansOpenedBefore : public testing::TestWithParam<std::string> {};

TEST_P(LoansOpenedBefore, LeaveNothingInASavedSchedule) {
  const std::string loan = GetParam();
  const CommandRun opened = RunScheduleCheck("'" + loan + "'");
  ASSERT_EQ(opened.exitCode, 0) << loan;
  const std::vector<std::string> dates = DueDates(opened.out);
  ASSERT_FALSE(dates.empty());

  std::vector<std::string> befores;
  std::string all;
  for (const char* other : kOtherLoans) {
    if (fs::path(loan).filename() == other) continue;
    befores.push_back(" --after '" + Fixture(other) + "'");
    all += befores.back();
  }
  befores.push_back(all);

  for (const std::string& steps : StepsFor(dates)) {
    const bool html = steps.empty();
    const Outcome fresh = RunAfter(loan, "", steps, html);
    if (html) {
      ASSERT_NE(fresh.html.find("Amortization"), std::string::npos);
    }
    for (const std::string& before : befores) {
      SCOPED_TRACE(steps + " after" + before);
      const Outcome after = RunAfter(loan, before, steps, html);
      EXPECT_EQ(after.run.exitCode, fresh.run.exitCode);
      EXPECT_EQ(FirstDifference(fresh.run.out, after.run.out), "");
      EXPECT_EQ(FirstDifference(fresh.html, after.html), "");
    }
  }
}

// The summary's fiscal year-end line reads the day list's text: a loan whose
// fiscal year ends in a month of other length refills the list, and the next
// loan's year end must read as it does when that loan is opened first.
TEST(FiscalYearEndOpenedAfter, ReadsAsTheLoanAlone) {
  const std::string base = ReadAll(Fixture("S7_first_payments_saved.vnx"));
  const std::string june30 = "\nytot1=6\r\nytot2=30\r\n";
  ASSERT_NE(base.find(june30), std::string::npos);
  const struct {
    int month, day;
    const char* shown;
  } cases[] = {
      {12, 3, "December 3)"},  // 31 days, after June's 30
      {1, 9, "January 9)"},
      {2, 1, "February 1)"},   // 28 days
      {9, 5, "September 5)"},  // as long as June: the list is not refilled
      {12, 31, "December 31)"},
  };
  const std::string folder =
      (fs::temp_directory_path() / ("fiscal-after-" + std::to_string(::getpid()))).string();
  fs::create_directories(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    std::string text = base;
    text.replace(text.find(june30), june30.size(),
                 "\nytot1=" + std::to_string(c.month) + "\r\nytot2=" + std::to_string(c.day) + "\r\n");
    const std::string loan = folder + "/loan.vnx", out = folder + "/summary.html";
    std::ofstream(loan, std::ios::binary) << text;
    std::string alone;
    const std::vector<std::string> befores{"", " --after '" + Fixture("S7_first_payments_saved.vnx") + "'",
                                           " --after '" + loan + "'"};
    for (const std::string& before : befores) {
      SCOPED_TRACE("after" + before);
      fs::remove(out);
      const CommandRun run = RunScheduleCheck("'" + loan + "'" + before + " --html-summary '" + out + "'", true);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const std::string html = ReadAll(out);
      EXPECT_NE(html.find(std::string("Fiscal Year-end [FYE] of ") + c.shown), std::string::npos);
      if (before.empty()) alone = html;
      EXPECT_EQ(FirstDifference(alone, html), "");
    }
  }
  fs::remove_all(folder);
}

// A loan opened before whose file is refused, or whose calculation stops,
// is told with its message, and the next loan is checked all the same, as it
// prints alone.
TEST(LoanOpenedBeforeStops, TheNextLoanIsStillChecked) {
  const std::string folder = (fs::temp_directory_path() / ("stops-before-" + std::to_string(::getpid()))).string();
  fs::create_directories(folder);
  std::string stopped = ReadAll(Fixture("E1.vnx"));
  const std::string term = "\nterm=360\r\n";
  ASSERT_NE(stopped.find(term), std::string::npos);
  stopped.replace(stopped.find(term), term.size(), "\nterm=0\r\n");
  std::ofstream(folder + "/stopped.vnx", std::ios::binary) << stopped;

  const CommandRun alone = RunScheduleCheck("'" + Fixture("E2.vnx") + "'");
  ASSERT_EQ(alone.exitCode, 0);
  for (const std::string& before : {Fixture("version_9_5.vnx"), folder + "/stopped.vnx"}) {
    SCOPED_TRACE(before);
    // Refused, it prints its message alone, on standard error.
    const CommandRun own = RunScheduleCheck("'" + before + "'", true);
    ASSERT_EQ(own.exitCode, 1);
    ASSERT_FALSE(own.out.empty());
    const CommandRun after = RunScheduleCheck("'" + Fixture("E2.vnx") + "' --after '" + before + "'", true);
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_EQ(FirstDifference("schedule-check: --after " + before + " stopped:\n" + own.out + alone.out, after.out),
              "");
  }
  fs::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(SavedSchedules, LoansOpenedBefore, testing::ValuesIn(SavedScheduleFixtures()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = fs::path(info.param).stem().string();
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                           return name;
                         });

}  // namespace
