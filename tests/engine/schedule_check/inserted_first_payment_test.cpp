// A payment inserted before the first one of a loan with odd days becomes its
// first payment, which carries the odd days' interest: one that paid part of
// its interest keeps paying that part for as long as the interest due with it,
// the odd days' included, is more, however the row is recomputed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// 60.00 paid of the interest due on 01/20/2024 and the rate then set to 1 %:
// the 19 days accrue less than 60.00 at 1 %, with the 10 odd days more. The
// row is recomputed by the rate edit, and again from the first payment when a
// payment inserted before it is deleted, which changes none of the rows.
TEST(InsertedFirstPayment, KeepsThePartOfItsInterestItPaidWithinTheOddDays) {
  const Scratch scratch;
  const std::string loans[] = {Fixture("E7_odd_days.vnx"),
                               scratch.FixtureWith("E1.vnx", "monthly_odd_days.vnx", {{"oddy", "10"}})};
  const std::vector<std::string> paid = {"--insert 01/20/2024=1,000.00/60.00", "--edit 1:2=1"};
  const std::vector<std::string> again = {paid[0], paid[1], "--insert 01/10/2024=500.00", "--delete 1"};
  for (const std::string& loan : loans) {
    SCOPED_TRACE(loan);
    const CommandRun once = RunLoan(loan, Joined(paid));
    ASSERT_EQ(once.exitCode, 0) << once.out;
    EXPECT_EQ(PrintedRow(once.out, 1),
              (std::vector<std::string>{"01/20/2024", "1.0000", "1,000.00", "60.00", "940.00", "0.00", "0.00",
                                        "99,060.00"}));
    // A delete does not extend the schedule again: the ends may differ.
    for (const std::string& options : {Joined(again), SavedBetween(again)}) {
      const CommandRun run = RunLoan(loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      for (size_t payment = 1; payment <= 12; ++payment)
        EXPECT_EQ(PrintedRow(run.out, payment), PrintedRow(once.out, payment)) << options << ", payment " << payment;
    }
  }
}

}  // namespace
