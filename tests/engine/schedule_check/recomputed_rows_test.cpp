// Rows recomputed after an edit elsewhere keep to what the loan and the user
// made of them: interest-only payments collect no escrows, a first payment
// that left its interest unpaid carries its odd days' interest on with the
// rest, rows appended after an interest-only payment collect the loan's own
// escrows, and an overage received, saved before each payment's record was
// kept beside it, stays an overage.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Row = std::vector<std::string>;

CommandRun RunRows(const std::string& loan, const std::string& options) {
  return RunScheduleCheck("'" + loan + "' " + options, true);
}

// E15: three interest-only payments on 10,000.00, the later ones collecting
// 10.00 insurance and 5.00 other. However the second is recomputed, alone or
// from the first, it pays its interest or the amount received and no escrow.
TEST(RecomputedRows, AnInterestOnlyPaymentCollectsNoEscrows) {
  const std::string loan = Fixture("E15_interest_only_escrows.vnx");
  const struct {
    const char* options;
    Row second;
  } cases[] = {
      {"--edit 2:2=6", {"02/15/2025", "6.0000", "50.00", "50.00", "0.00", "0.00", "0.00", "10,000.00"}},
      {"--edit 1:2=6", {"02/15/2025", "5.2500", "43.75", "43.75", "0.00", "0.00", "0.00", "10,000.00"}},
      {"--edit 1:2=6+", {"02/15/2025", "6.0000", "50.00", "50.00", "0.00", "0.00", "0.00", "10,000.00"}},
      {"--edit 2:3=60 --edit 2:2=6", {"02/15/2025", "6.0000", "60.00", "50.00", "10.00", "0.00", "0.00", "9,990.00"}},
      {"--edit 2:3=30~ --edit 1:2=6", {"02/15/2025", "5.2500", "30.00", "30.00", "0.00", "0.00", "0.00", "10,000.00"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const CommandRun run = RunRows(loan, c.options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 2), c.second);
    for (size_t payment = 1; payment <= 3; ++payment) {
      EXPECT_EQ(PrintedRow(run.out, payment)[5], "0.00") << payment;
      EXPECT_EQ(PrintedRow(run.out, payment)[6], "0.00") << payment;
    }
  }
}

// E15 with a payment inserted after its first: its insurance changed to 20.00
// for every later payment. The interest-only payments after it collect none,
// and the later ones keep their other amount of 5.00, which the inserted
// payment does not have.
TEST(RecomputedRows, AnEscrowChangedForLaterPaymentsPassesInterestOnlyOnesAndKeepsTheOtherAmount) {
  const CommandRun run = RunRows(Fixture("E15_interest_only_escrows.vnx"), "--insert 01/20/2025=500 --edit 2:6=20+");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(PrintedRow(run.out, 2), (Row{"01/20/2025", "5.2500", "520.00", "7.29", "492.71", "20.00", "0.00", "9,507.29"}));
  EXPECT_EQ(PrintedRow(run.out, 3), (Row{"02/15/2025", "5.2500", "34.66", "34.66", "0.00", "0.00", "0.00", "9,507.29"}));
  EXPECT_EQ(PrintedRow(run.out, 4), (Row{"03/15/2025", "5.2500", "41.59", "41.59", "0.00", "0.00", "0.00", "9,507.29"}));
  for (size_t payment = 5; payment <= PrintedRows(run.out); ++payment) {
    const Row row = PrintedRow(run.out, payment);
    ASSERT_EQ(row[5], "20.00") << row[0];
    ASSERT_EQ(row[6], "5.00") << row[0];
  }
  EXPECT_EQ(PrintedRow(run.out, 5)[2], "464.83");
}

// E16 with 10 odd days: the second payment received as 100.00 of its 291.67,
// the rest carried forward, then the first payment deleted. The second
// becomes the first, due a month's interest (291.67) and its 40 odd days'
// (388.89), as a calculation with that first payment charges them: it pays
// the 100.00 it paid and carries 580.56 on to the next.
TEST(RecomputedRows, AFirstPaymentThatLeftInterestUnpaidCarriesItsOddDaysOn) {
  const Scratch scratch;
  const std::string loan = scratch.FixtureWith("E16_twelve_interest_only.vnx", "odd.vnx", {{"oddy", "10"}});
  const CommandRun run = RunRows(loan, "--edit 2:3=100~ --delete 1");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(PrintedRow(run.out, 1), (Row{"03/01/2024", "7.0000", "100.00", "100.00", "0.00", "0.00", "0.00", "50,000.00"}));
  EXPECT_EQ(PrintedRow(run.out, 2)[3], "872.23");  // 291.67 of its own and the 580.56
}

// E11 (two interest-only payments, then 125.00 insurance/tax and 10.00 other)
// with a payment inserted between the two: the second, paid off and then
// received as 5,000.00, is followed by payments appended after it, which
// collect the loan's escrows. It is still one of the interest-only payments
// though it stands third.
TEST(RecomputedRows, PaymentsAppendedAfterAnInterestOnlyOneCollectTheLoansEscrows) {
  const CommandRun run = RunRows(Fixture("E11.vnx"), "--insert 02/15/2024=500 --edit 3:3=99999999 --edit 3:3=5000");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(PrintedRow(run.out, 3)[2], "5,000.00");
  EXPECT_EQ(PrintedRow(run.out, 4),
            (Row{"04/01/2024", "6.0000", "734.55", "475.00", "124.55", "125.00", "10.00", "94,874.74"}));
}

// S1 saved before each payment's record was kept beside its row: its third
// payment received as 60.00 of the 39.13 due, the 20.87 overage carried
// forward and deducted from the fourth payment's interest. Recomputed from
// the first payment, it is still 60.00 of interest and an overage.
TEST(RecomputedRows, AnOverageSavedBeforeRecordsWereKeptStaysAnOverage) {
  const Scratch scratch;
  const std::string saved = scratch.FixtureWith(
      "S1_interest_only_saved.vnx", "overage.vnx",
      {{"2", "2025-03-15|52500|6000|6000|000|000|000|894375|-2087|3,16711680"}});
  const CommandRun run = RunRows(saved, "--edit 1:2=6");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(PrintedRow(run.out, 3), (Row{"03/15/2025", "5.2500", "60.00", "60.00", "0.00", "0.00", "0.00", "8,943.75"}));
  EXPECT_EQ(PrintedRow(run.out, 4)[3], "18.26");  // 39.13 less the 20.87 received beyond it
}

// The last payment keeps its own rate when a recalculation starts at an
// earlier row: one typed for it alone on a year of E1, and the worst case's
// first adjustment to 7 % on E1_worst_case ending with it.
TEST(RecomputedRows, TheLastRowKeepsItsOwnRate) {
  const Scratch scratch;
  const std::string year = scratch.E1With("year.vnx", {{"term", "12"}});
  const std::string adjusted = scratch.FixtureWith("E1_worst_case.vnx", "adjusted.vnx", {{"term", "61"}});
  const struct {
    const std::string& loan;
    const char* options;
    size_t last;
    const char* rate;
  } cases[] = {
      {year, "--edit 12:2=7 --edit 5:2=6.5", 12, "7.0000"},
      {year, "--edit 12:2=7 --edit 5:2=0 --edit 5:2=6", 12, "7.0000"},
      {adjusted, "--edit 30:2=0 --edit 30:2=6", 61, "7.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    const CommandRun run = RunRows(c.loan, c.options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_EQ(PrintedRows(run.out), c.last);
    EXPECT_EQ(PrintedRow(run.out, c.last)[1], c.rate);
  }
}

}  // namespace
