// A payment inserted before the first scheduled one of a loan with odd days
// is charged the days from the row before it, the funding date for the first,
// on the balance then outstanding, and the first scheduled payment the days
// from the last such payment on the balance it left: every day from the
// funding date once. The first scheduled payment keeps the payment the
// calculation gave it, the odd days' interest in it, however the rows are
// recomputed, and in whatever order the payment is inserted and a first
// payment deleted.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// E1 with the first payment on 03/01/2024 and its 30 odd days (K1), as a
// delete of E1's first payment leaves it, and the same funded on 01/20/2024
// with 19 odd days off its first month (K11): the payment inserted and the
// first payment deleted in either order, with a save after every step or
// without, give the same rows as the payment inserted into the loan
// calculated with that first payment.
TEST(InsertedFirstPayment, EveryPathChargesTheDaysFromTheRowBefore) {
  const Scratch scratch;
  const std::string k1 = scratch.E1With("k1.vnx", {{"pmt1", "2024-03-01"}, {"oddy", "30"}});
  const std::string e1 = Fixture("E1.vnx");
  const std::string k11 = scratch.E1With("k11.vnx", {{"lndt", "2024-01-20"}, {"oddy", "-19"}});
  using Row = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> paths;  // loan, steps
    Row inserted, first;
  } cases[] = {
      // 45 days on 100,000.00, then 15 on 99,515.44; 1,099.55 pays a month's
      // interest and the 30 odd days' 500.00 on top of the payment.
      {"within the month before the first payment",
       {{k1, {"--insert 02/16/2024=1234.56"}}, {e1, {"--delete 1", "--insert 02/16/2024=1234.56"}}},
       {"02/16/2024", "6.0000", "1,234.56", "750.00", "484.56", "0.00", "0.00", "99,515.44"},
       {"03/01/2024", "6.0000", "1,099.55", "248.79", "850.76", "0.00", "0.00", "98,664.68"}},
      // 9 days on 100,000.00, then 51 on 98,915.44.
      {"among the odd days",
       {{k1, {"--insert 01/10/2024=1234.56"}},
        {e1, {"--insert 01/10/2024=1234.56", "--delete 2"}},
        {e1, {"--delete 1", "--insert 01/10/2024=1234.56"}}},
       {"01/10/2024", "6.0000", "1,234.56", "150.00", "1,084.56", "0.00", "0.00", "98,915.44"},
       {"03/01/2024", "6.0000", "1,099.55", "840.78", "258.77", "0.00", "0.00", "98,656.67"}},
      // 5 days on 100,000.00, then 36 on 99,583.33; 782.88 pays 11 odd days
      // on top of the payment.
      {"funded after the first period's start",
       {{k11, {"--insert 01/25/2024=500", "--delete 2"}}, {k11, {"--delete 1", "--insert 01/25/2024=500"}}},
       {"01/25/2024", "6.0000", "500.00", "83.33", "416.67", "0.00", "0.00", "99,583.33"},
       {"03/01/2024", "6.0000", "782.88", "597.50", "185.38", "0.00", "0.00", "99,397.95"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun first = RunLoan(c.paths[0].first, Joined(c.paths[0].second));
    ASSERT_EQ(first.exitCode, 0) << first.out;
    EXPECT_EQ(PrintedRow(first.out, 1), c.inserted);
    EXPECT_EQ(PrintedRow(first.out, 2), c.first);
    for (const auto& [loan, steps] : c.paths)
      for (const std::string& options : {Joined(steps), SavedBetween(steps)})
        EXPECT_EQ(RunLoan(loan, options).out, first.out) << options;
  }
}

// 1,000.00 paid on 01/20/2024, 60.00 of it interest, then its rate set to
// 1 %: it charges its 19 days from the funding date, and the payment due
// 02/01/2024 its 11 days on the balance it left, none of the loan's 10 odd
// days, which it pays on top of its payment. Recomputed from the first
// payment when a payment inserted before it is deleted, with a save after
// every step or without, no row changes.
TEST(InsertedFirstPayment, RecomputedTheRowsKeepWhatTheyWereCharged) {
  const Scratch scratch;
  const struct {
    std::string loan;
    const char* paidFirst;  // the interest of the first scheduled payment with 60.00 paid before it
    std::vector<std::string> inserted, first;  // the two rows after the rate is set to 1 %
  } cases[] = {
      // 11 days at 6 % / 360 on 99,060.00, 181.61, and the 256.67 left
      // unpaid of 19 days' 316.67.
      {scratch.FixtureWith("E1.vnx", "monthly_odd_days.vnx", {{"oddy", "10"}}),
       "438.28",
       {"01/20/2024", "1.0000", "1,000.00", "52.78", "947.22", "0.00", "0.00", "99,052.78"},
       {"02/01/2024", "6.0000", "766.22", "181.60", "584.62", "0.00", "0.00", "98,468.16"}},
      // Canadian: a 30th of the month's compounded rate a day.
      {Fixture("E7_odd_days.vnx"),
       "432.16",
       {"01/20/2024", "1.0000", "1,000.00", "52.67", "947.33", "0.00", "0.00", "99,052.67"},
       {"02/01/2024", "6.0000", "804.43", "179.37", "625.06", "0.00", "0.00", "98,427.61"}},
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
    for (const std::string& options : {Joined(again), SavedBetween(again)})
      EXPECT_EQ(RunLoan(c.loan, options).out, once.out) << options;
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
      // 08/29/2021: 140 days from the funding date, more than it pays, then
      // the one day left, the 31st counting as the 30th, on the balance it
      // raised.
      {scratch.E1With("moved_past_insert.vnx",
                      {{"prin", "24792427"}, {"lnrt", "56875"}, {"calc", "0"}, {"freq", "3"}, {"term", "102"},
                       {"lndt", "2021-04-09"}, {"pmt1", "2021-06-15"}, {"bldu", "0"}, {"clcpmt", "0"},
                       {"ppmt", "736129"}, {"xtnd", "0"}, {"oddy", "-24"}}),
       "--edit 1:1=08/31/2021 --insert 08/29/2021=500",
       {"08/29/2021", "5.6875", "500.00", "5,483.60", "-4,983.60", "0.00", "0.00", "252,907.87"},
       {"08/31/2021", "5.6875", "9,358.89", "39.96", "9,318.93", "0.00", "0.00", "243,588.94"}},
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
