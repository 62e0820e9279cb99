// What an edit leaves alone elsewhere in the schedule: rows grown back after
// the last one take the rate in force where they fall due, never a rate of 0
// typed for one payment and typed back; a save and an open between two steps
// change nothing, on a loan without interest too; and a payment the user
// typed on a fixed-principal loan's row stays as typed when the rows before
// it change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// E1 at 6.125 %.
const Keys kAt6125 = {{"lnrt", "61250"}};
// 100,000.00 at 18 %, monthly on 360/360 from 10/25/2024 over five years,
// escrows 25.50 and 5.00, worst case up 1 % every six months without a cap:
// its last row, 11/30/2029, is the first at 28 %.
const Keys kWorstCase = {{"lnrt", "180000"}, {"fixvar", "1"},   {"lndt", "2024-10-25"}, {"freq", "13"},
                         {"term", "60"},     {"pmt1", "2024-12-30"}, {"oddy", "35"}, {"insesc", "2550"},
                         {"othesc", "500"},  {"xtnd", "0"},     {"vrt1", "6"},     {"vrt3", "6"},
                         {"vrt5", "10000"},  {"vrt6", "1"}};
// E1 at 0 % with escrows of 25.00 and 5.00.
const Keys kNoInterestEscrows = {{"lnrt", "0"}, {"insesc", "2500"}, {"othesc", "500"}};
// E1 paying a fixed principal of 277.78.
const Keys kFixedPrincipal = {{"ppmt", "27778"}, {"fixd", "1"}};

// The rows of `out` are those of `expected`; the first that differs is told.
void ExpectRowsAsIn(const std::string& out, const std::string& expected, const std::string& label) {
  const size_t rows = PrintedRows(out);
  for (size_t payment = 1; payment <= std::min(rows, PrintedRows(expected)); ++payment)
    if (PrintedRow(out, payment) != PrintedRow(expected, payment)) {
      EXPECT_EQ(PrintedRow(out, payment), PrintedRow(expected, payment)) << label << ": payment " << payment;
      return;
    }
  EXPECT_EQ(rows, PrintedRows(expected)) << label << ": rows";
}

// Each case: rows grown back after the last row, in the session and with a
// save and an open after every step, are those the reference steps give (none:
// the loan's own build). A rate of 0 typed for the last payment alone stays
// that payment's, and the rows grown after it take the rate in force.
TEST(EditsElsewhere, RowsGrownBackTakeTheRateInForce) {
  const Scratch scratch;
  // Paid off by 07/01/2049, payment 306, with 5,000.00 a month from payment
  // 300; then the payment of 607.61 again.
  const std::string larger = "--edit 300:3=5000+", again = "--edit 300:3=607.61+";
  const struct {
    const char* name;
    const char* fixture;
    Keys terms;
    std::vector<std::string> steps, reference;
  } cases[] = {
      {"the last row at 0 % alone, then grown back", "E1.vnx", kAt6125,
       {larger, "--edit 306:2=0", again}, {larger, again, "--edit 306:2=0"}},
      {"a worst case paid off early while its first row was at 0 %", "E1.vnx", kWorstCase,
       {"--edit 1:2=0", "--edit 1:2=18.0000"}, {}},
      // Grown back from payment 51 over the adjustments to 7 % and to the
      // cap of 8 %, each recalculating the payment.
      {"a worst case paid off by one payment and that payment typed back", "E1_worst_case.vnx", {},
       {"--edit 50:3=500000", "--edit 50:3=599.55"}, {}},
  };
  int made = 0;
  for (const auto& c : cases) {
    const std::string loan = c.terms.empty() ? Fixture(c.fixture)
                                             : scratch.FixtureWith(c.fixture, "loan" + std::to_string(++made) + ".vnx",
                                                                   c.terms);
    const CommandRun reference = RunLoan(loan, Joined(c.reference));
    ASSERT_EQ(reference.exitCode, 0) << c.name << "\n" << reference.out;
    for (const std::string& options : {Joined(c.steps), SavedBetween(c.steps)}) {
      const CommandRun edited = RunLoan(loan, options);
      ASSERT_EQ(edited.exitCode, 0) << c.name << "\n" << edited.out;
      ExpectRowsAsIn(edited.out, reference.out, std::string(c.name) + ": " + options);
    }
  }

  // The worst case's last row, 28 % as built: 59.69 of interest, 2.04 owing.
  const CommandRun worst = RunLoan(scratch.E1With("worst.vnx", kWorstCase), "--edit 1:2=0 --edit 1:2=18.0000");
  EXPECT_EQ(PrintedRow(worst.out, PrintedRows(worst.out)),
            (std::vector<std::string>{"11/30/2029", "28.0000", "2,791.79", "59.69", "2,701.60", "25.50", "5.00",
                                      "2.04"}));
  // The row grown after the payment at 0 % charges the loan's 6.125 %.
  const CommandRun grown = RunLoan(scratch.E1With("grown.vnx", kAt6125), Joined({larger, "--edit 306:2=0", again}));
  EXPECT_EQ(PrintedRow(grown.out, 306)[1], "0.0000");
  EXPECT_EQ(PrintedRow(grown.out, 307),
            (std::vector<std::string>{"08/01/2049", "6.1250", "607.61", "145.30", "462.31", "0.00", "0.00",
                                      "28,003.77"}));
}

// A loan without interest is built as one paying a fixed principal, but its
// form says otherwise: a save and an open between two steps change nothing.
// The payment inserted is the whole payment typed, escrows included, as the
// window asks for it, and a payment typed for every later one is offered as
// on any loan whose principal is not fixed.
TEST(EditsElsewhere, ASaveAndAnOpenBetweenStepsChangeNothingWithoutInterest) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("no interest.vnx", kNoInterestEscrows);
  const struct {
    std::vector<std::string> steps;
    size_t payment;  // the row to look at
    std::vector<std::string> row;
  } cases[] = {
      {{"--delete 1", "--insert 03/10/2024=500"},
       2,
       {"03/10/2024", "0.0000", "500.00", "0.00", "470.00", "25.00", "5.00", "99,252.22"}},
      {{"--insert 03/10/2024=500"}, 3, {"03/10/2024", "0.0000", "500.00", "0.00", "470.00", "25.00", "5.00", "98,974.44"}},
      {{"--delete 1", "--edit 5:3=400+"},
       6,
       {"08/01/2024", "0.0000", "400.00", "0.00", "370.00", "25.00", "5.00", "98,148.88"}},
  };
  for (const auto& c : cases) {
    const CommandRun plain = RunLoan(loan, Joined(c.steps));
    ASSERT_EQ(plain.exitCode, 0) << Joined(c.steps) << "\n" << plain.out;
    EXPECT_EQ(PrintedRow(plain.out, c.payment), c.row) << Joined(c.steps);
    for (size_t at = 1; at < c.steps.size(); ++at) {
      std::vector<std::string> saved = c.steps;
      saved.insert(saved.begin() + static_cast<long>(at), "--save-reopen");
      ExpectRowsAsIn(RunLoan(loan, Joined(saved)).out, plain.out, Joined(saved));
    }
    ExpectRowsAsIn(RunLoan(loan, "--save-reopen " + Joined(c.steps)).out, plain.out, Joined(c.steps));
  }
}

// A payment typed on a row of a fixed-principal loan is that row's payment:
// payment 1 deleted, or a rate changed for every payment before it, leave it
// as typed, its principal taking what its interest leaves, in either order
// and with a save between.
TEST(EditsElsewhere, APaymentTypedOnAFixedPrincipalRowStaysAsTyped) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("fixed principal.vnx", kFixedPrincipal);
  const struct {
    std::vector<std::string> steps, otherOrder;
    size_t payment;  // the typed row, after the steps
    std::vector<std::string> row;
  } cases[] = {
      {{"--edit 10:3=1000", "--delete 1"},
       {"--delete 1", "--edit 9:3=1000"},
       9,
       {"11/01/2024", "6.0000", "1,000.00", "488.89", "511.11", "0.00", "0.00", "97,266.65"}},
      {{"--edit 10:3=1000", "--edit 2:2=6.5+"},
       {"--edit 2:2=6.5+", "--edit 10:3=1000"},
       10,
       {"11/01/2024", "6.5000", "1,000.00", "528.12", "471.88", "0.00", "0.00", "97,028.10"}},
  };
  for (const auto& c : cases) {
    const CommandRun typed = RunLoan(loan, Joined(c.steps));
    ASSERT_EQ(typed.exitCode, 0) << typed.out;
    EXPECT_EQ(PrintedRow(typed.out, c.payment), c.row) << Joined(c.steps);
    for (const std::string& options : {Joined(c.otherOrder), SavedBetween(c.steps)}) {
      const CommandRun other = RunLoan(loan, options);
      ASSERT_EQ(other.exitCode, 0) << other.out;
      ExpectRowsAsIn(other.out, typed.out, options);
    }
  }
}

}  // namespace
