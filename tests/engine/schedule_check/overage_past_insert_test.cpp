// An overage received with an interest-only payment and carried forward is
// deducted from the next scheduled payment's interest. A payment inserted
// before that one is not scheduled: it pays its own interest, or the part of
// it the user typed, and passes the overage on. The receipt and the insert
// give the same schedule in either order, with or without a save and an open
// between them, and a later recalculation over them is not refused.
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Row = std::vector<std::string>;

// Both orders of `first` and `second`, each plain and with a save and an
// open after every step, with `after` run last: the runs' options.
std::vector<std::string> EveryOrder(const std::string& first, const std::string& second, const std::string& after) {
  std::vector<std::string> runs;
  for (const std::vector<std::string>& steps : {std::vector{first, second, after}, std::vector{second, first, after}})
    for (const std::string& options : {Joined(steps), SavedBetween(steps)}) runs.push_back(options);
  return runs;
}

// The rows no payment may show: interest below zero.
std::vector<std::string> NegativeInterest(const std::string& out) {
  std::vector<std::string> rows;
  for (size_t payment = 1; payment <= PrintedRows(out); ++payment)
    if (PrintedRow(out, payment)[3].starts_with("-")) rows.push_back(PrintedRow(out, payment)[0]);
  return rows;
}

// 75,000.00 at 6.4 %, monthly on 360/360, six interest-only payments of
// 400.00 from 06/14/2026; payment 2 received as 500.00 with the overage of
// 100.00 carried forward, and 1,000.00 inserted on 07/20/2026, six days on,
// whose own interest is 80.00.
TEST(OveragePastInsert, TheIssuesLoanInEveryOrder) {
  const Scratch scratch;
  const std::string loan = scratch.E1With(
      "overage.vnx",
      {{"prin", "7500000"}, {"lnrt", "64000"}, {"lndt", "2026-05-14"}, {"pmt1", "2026-06-14"}, {"intonly", "6"}});
  const std::string receipt = "--edit 2:3=500.00~";
  const struct {
    std::string insert;
    std::string after;
    Row inserted, next;
  } cases[] = {
      // 24 days on 74,080.00 accrue 316.07, less the overage.
      {"--insert 07/20/2026=1,000.00", "",
       {"07/20/2026", "6.4000", "1,000.00", "80.00", "920.00", "0.00", "0.00", "74,080.00"},
       {"08/14/2026", "6.4000", "216.07", "216.07", "0.00", "0.00", "0.00", "74,080.00"}},
      // 5.00 of the 80.00 paid: 75.00 unpaid, and the overage, reach the next payment.
      {"--insert 07/20/2026=1,000.00/5.00", "",
       {"07/20/2026", "6.4000", "1,000.00", "5.00", "995.00", "0.00", "0.00", "74,005.00"},
       {"08/14/2026", "6.4000", "290.75", "290.75", "0.00", "0.00", "0.00", "74,005.00"}},
      // At 6.5 % from payment 1: an overage of 93.75, 81.25 of the insert's own.
      {"--insert 07/20/2026=1,000.00", "--edit 1:2=6.5+",
       {"07/20/2026", "6.5000", "1,000.00", "81.25", "918.75", "0.00", "0.00", "74,081.25"},
       {"08/14/2026", "6.5000", "227.27", "227.27", "0.00", "0.00", "0.00", "74,081.25"}},
      {"--insert 07/20/2026=1,000.00/5.00", "--edit 1:2=6.5+",
       {"07/20/2026", "6.5000", "1,000.00", "5.00", "995.00", "0.00", "0.00", "74,005.00"},
       {"08/14/2026", "6.5000", "303.19", "303.19", "0.00", "0.00", "0.00", "74,005.00"}},
  };
  for (const auto& c : cases) {
    std::string first;
    for (const std::string& options : EveryOrder(receipt, c.insert, c.after)) {
      SCOPED_TRACE(options);
      const CommandRun run = RunLoan(loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      EXPECT_EQ(PrintedRow(run.out, 2)[3], "500.00");
      EXPECT_EQ(PrintedRow(run.out, 3), c.inserted);
      EXPECT_EQ(PrintedRow(run.out, 4), c.next);
      if (first.empty()) first = run.out;
      EXPECT_EQ(run.out, first);
    }
  }
}

// On every kind of loan: payment 1, interest only, received with half its
// interest more and the difference carried forward, and a payment inserted
// after it whose own interest is less than that overage. The inserted
// payment's interest is what it is without the receipt; the next payment's
// is what it is without the receipt, less the overage; every order and
// every save between give one schedule, and a rate typed for every payment
// afterwards is taken.
TEST(OveragePastInsert, PassesToTheNextScheduledPaymentOnEveryKindOfLoan) {
  const Scratch scratch;
  std::vector<LoanKind> kinds(std::begin(kLoanKinds), std::end(kLoanKinds));
  kinds.push_back(kCanadianLoan);
  for (const LoanKind& kind : kinds) {
    const std::string loan = KindLoan(scratch, kind, "overage.vnx", {{"intonly", "4"}});
    const CommandRun plain = RunLoan(loan, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const long long interest = ShownCents(PrintedRow(plain.out, 1)[3]);
    const long long overage = interest / 2;
    const std::string receipt = "--edit 1:3=" + TypedCents(interest + overage) + "~";
    const std::string insert = "--insert " + kind.insertDate + "=" + kind.insertAmount;
    const CommandRun insertOnly = RunLoan(loan, insert);
    ASSERT_EQ(insertOnly.exitCode, 0) << insertOnly.out;
    ASSERT_EQ(PrintedRow(insertOnly.out, 2)[0], kind.insertDate) << kind.name;
    const long long own = ShownCents(PrintedRow(insertOnly.out, 2)[3]);
    ASSERT_LT(own, overage) << kind.name << ": the overage must be more than the inserted payment's interest";

    for (const std::string& paid : {std::string(), "/" + TypedCents(own / 2)}) {
      SCOPED_TRACE(std::string(kind.name) + ", " + receipt + " " + insert + paid);
      const CommandRun alone = RunLoan(loan, insert + paid);
      ASSERT_EQ(alone.exitCode, 0) << alone.out;
      const Row inserted = PrintedRow(alone.out, 2);
      const long long next = ShownCents(PrintedRow(alone.out, 3)[3]);
      for (const std::string after : {"", "--edit 1:2=6.25+"}) {
        std::string first;
        for (const std::string& options : EveryOrder(receipt, insert + paid, after)) {
          SCOPED_TRACE(options);
          const CommandRun run = RunLoan(loan, options);
          ASSERT_EQ(run.exitCode, 0) << run.out;
          EXPECT_EQ(NegativeInterest(run.out), std::vector<std::string>{});
          if (after.empty()) {
            EXPECT_EQ(PrintedRow(run.out, 1)[3], ShownAmount(interest + overage));
            EXPECT_EQ(PrintedRow(run.out, 2), inserted);
            EXPECT_EQ(ShownCents(PrintedRow(run.out, 3)[3]), next - overage);
          }
          if (first.empty()) first = run.out;
          EXPECT_EQ(run.out, first);
        }
      }
    }
  }
}

}  // namespace
