// "Apply to all subsequent payments" ticked with the edited row's own value
// gives every later row that value: a value typed for a later row with the
// box ticked goes, and the schedule is the one the loan's own values make.
// Either order of the two edits, and a save and an open between them, gives
// the same schedule.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// The figures: payment 12 of 01/01/2025 at 6 % again.
TEST(ApplyToLater, TheRowsOwnValueReplacesALaterOnesForAll) {
  const std::string loan = Fixture("E1_escrows.vnx");
  const CommandRun plain = RunLoan(loan, "");
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  for (const std::vector<std::string>& steps :
       {std::vector<std::string>{"--edit 10:2=7+", "--edit 5:2=6+"},
        std::vector<std::string>{"--edit 10:6=100+", "--edit 5:6=10+"},
        std::vector<std::string>{"--edit 10:7=5+", "--edit 5:7=25.00+"}}) {
    for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
      SCOPED_TRACE(options);
      const CommandRun run = RunLoan(loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      EXPECT_EQ(PrintedRow(run.out, 12),
                (std::vector<std::string>{"01/01/2025", "6.0000", "634.55", "494.39", "105.16", "10.00", "25.00",
                                          "98,772.00"}));
      EXPECT_EQ(run.out, plain.out);
    }
  }
}

// On every kind of loan and every column that offers the box: an edit of
// payment 10 for all later payments and then payment 5's own value for all
// gives the loan's schedule as it was built; the other order keeps payment
// 10's edit from there on, as that edit alone does.
TEST(ApplyToLater, TheRowsOwnValueOnEveryKindOfLoanAndColumn) {
  const Scratch scratch;
  std::vector<LoanKind> kinds(std::begin(kLoanKinds), std::end(kLoanKinds));
  kinds.push_back(kCanadianLoan);
  for (const LoanKind& kind : kinds) {
    const std::string loan = KindLoan(scratch, kind, "later.vnx", {});
    const CommandRun plain = RunLoan(loan, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const bool fixedPrincipal = std::string(kind.fixture) == "E10.vnx";
    const std::vector<std::string> fifth = PrintedRow(plain.out, 5);
    const struct {
      int column;
      std::string other;  // the value typed for payment 10
    } columns[] = {{2, "7"},
                   {fixedPrincipal ? 5 : 3, TypedCents(ShownCents(fifth[fixedPrincipal ? 4 : 2]) + 5000)},
                   {6, "25"},
                   {7, "15"}};
    for (const auto& [column, other] : columns) {
      const std::string own = fifth[column - 1];
      const std::string later = "--edit 10:" + std::to_string(column) + "=" + other + "+";
      const std::string fromFifth = "--edit 5:" + std::to_string(column) + "=" + own + "+";
      SCOPED_TRACE(std::string(kind.name) + ", " + later + " and " + fromFifth);

      const CommandRun laterAlone = RunLoan(loan, later);
      ASSERT_EQ(laterAlone.exitCode, 0) << laterAlone.out;
      EXPECT_NE(laterAlone.out, plain.out);
      for (const std::string& options : {Joined({later, fromFifth}), SavedBetween({later, fromFifth})}) {
        const CommandRun run = RunLoan(loan, options);
        EXPECT_EQ(run.out, plain.out) << options;
      }
      for (const std::string& options : {Joined({fromFifth, later}), SavedBetween({fromFifth, later})}) {
        const CommandRun run = RunLoan(loan, options);
        EXPECT_EQ(run.out, laterAlone.out) << options;
      }
    }
  }
}

// Without the box, or on the last payment, which no payment follows, the
// row's own value changes nothing: payment 10's edit for all stays.
TEST(ApplyToLater, TheRowsOwnValueAloneChangesNothing) {
  const std::string loan = Fixture("E1_escrows.vnx");
  const CommandRun edited = RunLoan(loan, "--edit 10:2=7+");
  ASSERT_EQ(edited.exitCode, 0) << edited.out;
  const size_t last = PrintedRows(edited.out);
  for (const std::string& options :
       {std::string("--edit 10:2=7+ --edit 5:2=6"), "--edit 10:2=7+ --edit " + std::to_string(last) + ":2=7+"}) {
    const CommandRun run = RunLoan(loan, options);
    EXPECT_EQ(run.out, edited.out) << options;
  }
}

}  // namespace
