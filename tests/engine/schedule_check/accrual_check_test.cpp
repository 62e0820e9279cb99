// Random sequences of schedule steps on every kind of loan, checked by the
// accrual model: each row's interest is its own accrual, a save and an open
// after every step print what the run without them printed, and two steps
// that commute print the same rows in either order.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "accrual_model.h"
#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// Spans of more than a month on 30-day months: whole periods, then the days
// left over, however the months fall on February.
TEST(AccrualCheck, SpansOfMonthsChargeTheirDaysLeftOver) {
  const Scratch scratch;
  const std::vector<std::pair<std::string, std::string>> quarterly = {
      {"term", "72"}, {"freq", "3"}, {"pmt1", "2024-04-01"}};
  const struct {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> terms;
    const char* steps;
    size_t payment;
    const char* interest;
  } cases[] = {
      // 01/03 to 04/01: two months and 28 days on 85,742.67 at 6 %.
      {"a quarter from a date moved on", "E1.vnx", quarterly, "--edit 4:1=01/03/2025", 5, "1,257.56"},
      // 11/22 to 04/01, the due payment between deleted: four months and 9
      // days on 74,557.70, though 02/22 is off the loan's due day.
      {"two quarters from an inserted payment", "E1.vnx", quarterly, "--insert 11/22/2025=500 --delete 9", 9,
       "1,602.99"},
      // 02/12 to 03/18 on a loan due every other week: two periods and a
      // half, 35 calendar days, on 96,229.18 at the bi-weekly rate.
      {"five weeks from February", "E8.vnx", {{"term", "104"}},
       "--delete 2 --delete 3 --insert 03/18/2024=500 --delete 3", 3, "547.72"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = RunLoan(scratch.FixtureWith(c.fixture, "span.vnx", c.terms), c.steps);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, c.payment)[3], c.interest);
  }
}

struct Loan {
  const char* name;
  const char* fixture;
  std::vector<std::pair<std::string, std::string>> terms;
  std::optional<int> answer = std::nullopt;  // the first-payment dialog's odd days
};

// Loans due on the 1st, 15th, 28th, 29th, 30th and 31st, over Februaries of
// leap and common years, of every frequency and basis, with odd days the
// dates imply, positive and negative, and odd days of the user's own.
const Loan kLoans[] = {
    {"monthly, due the 1st", "E1.vnx", {{"term", "36"}}},
    {"monthly, due the 15th, 14 odd days", "E1.vnx",
     {{"term", "36"}, {"lndt", "2023-12-01"}, {"pmt1", "2024-01-15"}, {"oddy", "14"}}},
    {"monthly, due the 28th", "E1.vnx", {{"term", "36"}, {"lndt", "2023-01-28"}, {"pmt1", "2023-02-28"}}},
    {"monthly, due the 29th", "E1.vnx", {{"term", "36"}, {"lndt", "2023-12-29"}, {"pmt1", "2024-01-29"}}},
    {"monthly, due the 30th, -10 odd days", "E1.vnx",
     {{"term", "36"}, {"lndt", "2024-01-10"}, {"pmt1", "2024-01-30"}, {"oddy", "-10"}}},
    {"monthly, due the 31st, 5 odd days of the user's own, answered again", "E1.vnx",
     {{"term", "36"}, {"lndt", "2023-12-31"}, {"pmt1", "2024-01-31"}, {"oddy", "5"}},
     5},
    {"monthly, 15 odd days of the user's own", "E2.vnx", {{"term", "36"}}},
    {"quarterly, due the 31st", "E1.vnx",
     {{"term", "72"}, {"freq", "3"}, {"lndt", "2023-10-31"}, {"pmt1", "2024-01-31"}}},
    {"semi-annual, due the 30th", "E1.vnx",
     {{"term", "120"}, {"freq", "4"}, {"lndt", "2023-02-28"}, {"pmt1", "2023-08-30"}}},
    {"annual, due the 29th of February", "E1.vnx",
     {{"term", "120"}, {"freq", "0"}, {"lndt", "2023-02-28"}, {"pmt1", "2024-02-29"}}},
    {"semi-monthly, 15th and 30th", "E9.vnx", {}},
    {"semi-monthly, 1st and 16th", "E9.vnx", {{"freq", "5"}, {"pmt1", "2025-01-16"}}},
    {"monthly 365/365", "E3.vnx", {{"term", "36"}}},
    {"monthly 365/360", "E4.vnx", {{"term", "36"}}},
    {"weekly", "E5.vnx", {{"term", "104"}}},
    {"bi-weekly", "E6_13.vnx", {{"term", "104"}}},
    {"fixed principal", "E10.vnx", {}},
    {"interest-free", "E12.vnx", {{"term", "36"}}},
    {"interest-only 360/360", "E16_twelve_interest_only.vnx", {}},
    {"interest-only weekly", "E5.vnx", {{"term", "104"}, {"intonly", "6"}}},
    {"Canadian monthly, odd days", "E7_odd_days.vnx", {{"term", "36"}, {"intonly", "3"}}},
    {"Canadian semi-annual", "E7.vnx", {{"term", "120"}, {"freq", "12"}, {"pmt1", "2024-07-01"}}},
    {"Canadian annual, due the 31st", "E7.vnx",
     {{"term", "120"}, {"freq", "11"}, {"lndt", "2023-01-31"}, {"pmt1", "2024-01-31"}}},
    {"Canadian weekly", "E8.vnx", {{"term", "104"}, {"freq", "15"}, {"pmt1", "2024-01-08"}}},
    {"Canadian accelerated bi-weekly", "E8.vnx", {{"term", "104"}}},
    {"Canadian accelerated weekly, 2 odd days", "E8.vnx",
     {{"term", "104"}, {"freq", "17"}, {"pmt1", "2024-01-10"}, {"oddy", "2"}}},
    // A first period of 62 days whose interest the payment of 600.00 does
    // not cover, though it covers a month's.
    {"monthly 365/365, funded two months before", "E3.vnx",
     {{"term", "36"}, {"lndt", "2023-12-01"}, {"clcpmt", "0"}, {"ppmt", "60000"}}},
};

// Each loan a test of its own, that they run side by side.
class AccrualCheckOf : public testing::TestWithParam<size_t> {
 protected:
  const Loan& TheLoan() const { return kLoans[GetParam()]; }
  // Each loan's sequences have seeds of their own, so that adding a loan
  // changes no other loan's steps.
  unsigned Seed() const { return 1 + 12 * static_cast<unsigned>(GetParam()); }
};

TEST_P(AccrualCheckOf, EveryRowChargesItsOwnDaysWithEverySaveAsWithout) {
  const Scratch scratch;
  const Loan& loan = TheLoan();
  const std::string path = scratch.FixtureWith(loan.fixture, "loan.vnx", loan.terms);
  const Terms terms = TermsOf(path);
  const CommandRun plain = RunLoan(path, "");
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  const std::string answer = loan.answer ? "--odd-days " + std::to_string(*loan.answer) + " " : "";
  Sequence sequence(terms, plain.out, Seed(), loan.answer);
  const std::vector<std::string> steps = sequence.Steps(6);
  SCOPED_TRACE("seed " + std::to_string(Seed()) + ": " + answer + Joined(steps));
  const CommandRun once = RunLoan(path, answer + Joined(steps));
  ASSERT_EQ(once.exitCode, 0) << once.out;
  EXPECT_EQ(AccrualFault(terms, sequence, once.out), "");
  EXPECT_EQ(RunLoan(path, answer + SavedBetween(steps)).out, once.out) << "with the saves";
  // The same two edits in either order.
  const std::vector<std::string> pair = CommutingSteps(terms, plain.out, Seed());
  const CommandRun inOrder = RunLoan(path, answer + pair[0] + " " + pair[1]);
  ASSERT_EQ(inOrder.exitCode, 0) << inOrder.out;
  EXPECT_EQ(RunLoan(path, answer + pair[1] + " " + pair[0]).out, inOrder.out) << pair[0] << " and " << pair[1];
}

// A rate typed again as it stands, for every later payment too, recalculates
// every row with the terms it was calculated with: no figure changes.
TEST_P(AccrualCheckOf, TheRowsOwnRateTypedAgainForAllChangesNoFigure) {
  const Scratch scratch;
  const Loan& loan = TheLoan();
  const std::string path = scratch.FixtureWith(loan.fixture, "loan.vnx", loan.terms);
  const CommandRun plain = RunLoan(path, "");
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  for (const size_t payment : {1, 3}) {
    const std::string rate = PrintedRow(plain.out, payment)[1];
    EXPECT_EQ(RunLoan(path, "--edit " + std::to_string(payment) + ":2=" + rate + "+").out, plain.out)
        << "payment " << payment << " at " << rate;
  }
}

INSTANTIATE_TEST_SUITE_P(Loans, AccrualCheckOf, testing::Range<size_t>(0, std::size(kLoans)),
                         [](const testing::TestParamInfo<size_t>& info) {
                           std::string name;
                           for (const char c : std::string(kLoans[info.param].name))
                             if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                           return name;
                         });

}  // namespace
