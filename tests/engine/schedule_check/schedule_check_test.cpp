// Whole loans from data files through schedule-check, against the rows an
// independent model of the calculation gave. An expected file holds
// "rows N" and lines "row<TAB>eight texts", "*" for a text not checked; or
// "refused<TAB>title" for a file or calculation that must stop with a message.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "size_limited_run.h"
#include "tool_run.h"

namespace {


struct Case {
  const char* fixture;
  const char* expected;
  const char* options;
};

class ScheduleCheck : public testing::TestWithParam<Case> {};

TEST_P(ScheduleCheck, PrintsTheExpectedRows) {
  const Case& c = GetParam();
  const CommandRun run = RunScheduleCheck(Fixture(c.fixture) + " " + c.options);
  std::ifstream expected(Fixture(c.expected));
  ASSERT_TRUE(expected) << c.expected;

  std::vector<std::string> lines = Split(run.out, "\r\n");
  ASSERT_TRUE(lines.back().empty()) << "the last line must end with CR LF";
  lines.pop_back();

  std::string line;
  while (std::getline(expected, line)) {
    if (line.empty()) continue;
    const auto fields = Split(line, "\t");
    if (fields[0] == "refused") {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.out.empty());
      continue;
    }
    ASSERT_EQ(run.exitCode, 0) << c.fixture;
    if (fields[0].starts_with("rows ")) {
      EXPECT_EQ(lines.size(), std::stoul(fields[0].substr(5)));
      continue;
    }
    const size_t row = std::stoul(fields[0]);
    ASSERT_LE(row, lines.size()) << line;
    const auto shown = Split(lines[row - 1], "\t");
    ASSERT_EQ(shown.size(), 8u) << lines[row - 1];
    for (size_t i = 1; i < fields.size(); ++i)
      if (fields[i] != "*") {
        EXPECT_EQ(shown[i - 1], fields[i]) << c.fixture << " row " << row;
      }
  }
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ScheduleCheck,
    testing::Values(Case{"E1.vnx", "E1.expected", ""},
                    Case{"E1_full_pay_last.vnx", "E1_full_pay_last.expected", ""},
                    Case{"E1_larger_payment.vnx", "E1_larger_payment.expected", ""},
                    Case{"E1_larger_payment.vnx", "refused.expected", "--answer no"},
                    Case{"E2.vnx", "E2.expected", ""}, Case{"E3.vnx", "E3.expected", ""},
                    Case{"E4.vnx", "E4.expected", ""}, Case{"E5.vnx", "E5.expected", ""},
                    Case{"E5_728_weeks.vnx", "E5_728_weeks.expected", ""},
                    Case{"E14_2080_weeks.vnx", "E14_2080_weeks.expected", ""},
                    Case{"E6_13.vnx", "E6_13.expected", ""}, Case{"E6_14.vnx", "E6_14.expected", ""},
                    Case{"E7.vnx", "E7.expected", ""},
                    Case{"E7_odd_days.vnx", "E7_odd_days.expected", ""},
                    Case{"E8.vnx", "E8.expected", ""}, Case{"E9.vnx", "E9.expected", ""},
                    Case{"E10.vnx", "E10.expected", ""},
                    Case{"E10_full_pay_last.vnx", "E10_full_pay_last.expected", ""},
                    Case{"E11.vnx", "E11.expected", ""}, Case{"E12.vnx", "E12.expected", ""},
                    Case{"E12_equalized.vnx", "E12_equalized.expected", ""},
                    Case{"E13.vnx", "E13.expected", ""},
                    Case{"version_9_5.vnx", "refused.expected", ""}),
    [](const testing::TestParamInfo<Case>& info) {
      std::string name = std::string(info.param.fixture);
      name = name.substr(0, name.find('.'));
      return name + (std::string(info.param.options).empty() ? "" : "_answer_no");
    });

// Cell edits applied as the cell editor's OK applies them, then the schedule.
INSTANTIATE_TEST_SUITE_P(
    CellEdits, ScheduleCheck,
    testing::Values(Case{"E1.vnx", "E1_edit_payment.expected", "--edit 4:3=700"},
                    Case{"E1.vnx", "E1_edit_empty_payment.expected", "--edit 4:3="},
                    Case{"E1.vnx", "E1_edit_rate_for_all.expected", "--edit 4:2=7.5+"},
                    Case{"E1.vnx", "E1_edit_zero_rate_for_all.expected", "--edit 4:2=-1+"},
                    Case{"E1.vnx", "E1_edit_payoff.expected", "--edit 6:5=250000"},
                    Case{"E1.vnx", "E1_edit_last_row.expected", "--edit 360:2=9"},
                    Case{"E1.vnx", "E1_edit_first_date.expected", "--edit 1:1=02/15/2024"},
                    Case{"E1.vnx", "E1_edit_then_other_for_all.expected", "--edit 4:3=700 --edit 10:7=25+"},
                    Case{"E1_worst_case.vnx", "E1_worst_case_rate_for_all.expected", "--edit 4:2=7+"},
                    Case{"E1.vnx", "E1_insert.expected", "--insert 04/15/2024=2000"},
                    // An edit before an inserted payment recalculates it: its
                    // 2,000.00 stays, of which escrow and other take 35.00.
                    Case{"E1_escrows.vnx", "E1_escrows_insert_then_edit.expected",
                         "--insert 04/15/2024=2000 --edit 1:3=700"},
                    Case{"E1.vnx", "E1_delete_first.expected", "--delete 1"},
                    // The first of two interest-only payments deleted: the
                    // one that moves up to second place still pays interest only.
                    Case{"E11.vnx", "E11_delete_first.expected", "--delete 1"},
                    // The next payment does not take on the deleted one's
                    // insurance/taxes and other: it pays 634.55 like the rest.
                    Case{"E1_escrows.vnx", "E1_escrows_delete_third.expected", "--delete 3"},
                    // An interest-only payment moved to 03/05 pays the 34
                    // days' interest it is charged, the next the 26 after.
                    Case{"E11.vnx", "E11_edit_interest_only_date.expected", "--edit 2:1=03/05/2024"}),
    [](const testing::TestParamInfo<Case>& info) {
      const std::string name = info.param.expected;
      return name.substr(0, name.find('.'));
    });

// Rates typed and payments inserted keep to the loan's terms: every row's
// interest is what accrues at the rate it has, plus only interest a row
// before it left unpaid. A row that showed 0.00 because its rate was 0 % or
// because it was interest-free left nothing unpaid. The interest-free and
// interest-only payments are the loan's first regular ones: an inserted
// payment is none of them.
INSTANTIATE_TEST_SUITE_P(
    LoansTerms, ScheduleCheck,
    testing::Values(
        // A 0 % loan raised to 9 % from its first payment on, and on that payment alone.
        Case{"E13.vnx", "E13_rate_raised_for_all.expected", "--edit 1:2=9+"},
        Case{"E13.vnx", "E13_rate_raised_once.expected", "--edit 1:2=9"},
        // An interest-only payment's rate set to 0 by mistake and typed as 6 %.
        Case{"E15_interest_only_escrows.vnx", "E15_rate_zero_then_typed_back.expected",
             "--edit 2:2=0+ --edit 2:2=6.0000+"},
        // Between the first two of three interest-free payments.
        Case{"E12.vnx", "E12_insert_interest_free.expected", "--insert 02/15/2024=500"},
        // Between the second and third of twelve interest-only payments: the
        // twelfth regular one, 01/01/2025, still pays interest only.
        Case{"E16_twelve_interest_only.vnx", "E16_insert_interest_only.expected", "--insert 03/15/2024=1000"}),
    [](const testing::TestParamInfo<Case>& info) {
      const std::string name = info.param.expected;
      return name.substr(0, name.find('.'));
    });


// Hostile files: none may end in a schedule of wrapped amounts, cut values or
// empty dates.
TEST(ScheduleCheckTool, LoansBeyondTheRangesStopWithAMessage) {
  const Scratch scratch;
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> values;
    const char* message;  // the start of standard error: title, then text
  } cases[] = {
      {"zero payment at 80 %", {{"lnrt", "805751"}, {"clcpmt", "0"}},
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99"},
      // The payment holds the escrows' sum, the insur/tax column their part past the range.
      {"insurance and tax past the range, other taking it back",
       {{"insesc", "99999999999"}, {"taxesc", "100"}, {"othesc", "-99999999999"}},
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99, the largest amount the program can hold, "
       "at payment 1."},
      {"loan amount", {{"prin", "123456789000"}},
       "Unable to open file...\nThe file you selected:"},
      {"rate of 123 %", {{"lnrt", "1230000"}}, "Unable to open file...\nThe file you selected:"},
      {"rate of 9999 %", {{"lnrt", "99999999"}}, "Unable to open file...\nThe file you selected:"},
      {"interest-free count", {{"noint", "1000000"}}, "Unable to open file...\nThe file you selected:"},
      {"first payment on the last date", {{"pmt1", "9999-12-31"}},
       "Check Dates Entered...\nThe due date of payment 2 falls after 12/31/9999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch.E1With("hostile.vnx", c.values);
    const CommandRun run = RunScheduleCheck("'" + path + "'", true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.out.starts_with(c.message)) << run.out;
    if (std::string(c.message).starts_with("Unable")) {
      const auto& [key, value] = c.values[0];
      EXPECT_NE(run.out.find("[input] " + key + "=" + value), std::string::npos) << run.out;
    }
  }
}


// What is wrong with the balances of the printed rows, "" when nothing: each
// balance is the one before less the row's principal, none is below zero, no
// row follows a balance of zero, and with `term` (payments) above 0 the
// schedule does not end owing a balance before its term.
std::string BalanceFault(const std::string& out, long long loanCents, size_t term = 0) {
  std::vector<std::string> lines = Split(out, "\r\n");
  if (!lines.back().empty()) return "the last line does not end with CR LF";
  lines.pop_back();
  if (lines.empty()) return "no rows";
  long long before = loanCents;
  for (const std::string& line : lines) {
    if (before == 0) return "a row after a balance of zero: " + line;
    const auto cells = Split(line, "\t");
    if (cells.size() != 8) return "not eight cells: " + line;
    if (before - ShownCents(cells[4]) != ShownCents(cells[7])) return "balance is not the one before less principal: " + line;
    before = ShownCents(cells[7]);
    if (before < 0) return "a balance below zero: " + line;
  }
  if (term > 0 && lines.size() < term && before > 0)
    return "owes " + lines.back().substr(lines.back().rfind('\t') + 1) + " after " + std::to_string(lines.size()) +
           " of " + std::to_string(term) + " payments";
  return "";
}

// The printed rows add up to the cent: previous balance - principal = balance,
// payment = interest + principal + escrows; every date is there and no
// amount shows as "-0.00".
void ExpectPrintedRowsAddUp(const std::string& out, long long loanCents) {
  ASSERT_EQ(BalanceFault(out, loanCents), "");
  std::vector<std::string> lines = Split(out, "\r\n");
  lines.pop_back();
  for (const std::string& line : lines) {
    const auto cells = Split(line, "\t");
    EXPECT_FALSE(cells[0].empty()) << line;
    EXPECT_EQ(ShownCents(cells[2]), ShownCents(cells[3]) + ShownCents(cells[4]) + ShownCents(cells[5]) +
                                        ShownCents(cells[6]))
        << line;
    for (const std::string& cell : cells) EXPECT_NE(cell, "-0.00") << line;
  }
}


// What the tool reports when an amount of payment `payment` would pass the range.
std::string BeyondTheRange(int payment) {
  return "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99, the largest amount the program can hold, "
         "at payment " + std::to_string(payment) +
         ".\r\n\r\nPlease check the interest rate and the periodic payment.\n";
}

// The processor time of the tool runs the test has waited for: what a busy
// machine spends on other work does not count.
std::chrono::microseconds ToolProcessorTime() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  const auto of = [](const timeval& t) {
    return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
  };
  return of(usage.ru_utime) + of(usage.ru_stime);
}

// Large loans, edited: every row adds up to the cent (previous balance -
// principal = balance; payment = interest + principal + escrows), or the
// edit stops with the message of what the program cannot hold, naming the
// first payment beyond it; each in well under a second.
TEST(ScheduleCheckTool, LargeLoansAddUpToTheCentOrStop) {
  const Scratch scratch;
  std::string savedRows = "4";
  for (int m = 8, balance = 10000000; m <= 12; ++m) {
    balance -= 9955;
    savedRows += "\r\n" + std::to_string(m - 8) + "=9999-" + (m < 10 ? "0" : "") + std::to_string(m) +
                 "-01|60000|59955|50000|9955|0|0|" + std::to_string(balance) + "|0|0,0";
  }
  // 990,000,000.00 at 15 %, monthly, 30 years, 360/360: a payment of 12,517,995.81.
  const std::vector<std::pair<std::string, std::string>> nearTheTop = {{"prin", "99000000000"}, {"lnrt", "150000"}};
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> values;
    const char* options;
    std::string message;  // "": the rows must add up
  } cases[] = {
      {"payment changed on 750,000.00", {{"prin", "75000000"}, {"lnrt", "62500"}}, "--edit 24:3=10000.00", ""},
      {"inserted payment on 750,000.00", {{"prin", "75000000"}, {"lnrt", "62500"}},
       "--insert 04/15/2026=123456.78", ""},
      {"5,000,000.00 annual", {{"prin", "500000000"}, {"lnrt", "65000"}, {"freq", "0"}, {"term", "60"},
                               {"pmt1", "2025-01-01"}}, "--edit 2:3=1500000", ""},
      {"escrows of 878,118.82, less than interest and escrows",
       {{"insesc", "80000000"}, {"taxesc", "7811882"}}, "--edit 3:3=878600", ""},
      {"escrows of 878,118.82, payment of interest and escrows",
       {{"insesc", "80000000"}, {"taxesc", "7811882"}}, "--edit 3:3=878617.82", ""},
      {"nothing paid on 20,000,000.00 at 15 %", {{"prin", "2000000000"}, {"lnrt", "150000"}}, "--edit 1:3=0+",
       "ERROR\nThe amounts of this schedule grow beyond 999,999,999.99, the largest amount the program can "
       "hold, at payment 315."},
      {"saved rows up to December 9999",
       {{"lndt", "9999-07-01"}, {"pmt1", "9999-08-01"}, {"gsave", "1"}, {"totp", savedRows}}, "--edit 2:3=500",
       "Check Dates Entered...\nThe due date of payment 6 falls after 12/31/9999"},
      {"last payment 500 years on", {}, "--edit 360:1=01/01/2524 --edit 300:2=6.5", ""},
      // Every edit checks the row it changes first, then the rows it carries on to.
      {"insur/tax of 999,999,999.99 on 100,000.00", {}, "--edit 3:6=999999999.99", BeyondTheRange(3)},
      {"other of 999,999,999.99 on 100,000.00 for all", {}, "--edit 3:7=999999999.99+", BeyondTheRange(3)},
      {"payment of 0.01 near the top", nearTheTop, "--edit 1:3=0.01", BeyondTheRange(1)},
      {"payment of 0.01 near the top for all", nearTheTop, "--edit 1:3=0.01+", BeyondTheRange(1)},
      {"principal of -20,000,000.00 near the top", nearTheTop, "--edit 5:5=-20000000.00", BeyondTheRange(5)},
      {"principal of 999,999,999.99 near the top", nearTheTop, "--edit 3:5=999999999.99", BeyondTheRange(3)},
      {"rate of 999 % near the top for all", nearTheTop, "--edit 3:2=999+", BeyondTheRange(3)},
      {"last payment on 12/31/9999 near the top", nearTheTop, "--edit 360:1=12/31/9999", BeyondTheRange(360)},
      {"insur/tax of 999,999,999.99 near the top for all", nearTheTop, "--edit 3:6=999999999.99+",
       BeyondTheRange(3)},
      {"insur/tax to payments of 999,999,999.99 near the top", nearTheTop, "--edit 3:6=987482004.18+", ""},
      {"inserted payment of -20,000,000.00 near the top", nearTheTop, "--insert 03/15/2024=-20000000.00",
       BeyondTheRange(3)},
      {"inserted payment of 5,000,000.00 near the top", nearTheTop, "--insert 03/15/2024=5000000", ""},
      {"first payment deleted near the top", nearTheTop, "--delete 1", ""},
      {"payment of 20,000,000.00 on payment 10, then insur/tax from payment 3 on", nearTheTop,
       "--edit 10:3=20000000 --edit 3:6=985000000+", BeyondTheRange(10)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = scratch.E1With("large.vnx", c.values);
    const auto start = ToolProcessorTime();
    const CommandRun run = RunScheduleCheck("'" + path + "' " + c.options, !c.message.empty());
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers slow the tool several times over; the bound still catches a run that hangs.
    EXPECT_LT(ToolProcessorTime() - start, std::chrono::seconds(10));
#else
    EXPECT_LT(ToolProcessorTime() - start, std::chrono::seconds(1));
#endif
    if (!c.message.empty()) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.out.starts_with(c.message)) << run.out;
      continue;
    }
    ASSERT_EQ(run.exitCode, 0);
    ExpectPrintedRowsAddUp(run.out, LoanCents(path));
  }
}

// An interest-only amount received to the principal balance is taken up to
// the payoff, where the schedule ends, as a payment typed into a row is; an
// exact payoff inserted ends it too. Carried to the next interest payment,
// an overage that payment's interest cannot take is refused, also when an
// edit of that payment later shrinks its interest.
TEST(ScheduleCheckTool, AmountsBeyondTheBalanceEndTheScheduleOrAreRefused) {
  const auto overage = [](const std::string& date, const std::string& amount) {
    return "Unable to deduct overage...\nThe overage of " + amount + " carried to the " + date +
           " payment is more than that payment's interest ... it cannot be deducted from it.";
  };
  const struct {
    const char* fixture;
    const char* options;
    size_t rows;
    std::string message;  // "": the rows must add up
  } cases[] = {
      {"S1_interest_only_saved.vnx", "--edit 1:3=10050", 1, ""},
      {"S1_interest_only_saved.vnx", "--edit 1:3=20000", 1, ""},
      {"S1_interest_only_saved.vnx", "--edit 1:3=10043.75", 1, ""},
      {"S1_interest_only_saved.vnx", "--edit 1:3=20000+", 1, ""},
      {"S1_interest_only_saved.vnx", "--edit 2:3=20000", 2, ""},
      {"S1_interest_only_saved.vnx", "--edit 1:3=10050~", 0, overage("02/15/2025", "10,006.25")},
      {"S1_interest_only_saved.vnx", "--edit 1:3=20000~", 0, overage("02/15/2025", "19,956.25")},
      {"S1_interest_only_saved.vnx", "--edit 1:3=10043.75~", 0, overage("02/15/2025", "10,000.00")},
      {"S1_interest_only_saved.vnx", "--edit 3:3=60~ --edit 4:1=03/20/2025", 0, overage("03/20/2025", "20.87")},
      {"E1.vnx", "--insert 01/15/2024=100233.33", 1, ""},
      {"E1.vnx", "--edit 1:3=100500", 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.options);
    const CommandRun run = RunScheduleCheck(Fixture(c.fixture) + " " + c.options, !c.message.empty());
    if (!c.message.empty()) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.out.starts_with(c.message)) << run.out;
      continue;
    }
    ASSERT_EQ(run.exitCode, 0);
    ExpectPrintedRowsAddUp(run.out, LoanCents(Fixture(c.fixture)));
    EXPECT_EQ(Split(run.out, "\r\n").size(), c.rows + 1) << run.out;
  }
}


// A change of the last row recalculates what follows it as a change of any
// other row does: a balance it leaves owed before the term is paid by rows
// appended after it, on the loan's due dates.
TEST(ScheduleCheckTool, AChangeOfTheLastRowGoesOnWhileABalanceIsOwed) {
  const struct {
    const char* fixture;
    const char* options;
    size_t term;                     // payments
    size_t changed;                  // the payment changed, from 1
    const char* balance;             // its balance after the change
    std::vector<std::string> next;   // the payment appended after it
    size_t rows;
  } cases[] = {
      // Paid off early with payment 197; its payment lowered.
      {"E1_larger_payment.vnx", "--edit 197:3=100", 360, 197, "425.10",
       {"07/01/2040", "6.0000", "427.23", "2.13", "425.10", "0.00", "0.00", "0.00"}, 198},
      // A payoff received for an interest-only payment, then less.
      {"S1_interest_only_saved.vnx", "--edit 3:3=8982.88 --edit 3:3=1000", 27, 3, "7,982.88",
       {"04/15/2025", "5.2500", "439.83", "34.93", "404.90", "0.00", "0.00", "7,577.98"}, 22},
      // An inserted payoff changed: the next payment is due on the loan's
      // day, the 15th, not a month after the inserted one.
      {"S1_interest_only_saved.vnx", "--insert 04/25/2025=8555.51 --edit 5:3=100", 27, 5, "8,455.51",
       {"05/15/2025", "5.2500", "439.83", "24.66", "415.17", "0.00", "0.00", "8,040.34"}, 26},
      // A fixed-principal loan paid off with its fifth principal, then less:
      // the payments after it repay the fixed principal again.
      {"E10.vnx", "--edit 5:5=200000 --edit 5:5=500", 33, 5, "8,300.00",
       {"07/01/2024", "6.0000", "341.50", "41.50", "300.00", "0.00", "0.00", "8,000.00"}, 33},
      // The last of two interest-only payments, which collect no escrows,
      // paid off, then received short of that: the payments after it collect
      // the loan's own escrows.
      {"E11.vnx", "--edit 2:3=99999999 --edit 2:3=5000", 362, 2, "95,500.00",
       {"04/01/2024", "6.0000", "734.55", "477.50", "122.05", "125.00", "10.00", "95,377.95"}, 322},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + c.options);
    const CommandRun run = RunScheduleCheck(Fixture(c.fixture) + " " + c.options);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(BalanceFault(run.out, LoanCents(Fixture(c.fixture)), c.term), "");
    EXPECT_EQ(PrintedRow(run.out, c.changed)[7], c.balance);
    EXPECT_EQ(PrintedRow(run.out, c.changed + 1), c.next);
    EXPECT_EQ(PrintedRows(run.out), c.rows);
  }
  // A payoff typed into a payment, then the scheduled payment again: the
  // schedule the loan had. A payment inserted between two due dates is none
  // of the term's: the term's payments all follow again, whether the payoff
  // went into the inserted payment or into the last before the term's last.
  const std::pair<const char*, const char*> again[] = {
      {"E1.vnx", " --edit 11:3=99476.71 --edit 11:3=599.55"},
      {"S4_semi_monthly_saved.vnx", " --edit 3:3=999999 --edit 3:3=300"},
      {"S4_semi_monthly_saved.vnx", " --edit 36:3=99999 --edit 36:3=531.43"},
  };
  for (const auto& [fixture, edits] : again) {
    SCOPED_TRACE(std::string(fixture) + edits);
    const std::string loan = Fixture(fixture);
    const CommandRun run = RunScheduleCheck(loan + edits);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, RunScheduleCheck(loan).out);
  }
}

// An interest-only payment received short, 20.00 of 39.13, with 19.13
// carried forward, as a schedule saves it: its interest column the 20.00 it
// paid, or, saved before that column held the interest paid, the 39.13 due.
// Received again, either is settled from the 39.13 due with it.
TEST(ScheduleCheckTool, AnAmountReceivedAgainIsSettledFromTheInterestDue) {
  const Scratch scratch;
  for (const char* interest : {"2000", "3913"}) {
    SCOPED_TRACE(interest);
    const std::string saved = scratch.FixtureWith(
        "S1_interest_only_saved.vnx", "saved.vnx",
        {{"2", std::string("2025-03-15|52500|2000|") + interest + "|000|000|000|894375|1913|3,16711680"}});
    const CommandRun carried = RunScheduleCheck("'" + saved + "' --edit 3:3=30~");
    ASSERT_EQ(carried.exitCode, 0) << carried.out;
    EXPECT_EQ(PrintedRow(carried.out, 3),
              (std::vector<std::string>{"03/15/2025", "5.2500", "30.00", "30.00", "0.00", "0.00", "0.00", "8,943.75"}));
    EXPECT_EQ(PrintedRow(carried.out, 4)[3], "48.26");  // 39.13 of its own and the 9.13 left unpaid
    const CommandRun principal = RunScheduleCheck("'" + saved + "' --edit 3:3=50");
    ASSERT_EQ(principal.exitCode, 0) << principal.out;
    EXPECT_EQ(PrintedRow(principal.out, 3),
              (std::vector<std::string>{"03/15/2025", "5.2500", "50.00", "39.13", "10.87", "0.00", "0.00", "8,932.88"}));
  }
}

// A scheduled interest-only payment whose rate is changed pays the interest
// at its new rate, and no principal; one whose amount received was recorded
// keeps that amount when an earlier payment's change recomputes it: carried
// forward, it pays what it received of the interest due and carries the
// rest; to the principal, the principal takes the difference. (S1's second
// payment holds 1,100.00 received, to the principal.)
TEST(ScheduleCheckTool, InterestOnlyPaymentsKeepToTheirTermsWhenRecomputed) {
  using Row = std::vector<std::string>;
  const struct {
    const char* options;
    std::vector<Row> rows;  // payments 1 to 4
  } cases[] = {
      {"--edit 1:2=6",
       {{"01/15/2025", "6.0000", "50.00", "50.00", "0.00", "0.00", "0.00", "10,000.00"},
        {"02/15/2025", "5.2500", "1,100.00", "43.75", "1,056.25", "0.00", "0.00", "8,943.75"},
        {"03/15/2025", "5.2500", "39.13", "39.13", "0.00", "0.00", "0.00", "8,943.75"},
        {"04/15/2025", "5.2500", "439.83", "39.13", "400.70", "0.00", "0.00", "8,543.05"}}},
      {"--edit 3:3=20~ --edit 1:2=6+",
       {{"01/15/2025", "6.0000", "50.00", "50.00", "0.00", "0.00", "0.00", "10,000.00"},
        {"02/15/2025", "6.0000", "1,100.00", "50.00", "1,050.00", "0.00", "0.00", "8,950.00"},
        {"03/15/2025", "6.0000", "20.00", "20.00", "0.00", "0.00", "0.00", "8,950.00"},
        // 44.75 of its own and the 24.75 left unpaid.
        {"04/15/2025", "6.0000", "439.83", "69.50", "370.33", "0.00", "0.00", "8,579.67"}}},
      {"--edit 3:3=20 --edit 1:2=6+",
       {{"01/15/2025", "6.0000", "50.00", "50.00", "0.00", "0.00", "0.00", "10,000.00"},
        {"02/15/2025", "6.0000", "1,100.00", "50.00", "1,050.00", "0.00", "0.00", "8,950.00"},
        {"03/15/2025", "6.0000", "20.00", "44.75", "-24.75", "0.00", "0.00", "8,974.75"},
        {"04/15/2025", "6.0000", "439.83", "44.87", "394.96", "0.00", "0.00", "8,579.79"}}},
  };
  const std::string s1 = Fixture("S1_interest_only_saved.vnx");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const CommandRun run = RunScheduleCheck(s1 + " " + c.options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (size_t payment = 1; payment <= c.rows.size(); ++payment)
      EXPECT_EQ(PrintedRow(run.out, payment), c.rows[payment - 1]) << payment;
    EXPECT_EQ(BalanceFault(run.out, LoanCents(s1), 27), "");
  }
}


// A rate set to 0 % by mistake and then typed as the rate wanted gives the
// schedule that rate typed at once, on one payment or on it and every later
// one, whether that payment is an interest-only one or amortizes: the
// payments the 0 % rate showed at 0.00 interest left nothing unpaid.
TEST(ScheduleCheckTool, ARateTypedAsZeroAndThenAsAnotherIsThatRateTypedOnce) {
  const Scratch scratch;
  for (const LoanKind& kind : kLoanKinds) {
    for (const char* interestOnly : {"0", "3"}) {
      const std::string loan = KindLoan(scratch, kind, "rates.vnx", {{"intonly", interestOnly}});
      const std::string row = std::string(interestOnly) == "0" ? "5" : "2";
      for (const char* forAll : {"", "+"}) {
        SCOPED_TRACE(std::string(kind.name) + ", " + interestOnly + " interest-only, payment " + row + forAll);
        const CommandRun once = RunScheduleCheck("'" + loan + "' --edit " + row + ":2=6.5" + forAll);
        const CommandRun back =
            RunScheduleCheck("'" + loan + "' --edit " + row + ":2=0" + forAll + " --edit " + row + ":2=6.5" + forAll);
        ASSERT_EQ(once.exitCode, 0) << once.out;
        ASSERT_EQ(back.exitCode, 0) << back.out;
        EXPECT_EQ(back.out, once.out);
        EXPECT_EQ(NegativePrincipal(back.out), std::vector<std::string>{});
      }
    }
  }
}

// A payment inserted between the first two of three interest-free payments
// accrues nothing and leaves nothing unpaid: the loan's three regular
// payments stay free of interest and the payments after them are those of
// the loan less the inserted amount.
TEST(ScheduleCheckTool, APaymentInsertedAmongInterestFreePaymentsLeavesNothingToCharge) {
  const Scratch scratch;
  for (const LoanKind& kind : kLoanKinds) {
    SCOPED_TRACE(kind.name);
    const std::string loan = KindLoan(scratch, kind, "free.vnx", {{"noint", "3"}});
    auto less = kind.lessInserted;
    less.emplace_back("noint", "3");
    const std::string lessLoan = KindLoan(scratch, kind, "less.vnx", less);
    const CommandRun run = RunScheduleCheck("'" + loan + "' --insert " + kind.insertDate + "=" + kind.insertAmount);
    const CommandRun expected = RunScheduleCheck("'" + lessLoan + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(expected.exitCode, 0) << expected.out;
    for (size_t payment = 1; payment <= 4; ++payment) EXPECT_EQ(PrintedRow(run.out, payment)[3], "0.00") << payment;
    const auto rows = PrintedRowsWithout(run.out, kind.insertDate);
    const auto lessRows = PrintedRowsWithout(expected.out, "");
    ASSERT_GE(lessRows.size(), 15u);
    for (size_t r = 3; r < 15; ++r) EXPECT_EQ(rows[r], lessRows[r]) << "payment " << r + 1;
    EXPECT_EQ(NegativePrincipal(run.out), std::vector<std::string>{});
  }
}

// A payment inserted between the first two of three interest-only payments
// is none of them: the loan's first three regular payments pay interest
// only, and the fourth amortizes.
TEST(ScheduleCheckTool, APaymentInsertedAmongInterestOnlyPaymentsIsNoneOfThem) {
  const Scratch scratch;
  for (const LoanKind& kind : kLoanKinds) {
    for (const char* extend : {"0", "1"}) {
      SCOPED_TRACE(std::string(kind.name) + (std::string(extend) == "1" ? ", extended" : ""));
      const std::string loan = KindLoan(scratch, kind, "only.vnx", {{"intonly", "3"}, {"xtnd", extend}});
      const CommandRun run = RunScheduleCheck("'" + loan + "' --insert " + kind.insertDate + "=" + kind.insertAmount);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      const auto rows = PrintedRowsWithout(run.out, kind.insertDate);
      ASSERT_EQ(rows.size() + 1, PrintedRows(run.out));
      for (size_t r = 0; r < 3; ++r) {
        EXPECT_EQ(rows[r][4], "0.00") << "payment " << r + 1;
        EXPECT_EQ(rows[r][2], rows[r][3]) << "payment " << r + 1;
      }
      EXPECT_GT(ShownCents(rows[3][4]), 0);
      EXPECT_EQ(NegativePrincipal(run.out), std::vector<std::string>{});
    }
  }
}

// E11 with 24 payments, every one interest-only, the last paying the loan off.
std::string EveryPaymentInterestOnly(const Scratch& scratch) {
  return scratch.FixtureWith("E11.vnx", "interest_only.vnx", {{"term", "24"}, {"intonly", "24"}, {"xtnd", "0"}});
}

// Carried forward, a difference moves interest only. The last payment, which
// also repays the principal, refuses it: no payment follows to take what it
// would leave owed. A payoff received short of the term is settled as the
// interest-only payment it is, and rows follow it.
TEST(ScheduleCheckTool, CarryForwardMovesInterestOnly) {
  const Scratch scratch;
  const std::string loan = EveryPaymentInterestOnly(scratch);
  const CommandRun plain = RunScheduleCheck("'" + loan + "'");
  ASSERT_EQ(PrintedRow(plain.out, 24)[4], "100,000.00");
  for (const char* amount : {"0", "400", "600", "1000", "100499.99"}) {
    SCOPED_TRACE(amount);
    const CommandRun run = RunScheduleCheck("'" + loan + "' --edit '24:3=" + amount + "~'", true);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out,
              "Unable to carry forward...\nThis payment also repays principal of 100,000.00 and no payment follows it "
              "... only interest can be carried forward to a next payment.\r\n\r\nPlease apply the difference to "
              "the Principal Balance instead.\n");
  }
  // To the principal the same amounts are taken.
  const CommandRun principal = RunScheduleCheck("'" + loan + "' --edit 24:3=600");
  ASSERT_EQ(principal.exitCode, 0);
  EXPECT_EQ(BalanceFault(principal.out, LoanCents(loan), 24), "");
  EXPECT_EQ(PrintedRow(principal.out, 24)[7], "99,900.00");

  const std::string s1 = Fixture("S1_interest_only_saved.vnx");
  const CommandRun run = RunScheduleCheck(s1 + " --edit 3:3=8982.88 --edit 3:3=20~");
  ASSERT_EQ(run.exitCode, 0);
  EXPECT_EQ(BalanceFault(run.out, LoanCents(s1), 27), "");
  // It paid 20.00 of the 39.13 due with it.
  EXPECT_EQ(PrintedRow(run.out, 3),
            (std::vector<std::string>{"03/15/2025", "5.2500", "20.00", "20.00", "0.00", "0.00", "0.00", "8,943.75"}));
  // 39.13 of its own and the 19.13 left unpaid.
  EXPECT_EQ(PrintedRow(run.out, 4)[3], "58.26");
}

// A row changed to the principal and then carried forward is settled from
// the balance before it and its own interest, as if the first change had not
// been made.
TEST(ScheduleCheckTool, CarryForwardAfterAChangeToPrincipalCountsItOnce) {
  const std::string s1 = Fixture("S1_interest_only_saved.vnx");
  const CommandRun alone = RunScheduleCheck(s1 + " --edit 1:3=0~");
  const CommandRun after = RunScheduleCheck(s1 + " --edit 1:3=60 --edit 1:3=0~");
  ASSERT_EQ(after.exitCode, 0);
  EXPECT_EQ(after.out, alone.out);
  EXPECT_EQ(PrintedRow(after.out, 1),
            (std::vector<std::string>{"01/15/2025", "5.2500", "0.00", "0.00", "0.00", "0.00", "0.00", "10,000.00"}));
  EXPECT_EQ(PrintedRow(after.out, 2)[3], "87.50");
  EXPECT_EQ(BalanceFault(after.out, LoanCents(s1), 27), "");
}

// 500 sequences of changes of one payment, drawn from a fixed seed: a payoff,
// then smaller, larger and equal amounts, with and without carrying the
// difference forward where the payment is an interest-only one. Each either
// is refused with a message or prints balances that hold to the term.
TEST(ScheduleCheckTool, RandomChangesOfOnePaymentRefuseOrHold) {
  const Scratch scratch;
  const struct Loan {
    std::string path;
    size_t term;          // payments
    int interestOnly;     // the first so many payments are interest-only
    std::vector<int> rows;
  } loans[] = {
      {Fixture("E1.vnx"), 360, 0, {1, 11, 180, 359, 360}},
      {Fixture("E1_larger_payment.vnx"), 360, 0, {150, 196, 197}},
      {Fixture("S1_interest_only_saved.vnx"), 27, 3, {1, 2, 3, 10, 25}},
      {EveryPaymentInterestOnly(scratch), 24, 24, {1, 12, 23, 24}},
      {Fixture("E11.vnx"), 362, 2, {1, 2, 100}},
      {Fixture("E10.vnx"), 33, 0, {1, 5, 32, 33}},  // fixed principal
  };
  std::mt19937 random(20700);
  const auto uniform = [&random](double to) { return std::uniform_real_distribution<double>(0, to)(random); };
  const auto money = [](double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return std::string(text);
  };
  int refused = 0, printed = 0;
  std::map<std::string, int> refusals;  // by the message's title
  std::vector<std::string> faults;
  for (int sequence = 0; sequence < 500; ++sequence) {
    const Loan& loan = loans[random() % std::size(loans)];
    const int row = loan.rows[random() % loan.rows.size()];
    const double loanAmount = LoanCents(loan.path) / 100.0;
    const bool interestOnly = row <= loan.interestOnly;
    // More than any balance: taken as the payoff.
    double amount = loanAmount * (1.01 + uniform(1));
    std::string options = " --edit " + std::to_string(row) + ":3=" + money(amount);
    for (int step = 1 + static_cast<int>(random() % 3); step > 0; --step) {
      switch (random() % 3) {
        case 0: amount = uniform(amount); break;                         // smaller
        case 1: amount = amount + uniform(loanAmount / 10) + 0.01; break;  // larger
        default: break;                                                  // equal
      }
      options += " --edit " + std::to_string(row) + ":3=" + money(amount) +
                 (interestOnly && random() % 2 == 0 ? "~" : "");
    }
    const CommandRun run = RunScheduleCheck("'" + loan.path + "'" + options, true);
    // Refused with the message of an overage that cannot be deducted or of a
    // difference that cannot be carried forward; any other stop is a fault.
    const std::string title = run.out.substr(0, run.out.find('\n'));
    if (run.exitCode == 1 && (title == "Unable to deduct overage..." || title == "Unable to carry forward...")) {
      ++refused;
      ++refusals[title];
      continue;
    }
    ++printed;
    const std::string fault = run.exitCode == 0 ? BalanceFault(run.out, LoanCents(loan.path), loan.term) : run.out;
    if (!fault.empty()) faults.push_back(loan.path + options + ": " + fault);
  }
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: " << faults.front();
  // Both outcomes are reached.
  EXPECT_GT(refused, 0);
  EXPECT_GT(printed, 250);
  std::cout << "refused " << refused << ", printed " << printed << ", faults " << faults.size() << "\n";
  for (const auto& [title, count] : refusals) std::cout << "  " << count << " " << title << "\n";
}

TEST(ScheduleCheckTool, TheFolderItRunsFromKeepsItsFiles) {
  const Scratch scratch;
  std::filesystem::create_directory(scratch.File("Data"));
  std::ofstream(scratch.File("Data/~tmpHdr.hdr"), std::ios::binary) << "h1=mine\r\n";
  std::ofstream(scratch.File("Data/~tmpHdr.rtf"), std::ios::binary) << "{\\rtf1 mine}";
  const std::string path =
      scratch.E1With("header.vnx", {{"hdr", "1\r\nh1=Top~Arial~12~1~0~0~1"}});

  const CommandRun run = RunScheduleCheck("'" + path + "'", false, scratch.Path());
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(ReadAll(scratch.File("Data/~tmpHdr.hdr")), "h1=mine\r\n");
  EXPECT_EQ(ReadAll(scratch.File("Data/~tmpHdr.rtf")), "{\\rtf1 mine}");
}

// A loan file in which a line ends in a CR alone would read the key after it
// into the value before it (the name "Saved: bi-weekly exact daysprin=3000000"
// over a loan of $0.00): it is refused naming that line, and nothing is printed.
TEST(ScheduleCheckTool, ALineEndedByACarriageReturnAloneRefusesTheFile) {
  const Scratch scratch;
  const std::string path = scratch.File("cr_before_prin.vnx");
  std::string loan = ReadAll(Fixture("S5_biweekly_saved.vnx"));
  const size_t prin = loan.find("\r\nprin=");
  ASSERT_NE(prin, std::string::npos);
  loan.erase(prin + 1, 1);
  std::ofstream(path, std::ios::binary) << loan;
  const CommandRun run = RunScheduleCheck("'" + path + "'", true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.starts_with("Unable to open file...\nThe file you selected:")) << run.out;
  EXPECT_NE(run.out.find("is a version 10 data file whose line ends are mixed: line 8 ends in a carriage return "
                         "(CR) alone, where this version of Vantorel reads lines that end in CR LF"),
            std::string::npos)
      << run.out;
  EXPECT_EQ(ReadAll(path), loan);
}

TEST(ScheduleCheckTool, RefusalNamesTheMessageOnStandardError) {
  const CommandRun run = RunScheduleCheck(Fixture("version_9_5.vnx"), true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.out.starts_with("Unable to open file...\nThe file you selected:")) << run.out;
}

// An entry whose number equals the cell's closes the editor: the schedule
// prints exactly as without the edit.
TEST(ScheduleCheckTool, EditToTheSameValueChangesNothing) {
  const CommandRun plain = RunScheduleCheck(Fixture("E1.vnx"));
  ASSERT_EQ(plain.exitCode, 0);
  for (const char* edit : {"4:3=599.55", "4:3=599.550", "4:2=6", "4:7=", "4:1=05/01/2024"}) {
    const CommandRun edited = RunScheduleCheck(Fixture("E1.vnx") + " --edit " + edit);
    EXPECT_EQ(edited.exitCode, 0) << edit;
    EXPECT_EQ(edited.out, plain.out) << edit;
  }
}

// A refused edit names the title and the text of its message on standard
// error, prints no schedule and exits 1.
TEST(ScheduleCheckTool, RefusedEditNamesItsMessage) {
  const struct {
    const char* fixture;
    const char* options;
    const char* message;
  } cases[] = {
      {"E1.vnx", "--edit 4:1=13/45/2024",
       "Date Input Error...\nInvalid date or date format ... please try again using the format 'mm/dd/yyyy.'\n"},
      {"E1.vnx", "--edit 4:1=06/02/2024",
       "Date Input Error...\nThe modified date must be earlier than the date of the NEXT payment (06/01/2024).\n"},
      {"E1.vnx", "--edit 1:1=12/31/2023",
       "Date Input Error...\nThe modified date must be later than the loan funding date (01/01/2024).\n"},
      {"E1.vnx", "--edit 4:1=04/01/2024", "Illegal date...\nNew date must be later than the previous payment's date.\n"},
      {"E1.vnx", "--edit 4:1=06/01/2024", "Illegal date...\nNew date must be earlier than the next payment's date.\n"},
      {"E1.vnx", "--edit 4:3=12a", "Illegal entry!\n'12a' is not a valid numeric value ...\r\nplease try again.\n"},
      {"E1.vnx", "--edit 4:4=10",
       "Please note...\nThe 'Interest' and 'Prin. Balance' columns are calculated and cannot be changed.\n"},
      {"E1.vnx", "--answer no --edit 4:2=-1+", "Please confirm entry...\nThis action will reset the rate to '0'"},
      {"E1_worst_case.vnx", "--answer no --edit 4:2=7+",
       "Please confirm action...\nThis action will override all 'calculated' Variable Rate changes..."},
      {"E1_worst_case.vnx", "--answer no --edit 4:3=700+",
       "Please confirm action...\nThis action will override all calculated Payment Amounts"},
      {"E11.vnx", "--edit 1:5=100", "Please note...\nThis is a scheduled 'Interest Only' payment..."},
      {"E11.vnx", "--answer no --edit 2:1=03/05/2024", "Modifying an INTEREST ONLY payment...\n"},
      {"E1.vnx", "--edit 4:3=700 --edit 400:3=1", "schedule-check: there is no payment 400 in the schedule\n"},
      {"E1.vnx", "--insert 05/01/2024=100",
       "Invalid date...\nThe date of an inserted payment must be at least one day after the previous payment date"},
      {"E1.vnx", "--insert 01/01/2024=100",
       "Invalid date...\nThe date of an inserted payment must be at least one day after the previous payment date"},
      {"E1.vnx", "--insert 04/15/2024=200000", "Error...\nRemaining principal balance is NEGATIVE!"},
      {"E1.vnx", "--answer no --delete 4", "Please confirm action...\nAre you sure you want to delete the 05/01/2024"},
      {"E1.vnx", "--delete 361", "schedule-check: there is no payment 361 in the schedule\n"},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunScheduleCheck(Fixture(c.fixture) + " " + c.options, true);
    EXPECT_EQ(run.exitCode, 1) << c.options;
    EXPECT_TRUE(run.out.starts_with(c.message)) << c.options << "\n" << run.out;
  }
}

TEST(ScheduleCheckTool, MalformedStepIsAUsageError) {
  for (const char* step : {"--edit 4=700", "--edit 4:9=1", "--edit 0:3=1", "--edit x:3=1", "--edit 4:3",
                           "--insert 04/15/2024", "--insert =100", "--delete x", "--delete", "--odd-days 1.5",
                           "--odd-days -", "--odd-days"}) {
    const CommandRun run = RunScheduleCheck(Fixture("E1.vnx") + " " + step, true);
    EXPECT_EQ(run.exitCode, 2) << step;
    EXPECT_TRUE(run.out.starts_with("usage: schedule-check FILE.vnx [--answer no] [--odd-days DAYS] "
                                    "[--edit ROW:COLUMN=TEXT[+]]\n"))
        << run.out;
  }
}

// Inserts, deletes and edits run in the order given: the same steps in
// another order give another schedule, and each order the rows of its steps.
TEST(ScheduleCheckTool, StepsRunInCommandLineOrder) {
  const CommandRun insertFirst = RunScheduleCheck(Fixture("E1.vnx") + " --insert 04/15/2024=2000 --delete 5");
  const CommandRun deleteFirst = RunScheduleCheck(Fixture("E1.vnx") + " --delete 5 --insert 04/15/2024=2000");
  ASSERT_EQ(insertFirst.exitCode, 0);
  ASSERT_EQ(deleteFirst.exitCode, 0);
  // Inserted first, payment 5 is the one due 05/01/2024; deleted first, it is 06/01/2024.
  EXPECT_NE(insertFirst.out.find("06/01/2024\t"), std::string::npos);
  EXPECT_EQ(insertFirst.out.find("05/01/2024\t"), std::string::npos);
  EXPECT_NE(deleteFirst.out.find("05/01/2024\t"), std::string::npos);
  EXPECT_EQ(deleteFirst.out.find("06/01/2024\t"), std::string::npos);
}

// A saved row that cannot be read as it was saved drops every saved row: the
// loan opens with its terms and is calculated afresh, exactly as the same loan
// saved without its schedule. Read from their leading digits, such rows gave
// a schedule that does not add up.
TEST(ScheduleCheckTool, ADamagedSavedRowGivesTheCalculatedSchedule) {
  const Scratch scratch;
  const CommandRun calculated =
      RunScheduleCheck("'" + scratch.FixtureWith("S1_interest_only_saved.vnx", "fresh.vnx", {{"gsave", "0"}}) + "'");
  ASSERT_EQ(calculated.exitCode, 0);
  const CommandRun saved = RunScheduleCheck(Fixture("S1_interest_only_saved.vnx"));
  ASSERT_EQ(saved.exitCode, 0);
  ASSERT_NE(saved.out, calculated.out);  // the saved rows differ from a calculation
  for (const char* row3 : {"2025-04-15|52500|abc|xyz|40070|000|000|854305|0|0,0",
                           "2025-04-15|52500|43983|nan|inf|000|000|854305|0|0,0",
                           "2025-04-15|52500|43983", "2025-04-15|52500|43983|3913|40070|000|000|854305|0|0,0|1",
                           "|52500|43983|3913|40070|000|000|854305|0|0,0"}) {
    SCOPED_TRACE(row3);
    const std::string path = scratch.FixtureWith("S1_interest_only_saved.vnx", "damaged.vnx", {{"3", row3}});
    const CommandRun run = RunScheduleCheck("'" + path + "'");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, calculated.out);
    ExpectPrintedRowsAddUp(run.out, LoanCents(path));
  }
}

// The count of saved rows with a sign is the count; a blank one, or fewer rows
// than the file holds, is damage, and so is a flag of saved rows other than 0
// and 1: the loan is calculated from its terms, as for a damaged row, with the
// message the window shows, instead of showing its first rows alone or
// dropping them without a word. A count or a flag that is no number refuses
// the file, as any number of the loan does.
TEST(ScheduleCheckTool, ADamagedCountOfSavedRowsGivesTheCalculatedSchedule) {
  const Scratch scratch;
  const CommandRun calculated =
      RunScheduleCheck("'" + scratch.FixtureWith("S1_interest_only_saved.vnx", "fresh.vnx", {{"gsave", "0"}}) + "'");
  const CommandRun saved = RunScheduleCheck(Fixture("S1_interest_only_saved.vnx"));
  ASSERT_EQ(saved.exitCode, 0);
  const std::string dataError =
      "Data error...\nError reported while reading in the old Modified Amortization Schedule data ... these values  "
      "will be unavailable.\n";
  const struct {
    const char* key;
    const char* value;
    bool whole;
    bool refused = false;  // no value of the key's list: the file is refused, the key named
  } cases[] = {{"totp", "+24", true}, {"totp", "", false},  {"totp", "abc", false, true}, {"totp", "5", false},
               {"gsave", "2", false, true}, {"gsave", "-1", false, true}, {"gsave", "abc", false, true},
               {"gsave", "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + "=" + c.value);
    const std::string path = scratch.FixtureWith("S1_interest_only_saved.vnx", "count.vnx", {{c.key, c.value}});
    const CommandRun run = RunScheduleCheck("'" + path + "'", true);
    if (c.refused) {
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_TRUE(run.out.starts_with("Unable to open file...\nThe file you selected:")) << run.out;
      EXPECT_NE(run.out.find(std::string("\t[grid] ") + c.key + "=" + c.value), std::string::npos) << run.out;
      continue;
    }
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, c.whole ? saved.out : dataError + calculated.out);
  }
}

// Rates wider than the rate column are refused, never written with their
// leading digits cut (1000 % as 0.0000 %).
TEST(ScheduleCheckTool, ARateWiderThanItsColumnIsRefused) {
  for (const char* edit : {"3:2=1000", "3:2=1005", "3:2=1234.5", "3:2=99999", "1:2=1000+", "3:2=-1000"}) {
    const CommandRun run = RunScheduleCheck(Fixture("E1.vnx") + " --edit " + edit, true);
    EXPECT_EQ(run.exitCode, 1) << edit;
    EXPECT_EQ(run.out, "Illegal entry...\nYour entry has more digits than this field can hold... please try again.\n")
        << edit;
  }
}

// An amount received for an interest-only payment is taken without its sign,
// and the row is built from that one amount.
TEST(ScheduleCheckTool, AnInterestOnlyAmountReceivedAddsUp) {
  const std::string loan = Fixture("S1_interest_only_saved.vnx");
  const CommandRun negative = RunScheduleCheck(loan + " --edit 1:3=-50", true);
  ASSERT_EQ(negative.exitCode, 0) << negative.out;
  ExpectPrintedRowsAddUp(negative.out, LoanCents(loan));
  EXPECT_TRUE(negative.out.starts_with("01/15/2025\t5.2500\t50.00\t43.75\t6.25\t0.00\t0.00\t9,993.75\r\n"))
      << negative.out;
  EXPECT_EQ(RunScheduleCheck(loan + " --edit 1:3=50").out, negative.out);
}

// A loan converted with a payment of 0 to be calculated shows the payment its
// terms give; moving its first payment rebuilds the rows from that payment.
TEST(ScheduleCheckTool, AConvertedLoanPaysItsCalculatedPaymentAfterItsFirstPaymentMoves) {
  const std::string loan = std::string(TESTS_FOLDER) + "/convert/fixtures/v8_semi_monthly_saved.expected.vnx";
  // The dialog answered with no odd days: the first payment is the regular one.
  const CommandRun run = RunScheduleCheck("'" + loan + "' --odd-days 0 --edit 1:1=01/17/2025", true);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  ExpectPrintedRowsAddUp(run.out, LoanCents(loan));
  const std::vector<std::string> lines = Split(run.out, "\r\n");
  ASSERT_EQ(lines.size(), 25u);
  for (size_t row = 0; row + 2 < lines.size(); ++row) EXPECT_EQ(Split(lines[row], "\t")[2], "515.77") << row + 1;
  EXPECT_EQ(Split(lines[23], "\t")[2], "511.85");
}

// --odd-days answers the first first-payment dialog the steps open, wherever
// it stands among them, and no later one: E1 (funded 01/01/2024) moved to
// 02/20/2024 with 25 odd days charges 55 days, 916.67; moved on to
// 01/25/2024, the dialog offers the -6 days that date implies, 24 days,
// 400.00.
TEST(ScheduleCheckTool, OddDaysAnswerTheFirstFirstPaymentDialogOnly) {
  const struct {
    const char* steps;
    const char* interest;  // of the first payment
  } cases[] = {
      {"--odd-days 25 --edit 1:1=02/20/2024", "916.67"},
      {"--edit 1:1=02/20/2024 --odd-days 25 --edit 1:1=01/25/2024", "400.00"},
      {"--odd-days 25 --edit 1:1=02/20/2024 --edit 1:1=01/25/2024", "400.00"},
      {"--edit 1:1=02/20/2024 --edit 1:1=01/25/2024", "400.00"},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunScheduleCheck(Fixture("E1.vnx") + " " + c.steps, true);
    ASSERT_EQ(run.exitCode, 0) << c.steps << "\n" << run.out;
    EXPECT_EQ(Split(Split(run.out, "\r\n")[0], "\t")[3], c.interest) << c.steps;
  }
  EXPECT_NE(RunScheduleCheck("--help").out.find("the first one the steps open takes DAYS new odd days, and only that one"),
            std::string::npos);
}

// The only payment left stays, with a message. A delete runs the schedule to
// its term: the inserted payment goes, and the loan's one payment is left.
TEST(ScheduleCheckTool, TheOnlyPaymentLeftIsNotDeleted) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("one.vnx", {{"term", "1"}});
  const CommandRun one = RunScheduleCheck("'" + loan + "' --insert 01/15/2024=500 --delete 1", true);
  ASSERT_EQ(one.exitCode, 0) << one.out;
  EXPECT_EQ(Split(one.out, "\r\n").size(), 2u);
  const CommandRun none = RunScheduleCheck("'" + loan + "' --insert 01/15/2024=500 --delete 1 --delete 1", true);
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_EQ(none.out,
            "Unable to delete...\nThis is the only payment left in the schedule ... a schedule must keep at least "
            "one payment, so it cannot be deleted.\n");
}

// --help prints the usage; every report and the coupon book are written when
// asked for together; an option without its value, one the tool does not
// know, or the coupon book's options without the book are usage errors.
TEST(ScheduleCheckTool, EveryOptionWorksAloneAndTogether) {
  const CommandRun help = RunScheduleCheck("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.starts_with("usage: schedule-check FILE.vnx [--answer no]")) << help.out;
  EXPECT_NE(help.out.find("schedule-check --help"), std::string::npos);

  const Scratch scratch;
  const std::vector<std::string> outputs = {"s.pdf", "y.pdf", "s.html", "y.html", "c.pdf"};
  const CommandRun all =
      RunScheduleCheck(Fixture("E1.vnx") + " --pdf-schedule '" + scratch.File("s.pdf") + "' --coupons '" +
                           scratch.File("c.pdf") + "' --ready-to-cut --pdf-summary '" + scratch.File("y.pdf") +
                           "' --html-schedule '" + scratch.File("s.html") + "' --html-summary '" +
                           scratch.File("y.html") + "'",
                       true);
  EXPECT_EQ(all.exitCode, 0) << all.out;
  EXPECT_EQ(all.out, "");
  for (const std::string& name : outputs) {
    const std::string written = ReadAll(scratch.File(name));
    EXPECT_TRUE(written.starts_with(name.ends_with(".pdf") ? "%PDF" : "<")) << name;
  }
  // The book alone is the same book.
  const CommandRun book = RunScheduleCheck(Fixture("E1.vnx") + " --ready-to-cut --coupons '" + scratch.File("c2.pdf") + "'");
  EXPECT_EQ(book.exitCode, 0);
  EXPECT_EQ(ReadAll(scratch.File("c2.pdf")).size(), ReadAll(scratch.File("c.pdf")).size());

  for (const char* arguments : {"--pdf-schedule", "--coupons", "--edit", "--after", "--help-me", "-x", "--ready-to-cut",
                                "--cut-lines"}) {
    const CommandRun run = RunScheduleCheck(Fixture("E1.vnx") + " " + arguments, true);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_TRUE(run.out.starts_with("usage: schedule-check FILE.vnx")) << arguments << "\n" << run.out;
  }
}

// Under a shell's `ulimit -f` a save, a report or the printed schedule that
// outgrows the limit fails the run as a full disk does: it says why and ends
// with 1, nothing of the run is left behind, its program folder included, and
// a report already at the name stays as it was. A weekly loan of 40 years,
// saved with its 2,080 rows, outgrows the `ulimit -f 100` of a shell; the
// first loan is a monthly one of 30 years under a limit of 512 bytes.
TEST(ScheduleCheckTool, AFileSizeLimitFailsTheRunAsAFullDiskDoes) {
  const Scratch scratch;
  const std::string programs = scratch.File("tmp");
  std::filesystem::create_directory(programs);
  const std::string report = scratch.File("report.pdf");
  const std::string html = scratch.File("report.html");
  const std::string book = scratch.File("book.pdf");
  const std::string older = "an older report";
  const std::string tooLarge = " (" + std::string(std::strerror(EFBIG)) + ")";
  const std::string investigate = "\r\n\r\nPlease investigate and try again.";
  const struct {
    const char* what;
    const char* fixture;
    rlim_t limit;
    std::vector<std::string> arguments;
    std::string said;
    std::string output;  // where standard output goes; "" caught with the errors
  } cases[] = {
      {"save", "E1.vnx", 512, {"--edit", "4:3=650", "--save-reopen"}, tooLarge + investigate, ""},
      {"report", "E1.vnx", 512, {"--pdf-schedule", report},
       "Unable to write the file named " + report + tooLarge + investigate, ""},
      {"summary", "E1.vnx", 512, {"--pdf-summary", report},
       "Unable to write the file named " + report + tooLarge + investigate, ""},
      {"HTML schedule", "E1.vnx", 512, {"--html-schedule", html}, "schedule-check: " + html + " cannot be written" + tooLarge + "\n", ""},
      {"coupon book", "E1.vnx", 512, {"--coupons", book},
       "Unable to create a needed file for the Payment Coupons" + tooLarge + ".", ""},
      {"printed schedule", "E1.vnx", 512, {}, "schedule-check: the output could not be written whole" + tooLarge + "\n",
       scratch.File("printed.txt")},
      {"save of 2,080 rows", "E14_2080_weeks.vnx", 100 * 1024, {"--edit", "4:3=350", "--save-reopen"},
       "schedule-check: the loan could not be saved to " + programs, ""},
      {"report of 2,080 rows", "E14_2080_weeks.vnx", 100 * 1024, {"--pdf-schedule", report},
       "Unable to write the file named " + report + tooLarge + investigate, ""},
      {"HTML schedule of 2,080 rows", "E14_2080_weeks.vnx", 100 * 1024, {"--html-schedule", html},
       "schedule-check: " + html + " cannot be written" + tooLarge + "\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (const std::string& kept : {report, html, book}) std::ofstream(kept, std::ios::binary) << older;
    std::vector<std::string> command{SCHEDULE_CHECK, Fixture(c.fixture)};
    command.insert(command.end(), c.arguments.begin(), c.arguments.end());
    const SizeLimitedRun run = RunUnderFileSizeLimit(command, c.limit, {"TMPDIR=" + programs}, c.output);
    EXPECT_EQ(run.signal, 0) << strsignal(run.signal);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(tooLarge), std::string::npos) << run.output;
    for (const std::string& kept : {report, html, book}) EXPECT_EQ(ReadAll(kept), older) << kept;
    EXPECT_TRUE(std::filesystem::is_empty(programs));
    for (const auto& entry : std::filesystem::directory_iterator(scratch.Path()))
      EXPECT_FALSE(entry.path().filename().string().starts_with('.')) << entry.path();
  }
}

}  // namespace
