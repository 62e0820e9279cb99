// A payment inserted before the first scheduled one of a loan with odd days
// charges its own days from the first period's regular start, or from the
// funding date when the loan was funded after it; the first scheduled payment
// keeps the odd days' interest, on the amount funded, however the rows are
// recomputed.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// 1,000.00 paid on 01/20/2024, 60.00 of it interest, then its rate set to
// 1 %: it charges its 19 days from the funding date, the period's regular
// start, and the payment due 02/01/2024 its 11 days and the loan's 10 odd
// days. Recomputed from the
// first payment when a payment inserted before it is deleted, with a save
// after every step or without, no row changes.
TEST(InsertedFirstPayment, TheOddDaysStayWithTheFirstScheduledPayment) {
  const Scratch scratch;
  const struct {
    std::string loan;
    const char* paidFirst;  // the interest of the first scheduled payment with 60.00 paid before it
    std::vector<std::string> inserted, first;  // the two rows after the rate is set to 1 %
  } cases[] = {
      // 11 days at 6 % / 360 on 99,060.00, 181.61, 10 days on 100,000.00, 166.67, and the
      // 256.67 left unpaid of 19 days' 316.67.
      {scratch.FixtureWith("E1.vnx", "monthly_odd_days.vnx", {{"oddy", "10"}}),
       "604.95",
       {"01/20/2024", "1.0000", "1,000.00", "52.78", "947.22", "0.00", "0.00", "99,052.78"},
       {"02/01/2024", "6.0000", "766.22", "348.27", "417.95", "0.00", "0.00", "98,634.83"}},
      // Canadian: a 30th of the month's compounded rate a day.
      {Fixture("E7_odd_days.vnx"),
       "596.78",
       {"01/20/2024", "1.0000", "1,000.00", "52.67", "947.33", "0.00", "0.00", "99,052.67"},
       {"02/01/2024", "6.0000", "804.43", "343.99", "460.44", "0.00", "0.00", "98,592.23"}},
  };
  const std::string paid = "--insert 01/20/2024=1,000.00/60.00";
  const std::vector<std::string> steps = {paid, "--edit 1:2=1"};
  const std::vector<std::string> again = {paid, "--edit 1:2=1", "--insert 01/10/2024=500.00", "--delete 1"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loan);
    const CommandRun inserted = RunLoan(c.loan, paid);
    ASSERT_EQ(inserted.exitCode, 0) << inserted.out;
    EXPECT_EQ(PrintedRow(inserted.out, 1)[3], "60.00");
    EXPECT_EQ(PrintedRow(inserted.out, 2)[3], c.paidFirst);
    const CommandRun once = RunLoan(c.loan, Joined(steps));
    ASSERT_EQ(once.exitCode, 0) << once.out;
    EXPECT_EQ(PrintedRow(once.out, 1), c.inserted);
    EXPECT_EQ(PrintedRow(once.out, 2), c.first);
    // A delete does not extend the schedule again: the ends may differ.
    for (const std::string& options : {Joined(again), SavedBetween(again)}) {
      const CommandRun run = RunLoan(c.loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      for (size_t payment = 1; payment <= 12; ++payment)
        EXPECT_EQ(PrintedRow(run.out, payment), PrintedRow(once.out, payment)) << options << ", payment " << payment;
    }
  }
}

// A loan funded after its first period's regular start (negative odd days):
// a payment inserted before the first is charged from the funding date, and
// the first from the inserted payment's date; it keeps the payment the
// calculation gave it, the odd days' credit in it. Typed in the insert window,
// recomputed when its rate is typed again, or with a save between.
TEST(InsertedFirstPayment, ALoanFundedLateIsChargedFromItsFundingDate) {
  const Scratch scratch;
  using Row = std::vector<std::string>;
  const struct {
    std::string loan;
    std::string inserted;  // the insert, and the same payment's rate as it stands
    Row paid, first;
  } cases[] = {
      // Funded 01/20/2024, due 02/01/2024, 19 odd days off the first month:
      // 5 days on 100,000.00, then 6 on 99,583.33.
      {scratch.E1With("funded_late.vnx", {{"lndt", "2024-01-20"}, {"oddy", "-19"}}),
       "--insert 01/25/2024=500",
       {"01/25/2024", "6.0000", "500.00", "83.33", "416.67", "0.00", "0.00", "99,583.33"},
       {"02/01/2024", "6.0000", "282.88", "99.58", "183.30", "0.00", "0.00", "99,400.03"}},
      // 80,000.00 at 6.65 % funded 01/20/2026, due 02/05/2026: 5 days, then 10.
      {scratch.E1With("funded_late_2026.vnx", {{"prin", "8000000"}, {"lnrt", "66500"}, {"lndt", "2026-01-20"},
                                                {"pmt1", "2026-02-05"}, {"oddy", "-15"}}),
       "--insert 01/25/2026=1,000.00",
       {"01/25/2026", "6.6500", "1,000.00", "73.89", "926.11", "0.00", "0.00", "79,073.89"},
       {"02/05/2026", "6.6500", "291.90", "146.07", "145.83", "0.00", "0.00", "78,928.06"}},
      // 247,924.27 at 5.6875 % funded 04/09/2021, due quarterly from
      // 06/15/2021, the first payment moved to 08/31/2021 and 500.00 paid on
      // 08/29/2021: 140 days from the funding date, then the one odd day of
      // the moved ones it did not reach, on the amount funded; nothing is
      // credited back on the balance it raised.
      {scratch.E1With("moved_past_insert.vnx",
                      {{"prin", "24792427"}, {"lnrt", "56875"}, {"calc", "0"}, {"freq", "3"}, {"term", "102"},
                       {"lndt", "2021-04-09"}, {"pmt1", "2021-06-15"}, {"bldu", "0"}, {"clcpmt", "0"},
                       {"ppmt", "736129"}, {"xtnd", "0"}, {"oddy", "-24"}}),
       "--edit 1:1=08/31/2021 --insert 08/29/2021=500",
       {"08/29/2021", "5.6875", "500.00", "5,483.60", "-4,983.60", "0.00", "0.00", "252,907.87"},
       {"08/31/2021", "5.6875", "9,358.89", "39.17", "9,319.72", "0.00", "0.00", "243,588.15"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loan);
    for (const std::string& options :
         {c.inserted, c.inserted + " --save-reopen --edit 1:2=" + c.paid[1], c.inserted + " --edit 2:2=0 --edit 2:2=" +
                                                                                c.first[1] + " --save-reopen"}) {
      const CommandRun run = RunLoan(c.loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      EXPECT_EQ(PrintedRow(run.out, 1), c.paid) << options;
      EXPECT_EQ(PrintedRow(run.out, 2), c.first) << options;
    }
  }
}

}  // namespace
