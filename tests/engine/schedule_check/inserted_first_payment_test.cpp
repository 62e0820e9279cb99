// A payment inserted before the first scheduled one of a loan with odd days
// is charged the days from the row before it, from the first period's start
// for the first, on the balance then outstanding, and the first scheduled
// payment the days from the last such payment on the balance it left: every
// day the calculation charges once. The first period starts one period and
// the odd days before the first payment date: on the funding date where the
// odd days are those the dates imply, before it by odd days the user gave
// beyond them, after it by fewer; a payment due on or before it is charged
// nothing. The first scheduled payment keeps the payment the calculation
// gave it, the odd days' interest in it, however the rows are recomputed, and
// in whatever order payments are inserted and a first payment deleted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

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
// 1 %: it charges its 29 days from the first period's start, 12/21/2023, the
// loan's 10 odd days before the funding date, pays 60.00 of them and carries
// the rest to the payment due 02/01/2024, which is charged its 11 days on the
// balance it left and pays the odd days' interest on top of its payment.
// Recomputed from the first payment when a payment inserted before it is
// deleted, with a save after every step or without, no row changes.
TEST(InsertedFirstPayment, RecomputedTheRowsKeepWhatTheyWereCharged) {
  const Scratch scratch;
  const struct {
    std::string loan;
    const char* paidFirst;  // the interest of the first scheduled payment with 60.00 paid before it
    std::vector<std::string> inserted, first;  // the two rows after the rate is set to 1 %
  } cases[] = {
      // 11 days at 6 % / 360 on 99,060.00, 181.61, and the 423.33 left
      // unpaid of 29 days' 483.33; at 1 %, 20.56 of 29 days' 80.56.
      {scratch.FixtureWith("E1.vnx", "monthly_odd_days.vnx", {{"oddy", "10"}}),
       "604.94",
       {"01/20/2024", "1.0000", "1,000.00", "60.00", "940.00", "0.00", "0.00", "99,060.00"},
       {"02/01/2024", "6.0000", "766.22", "202.17", "564.05", "0.00", "0.00", "98,495.95"}},
      // Canadian: a 30th of the month's compounded rate a day.
      {Fixture("E7_odd_days.vnx"),
       "596.78",
       {"01/20/2024", "1.0000", "1,000.00", "60.00", "940.00", "0.00", "0.00", "99,060.00"},
       {"02/01/2024", "6.0000", "804.43", "199.77", "604.66", "0.00", "0.00", "98,455.34"}},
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

// A loan funded after its first period's regular start (negative odd days,
// those its dates imply): a payment inserted before the first is charged from
// the funding date, where the first period starts, and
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

// Odd days the user typed above or below those the dates imply start the
// first period before or after the funding date: the days from that start
// are charged once, over the payments inserted before the first scheduled
// one and that payment, whatever path puts them there.
TEST(InsertedFirstPayment, OddDaysTypedStartTheFirstPeriodWhereTheCalculationStartsIt) {
  const Scratch scratch;
  // E1 with 4 odd days typed where its dates imply none: the calculation
  // charges 02/01/2024 34 days, from 12/27/2023.
  const std::string m1 = scratch.E1With("m1.vnx", {{"oddy", "4"}});
  // The same calculated with the first payment a month later, as a delete of
  // the first payment leaves it: the 34 odd days keep the start.
  const std::string m1Later = scratch.E1With("m1_later.vnx", {{"oddy", "34"}, {"pmt1", "2024-03-01"}});
  // 5,000.00 at 8.75 %, Canadian monthly, funded 09/22/2025, due 10/28/2025,
  // -1 odd day typed where the dates imply 6: the first period starts on
  // 09/29/2025, and the calculation charges 29 days, 34.62.
  const std::string m3 =
      scratch.E1With("m3.vnx", {{"prin", "500000"}, {"lnrt", "87500"}, {"lndt", "2025-09-22"}, {"freq", "13"},
                                {"term", "24"}, {"pmt1", "2025-10-28"}, {"oddy", "-1"}, {"xtnd", "0"}});
  // 100,000.00 at 6 % on 365/365, funded 01/01/2024, due 02/01/2024, with
  // 10 odd days in the field, which no actual-day basis charges: the
  // calculation charges the 31 days from the funding date, 509.59.
  const std::string exactDays = scratch.FixtureWith("E3.vnx", "exact_days.vnx", {{"oddy", "10"}});
  using Row = std::vector<std::string>;
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::vector<std::string>>> paths;  // loan, steps
    std::vector<Row> rows;                                                 // the first rows all give
  } cases[] = {
      // 18 days on 100,000.00, then 16 on 99,300.00; 666.22 pays a month and
      // the 4 odd days' 66.67.
      {"four days before the funding date",
       {{m1, {"--insert 01/15/2024=1000"}}},
       {{"01/15/2024", "6.0000", "1,000.00", "300.00", "700.00", "0.00", "0.00", "99,300.00"},
        {"02/01/2024", "6.0000", "666.22", "264.80", "401.42", "0.00", "0.00", "98,898.58"}}},
      // 18 days, then 46 on 99,300.00: 64, a month and the 34 odd days.
      {"the first payment deleted before or after",
       {{m1Later, {"--insert 01/15/2024=1000"}},
        {m1, {"--delete 1", "--insert 01/15/2024=1000"}},
        {m1, {"--insert 01/15/2024=1000", "--delete 2"}}},
       {{"01/15/2024", "6.0000", "1,000.00", "300.00", "700.00", "0.00", "0.00", "99,300.00"},
        {"03/01/2024", "6.0000", "1,166.22", "761.30", "404.92", "0.00", "0.00", "98,895.08"}}},
      // 28 days from 09/29/2025, then one: the 29 the calculation charges.
      {"a Canadian loan's start after the funding date",
       {{m3, {"--insert 10/27/2025=250.33"}}},
       {{"10/27/2025", "8.7500", "250.33", "33.42", "216.91", "0.00", "0.00", "4,783.09"},
        {"10/28/2025", "8.7500", "226.30", "1.14", "225.16", "0.00", "0.00", "4,557.93"}}},
      // A payment due before the start is charged nothing, the next one the
      // 28 days from the start, whichever was inserted first.
      {"a payment before the start",
       {{m3, {"--insert 09/25/2025=250.33", "--insert 10/27/2025=100"}},
        {m3, {"--insert 10/27/2025=100", "--insert 09/25/2025=250.33"}}},
       {{"09/25/2025", "8.7500", "250.33", "0.00", "250.33", "0.00", "0.00", "4,749.67"},
        {"10/27/2025", "8.7500", "100.00", "31.75", "68.25", "0.00", "0.00", "4,681.42"},
        {"10/28/2025", "8.7500", "226.30", "1.12", "225.18", "0.00", "0.00", "4,456.24"}}},
      // The first payment moved to 02/03/2024 and the odd days its date
      // implies taken: the period starts on the funding date, and a payment
      // inserted before it, before the move or after it, is charged from there.
      {"the first payment moved to its dates' odd days",
       {{m1, {"--insert 01/15/2024=1000", "--edit 2:1=02/03/2024"}},
        {m1, {"--edit 1:1=02/03/2024", "--insert 01/15/2024=1000"}}},
       {{"01/15/2024", "6.0000", "1,000.00", "233.33", "766.67", "0.00", "0.00", "99,233.33"},
        {"02/03/2024", "6.0000", "632.88", "297.70", "335.18", "0.00", "0.00", "98,898.15"}}},
      // Moved with 10 odd days typed: the period starts on 12/23/2023, 22
      // days before the payment inserted.
      {"the first payment moved with odd days typed",
       {{m1, {"--odd-days 10 --insert 01/15/2024=1000", "--edit 2:1=02/03/2024"}},
        {m1, {"--odd-days 10 --edit 1:1=02/03/2024", "--insert 01/15/2024=1000"}}},
       {{"01/15/2024", "6.0000", "1,000.00", "366.67", "633.33", "0.00", "0.00", "99,366.67"},
        {"02/03/2024", "6.0000", "766.22", "298.10", "468.12", "0.00", "0.00", "98,898.55"}}},
      // 14 days from the funding date, then 17.
      {"an actual-day basis starts on the funding date",
       {{exactDays, {"--insert 01/15/2024=1000"}}},
       {{"01/15/2024", "6.0000", "1,000.00", "230.14", "769.86", "0.00", "0.00", "99,230.14"},
        {"02/01/2024", "6.0000", "599.69", "277.30", "322.39", "0.00", "0.00", "98,907.75"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [loan, steps] : c.paths) {
      for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
        const CommandRun run = RunLoan(loan, options);
        ASSERT_EQ(run.exitCode, 0) << options << "\n" << run.out;
        for (size_t payment = 1; payment <= c.rows.size(); ++payment)
          EXPECT_EQ(PrintedRow(run.out, payment), c.rows[payment - 1]) << options;
      }
    }
  }
}

// Two or three payments inserted before the first scheduled one, in every
// order, with a save between the steps or without: the first scheduled
// payment pays what the calculation gave it, the odd days' interest in it,
// and every order gives the same rows.
TEST(InsertedFirstPayment, InsertsBeforeTheFirstPaymentInAnyOrderLeaveItsPayment) {
  const Scratch scratch;
  // 142,500.00 at 6.85 %, monthly, funded 02/10/2025, due 04/01/2025 with 9
  // odd days typed, a worst case every three years: the first period starts
  // on 02/22/2025 and the first payment pays 1,887.58, the later ones
  // 1,643.55.
  const Keys m7 = {{"prin", "14250000"}, {"lnrt", "68500"}, {"fixvar", "1"}, {"lndt", "2025-02-10"},
                   {"term", "120"},      {"pmt1", "2025-04-01"}, {"oddy", "9"}, {"bldu", "1"},
                   {"vrt0", "3"},        {"vrt2", "1"},       {"vrt4", "96000"}, {"vrt5", "12500"},
                   {"vrt6", "1"}};
  // Funded 03/10/2025, the 9 days off its first month those the dates
  // imply: the first payment pays 1,399.52.
  Keys m8 = m7;
  for (auto& [key, value] : m8) {
    if (key == "lndt") value = "2025-03-10";
    if (key == "oddy") value = "-9";
  }
  // 275,000.00 at 4.89 %, Canadian monthly, a worst case every three years,
  // its first payment deleted: 06/07/2025 pays 3,261.34 with 30 odd days.
  const std::string m9 = scratch.E1With(
      "m9.vnx", {{"prin", "27500000"}, {"lnrt", "48900"}, {"fixvar", "1"}, {"lndt", "2025-04-07"}, {"freq", "13"},
                 {"term", "180"}, {"pmt1", "2025-05-07"}, {"bldu", "1"}, {"vrt0", "3"}, {"vrt4", "75000"},
                 {"vrt5", "15000"}, {"vrt6", "1"}});
  using Row = std::vector<std::string>;
  const struct {
    const char* name;
    std::string loan;
    std::string before;                 // the steps before the inserts
    std::vector<std::string> inserts;   // in date order
    Row first;                          // the first scheduled payment they all give
  } cases[] = {
      // 18 days from 02/22/2025, 10, then 12: the first scheduled payment
      // 11 days of the 39.
      {"two, odd days typed", scratch.E1With("m7.vnx", m7), "",
       {"--insert 03/10/2025=300.00", "--insert 03/20/2025=300.00"},
       {"04/01/2025", "6.8500", "1,887.58", "298.59", "1,588.99", "0.00", "0.00", "141,070.57"}},
      {"three, odd days typed", scratch.E1With("m7.vnx", m7), "",
       {"--insert 03/01/2025=300.00", "--insert 03/10/2025=300.00", "--insert 03/20/2025=300.00"},
       {"04/01/2025", "6.8500", "1,887.58", "297.97", "1,589.61", "0.00", "0.00", "140,769.29"}},
      {"two, funded late", scratch.E1With("m8.vnx", m8), "",
       {"--insert 03/15/2025=300.00", "--insert 03/25/2025=300.00"},
       {"04/01/2025", "6.8500", "1,399.52", "162.47", "1,237.05", "0.00", "0.00", "141,069.35"}},
      {"two after the first payment deleted", m9, "--delete 1",
       {"--insert 05/14/2025=2500.00", "--insert 05/19/2025=300.00"},
       {"06/07/2025", "4.8900", "3,261.34", "662.61", "2,598.73", "0.00", "0.00", "271,153.64"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> order = c.inserts;
    std::string expected;
    do {
      std::vector<std::string> steps = order;
      if (!c.before.empty()) steps.insert(steps.begin(), c.before);
      for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
        const CommandRun run = RunLoan(c.loan, options);
        ASSERT_EQ(run.exitCode, 0) << options << "\n" << run.out;
        EXPECT_EQ(PrintedRow(run.out, c.inserts.size() + 1), c.first) << options;
        if (expected.empty()) expected = run.out;
        EXPECT_EQ(run.out, expected) << options;
      }
    } while (std::next_permutation(order.begin(), order.end()));
  }
}

}  // namespace
