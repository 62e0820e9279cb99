// The first scheduled payment deleted: the next one becomes the first, with
// the first payment date and odd days the form then shows, and its rows are
// those a calculation of those terms gives, whatever steps come before or
// after the delete and with a save between any two.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// A loan's payment 1 deleted, after `before`, and the keys that make the loan
// calculated with the first payment and odd days the delete leaves on the
// form, paying the loan's payment.
struct DeleteCase {
  const char* name;
  const char* fixture;
  Keys terms;
  std::string before;  // steps before the delete
  Keys calculated;
};

const DeleteCase kDeleteCases[] = {
    {"monthly", "E1.vnx", {}, "", {{"pmt1", "2024-03-01"}, {"oddy", "30"}}},
    {"two payments, the second the last", "E1.vnx", {{"term", "2"}}, "",
     {{"pmt1", "2024-03-01"}, {"oddy", "30"}}},
    // 210,000.00 at 9.25 % over 20 years, with 35.00 of escrows.
    {"escrows", "E1_escrows.vnx", {{"prin", "21000000"}, {"lnrt", "92500"}, {"term", "240"}}, "",
     {{"pmt1", "2024-03-01"}, {"oddy", "30"}}},
    {"semi-monthly, -1 odd day", "E1.vnx",
     {{"prin", "8765432"}, {"lndt", "2027-10-21"}, {"freq", "6"}, {"term", "24"}, {"smdt", "2"},
      {"pmt1", "2027-11-05"}, {"oddy", "-1"}},
     "", {{"pmt1", "2027-11-20"}, {"oddy", "14"}}},
    // Moved 19 days on to 18 odd days and saved; 30 odd days to 02/28.
    {"due the 29th, first payment moved", "E1.vnx", {{"lndt", "2025-12-29"}, {"pmt1", "2026-01-29"}},
     "--edit 1:1=02/17/2026 --save-reopen", {{"pmt1", "2026-02-28"}, {"oddy", "30"}}},
    {"semi-annual, funded after the first period's start", "E1.vnx",
     {{"lnrt", "71250"}, {"lndt", "2024-10-14"}, {"freq", "4"}, {"term", "120"}, {"pmt1", "2025-02-15"},
      {"oddy", "-59"}},
     "", {{"pmt1", "2025-08-15"}, {"oddy", "121"}}},
    // 60 days from the funding date, more than the payment pays.
    {"365/365", "E3.vnx", {}, "", {{"pmt1", "2024-03-01"}}},
    // 10 odd days of the user's own on top of the month the dates add.
    {"Canadian monthly, odd days", "E7_odd_days.vnx", {}, "", {{"pmt1", "2024-03-01"}, {"oddy", "40"}}},
};

// The loan's periodic payment without escrows, as a key's value.
std::string PaymentKey(const std::string& plain) {
  const std::vector<std::string> first = PrintedRow(plain, 2);
  return std::to_string(ShownCents(first[2]) - ShownCents(first[5]) - ShownCents(first[6]));
}

TEST(DeletedFirstPayment, LeavesTheRowsACalculationOfTheTermsOnTheFormGives) {
  const Scratch scratch;
  for (const DeleteCase& c : kDeleteCases) {
    SCOPED_TRACE(c.name);
    const std::string loan = scratch.FixtureWith(c.fixture, "loan.vnx", c.terms);
    const CommandRun plain = RunLoan(loan, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    Keys keys = c.terms;
    keys.insert(keys.end(), c.calculated.begin(), c.calculated.end());
    keys.push_back({"clcpmt", "0"});
    keys.push_back({"ppmt", PaymentKey(plain.out)});
    const CommandRun built = RunLoan(scratch.FixtureWith(c.fixture, "calculated.vnx", keys), "");
    ASSERT_EQ(built.exitCode, 0) << built.out;
    const std::string rate = PrintedRow(plain.out, 2)[1];
    // Every row to the last: the delete runs the schedule to its term, as the
    // calculation does.
    for (const std::string& after : {std::string("--delete 1"), "--delete 1 --save-reopen --edit 1:2=" + rate + "+",
                                     "--delete 1 --edit 1:2=0+ --edit 1:2=" + rate + "+"}) {
      const CommandRun run = RunLoan(loan, c.before + " " + after);
      ASSERT_EQ(run.exitCode, 0) << after << ": " << run.out;
      ASSERT_EQ(PrintedRows(run.out), PrintedRows(built.out)) << after;
      // The rows keep the dates they had; a calculation due on another day
      // counts the same 30-day months.
      EXPECT_EQ(PrintedRow(run.out, 1)[0], PrintedRow(built.out, 1)[0]) << after;
      for (size_t payment = 1; payment <= PrintedRows(built.out); ++payment) {
        std::vector<std::string> shown = PrintedRow(run.out, payment);
        std::vector<std::string> expected = PrintedRow(built.out, payment);
        shown.erase(shown.begin());
        expected.erase(expected.begin());
        EXPECT_EQ(shown, expected) << after << ", payment " << payment;
      }
    }
  }
}

// A variable-rate loan's first payment deleted: its rows are those a
// calculation with the next payment as the first gives, every rate dated from
// it, every payment a projected worst case recalculates at an adjustment
// worked out again on the balance the delete left, and the schedule run to
// its term. A row's rate typed again, or set to 0 and typed back, in the
// session or after a save, changes none of them.
TEST(DeletedFirstPayment, AVariableRateLeavesTheRowsACalculationOfTheTermsLeftGives) {
  const Scratch scratch;
  const struct {
    const char* name;
    Keys terms, left;  // the loan's, and the first payment and odd days the delete leaves
  } cases[] = {
      // 5,000.00 at 18 % on 365/360, 12 payments, 2 % more every 6 months:
      // the payment recalculated at 20 % on 12/01/2023 is 470.39, and the
      // payment grown back on 06/01/2024 starts 22 %, paying the 462.24 left.
      {"K5, monthly, the last payment full",
       {{"prin", "500000"}, {"lnrt", "180000"}, {"calc", "2"}, {"fixvar", "1"}, {"lndt", "2023-05-12"},
        {"term", "12"}, {"pmt1", "2023-06-01"}, {"bldu", "1"}, {"xtnd", "0"}, {"vrt1", "6"}, {"vrt3", "6"},
        {"vrt5", "20000"}, {"vrt6", "1"}},
       {{"pmt1", "2023-07-01"}}},
      // No cap: the rate reaches 124.5 %, and only payments worked out again
      // at each adjustment keep the amounts within what the program holds.
      {"K6, worst case without a cap",
       {{"prin", "12345678"}, {"lnrt", "125000"}, {"fixvar", "1"}, {"lndt", "2025-11-09"}, {"pmt1", "2025-11-29"},
        {"oddy", "-1"}, {"xtnd", "0"}, {"vrt0", "2"}, {"vrt3", "6"}, {"vrt5", "20000"}, {"vrt6", "1"}},
       {{"pmt1", "2025-12-29"}, {"oddy", "29"}}},
      // Yearly on 365/365, adjusted every 6 months from 08/31/2025: each
      // payment passes one adjustment, so the first, 912 days from the
      // funding date, is charged at 4.5 %, 11,243.84, and every later rate
      // is one step lower than before the delete.
      {"K7, yearly, adjusted more often than paid",
       {{"lnrt", "45000"}, {"calc", "1"}, {"fixvar", "1"}, {"lndt", "2023-08-03"}, {"freq", "0"}, {"term", "240"},
        {"pmt1", "2025-01-31"}, {"bldu", "1"}, {"xtnd", "0"}, {"vrt0", "2"}, {"vrt3", "6"}, {"vrt4", "150000"},
        {"vrt5", "20000"}, {"vrt6", "1"}},
       {{"pmt1", "2026-01-31"}}},
      {"K7, the rates not projected",
       {{"lnrt", "45000"}, {"calc", "1"}, {"fixvar", "1"}, {"lndt", "2023-08-03"}, {"freq", "0"}, {"term", "240"},
        {"pmt1", "2025-01-31"}, {"bldu", "1"}, {"xtnd", "0"}, {"vrt0", "2"}, {"vrt3", "6"}, {"vrt4", "150000"},
        {"vrt5", "20000"}},
       {{"pmt1", "2026-01-31"}}},
      // 272,740.76 at 2.6625 %, yearly, with escrows; the worst case is the
      // 2.4875 % cap, from the second payment on.
      {"a cap below the loan's rate",
       {{"prin", "27274076"}, {"lnrt", "26625"}, {"calc", "2"}, {"freq", "0"}, {"term", "108"},
        {"lndt", "2022-06-11"}, {"pmt1", "2023-05-28"}, {"bldu", "1"}, {"fixvar", "1"}, {"vrt0", "1"},
        {"vrt1", "5"}, {"vrt2", "0"}, {"vrt3", "10"}, {"vrt4", "24875"}, {"vrt5", "7500"}, {"vrt6", "1"},
        {"insesc", "2500"}, {"taxesc", "2000"}, {"othesc", "1500"}, {"oddy", "0"}},
       {{"pmt1", "2024-05-28"}}},
      // 487,391.74 at 12.625 %, funded 10 days after the first period's
      // start: the new first payment pays 350 odd days.
      {"negative odd days",
       {{"prin", "48739174"}, {"lnrt", "126250"}, {"calc", "0"}, {"freq", "0"}, {"term", "168"},
        {"lndt", "2024-08-25"}, {"pmt1", "2025-08-15"}, {"bldu", "0"}, {"fixvar", "1"}, {"vrt0", "0"},
        {"vrt1", "1"}, {"vrt2", "0"}, {"vrt3", "7"}, {"vrt4", "128375"}, {"vrt5", "7500"}, {"vrt6", "1"},
        {"insesc", "2500"}, {"taxesc", "16000"}, {"othesc", "750"}, {"oddy", "-10"}},
       {{"pmt1", "2026-08-15"}, {"oddy", "350"}}},
      // 80,000.00 at 8.75 % on 365/365, quarterly for three years, 1 % more
      // every six months from 02/28/2028: the third step reaches the 11.75 %
      // cap exactly, and the next adjustment keeps the payment it set.
      {"a cap the steps reach exactly",
       {{"prin", "8000000"}, {"lnrt", "87500"}, {"calc", "1"}, {"fixvar", "1"}, {"lndt", "2027-11-21"},
        {"freq", "3"}, {"term", "36"}, {"pmt1", "2028-02-29"}, {"xtnd", "0"}, {"vrt1", "3"}, {"vrt3", "6"},
        {"vrt4", "117500"}, {"vrt5", "10000"}, {"vrt6", "1"}},
       {{"pmt1", "2028-05-29"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string loan = scratch.E1With("variable.vnx", c.terms);
    Keys left = c.terms;
    left.insert(left.end(), c.left.begin(), c.left.end());
    const CommandRun built = RunLoan(scratch.E1With("left.vnx", left), "");
    ASSERT_EQ(built.exitCode, 0) << built.out;
    const std::string second = "--edit 2:2=" + PrintedRow(built.out, 2)[1];
    const std::string third = PrintedRow(built.out, 3)[1];
    const std::vector<std::vector<std::string>> runs = {
        {"--delete 1"}, {"--delete 1", second}, {"--delete 1", "--edit 3:2=0", "--edit 3:2=" + third}};
    for (const std::vector<std::string>& steps : runs)
      for (const std::string& options : {Joined(steps), SavedBetween(steps)})
        EXPECT_EQ(RunLoan(loan, options).out, built.out) << options;
  }
}

}  // namespace

// Payments inserted before the first scheduled one, which is then deleted, and
// more steps around it: the same rows in either order, to the last, with a
// save after every step or without. L1 (semi-annual, funded 10/14/2024, 59
// days after its first period's regular start): 5,000.00 paid on 12/04/2024
// is charged its 50 days from the funding date, and the payment due
// 08/15/2025, the first once 02/15/2025 is deleted, its 251 days from the
// insert on the balance it left; it pays the 121 odd days the form then gives
// on top of its payment.
TEST(DeletedFirstPayment, BehindInsertedPaymentsGivesTheSameRowsInEitherOrder) {
  const Scratch scratch;
  const std::string semiAnnual = scratch.E1With(
      "semi_annual.vnx", {{"lnrt", "71250"}, {"lndt", "2024-10-14"}, {"freq", "4"}, {"term", "120"},
                          {"pmt1", "2025-02-15"}, {"oddy", "-59"}});
  const std::string twoPayments = scratch.E1With("two_payments.vnx", {{"term", "2"}});
  using Row = std::vector<std::string>;
  const struct {
    const char* name;
    std::string loan;
    std::vector<std::string> steps, otherOrder;
    std::vector<Row> rows;  // the first rows, when checked
  } cases[] = {
      {"L1",
       semiAnnual,
       {"--insert 12/04/2024=5000.00", "--delete 2"},
       {"--delete 1", "--insert 12/04/2024=5000.00"},
       {{"12/04/2024", "7.1250", "5,000.00", "989.58", "4,010.42", "0.00", "0.00", "95,989.58"},
        {"08/15/2025", "7.1250", "9,470.75", "4,768.48", "4,702.27", "0.00", "0.00", "91,287.31"}}},
      {"L1, another payment inserted",
       semiAnnual,
       {"--insert 12/04/2024=5000.00", "--delete 2", "--insert 11/20/2024=300.00"},
       {"--delete 1", "--insert 11/20/2024=300.00", "--insert 12/04/2024=5000.00"},
       {}},
      {"L1, the new first payment moved",
       semiAnnual,
       {"--insert 12/04/2024=5000.00", "--delete 2", "--edit 2:1=09/10/2025"},
       {"--delete 1", "--edit 1:1=09/10/2025", "--insert 12/04/2024=5000.00"},
       {}},
      // The last payment, behind the inserted one, is the first: due
      // 03/01/2024 with 30 odd days, it pays their 500.00 on top of its
      // 50,375.31. The insert is charged the 44 days to 02/15/2024 on the
      // amount funded, and it the other 16 on the balance the insert left;
      // the term's second payment follows it.
      {"two payments, the last behind an inserted one",
       twoPayments,
       {"--insert 02/15/2024=5000.00", "--delete 1"},
       {"--delete 1", "--insert 02/15/2024=5000.00"},
       {{"02/15/2024", "6.0000", "5,000.00", "733.33", "4,266.67", "0.00", "0.00", "95,733.33"},
        {"03/01/2024", "6.0000", "50,875.31", "255.29", "50,620.02", "0.00", "0.00", "45,113.31"},
        {"04/01/2024", "6.0000", "45,338.88", "225.57", "45,113.31", "0.00", "0.00", "0.00"}}},
      {"L1, the inserted payment deleted too",
       semiAnnual,
       {"--insert 12/04/2024=5000.00", "--delete 2", "--delete 1"},
       {"--delete 1"},
       {}},
      {"monthly, two payments inserted",
       Fixture("E1.vnx"),
       {"--insert 01/15/2024=500.00", "--delete 2", "--insert 01/20/2024=300.00"},
       {"--delete 1", "--insert 01/20/2024=300.00", "--insert 01/15/2024=500.00"},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = RunLoan(c.loan, Joined(c.steps));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    for (size_t payment = 1; payment <= c.rows.size(); ++payment)
      EXPECT_EQ(PrintedRow(run.out, payment), c.rows[payment - 1]) << "payment " << payment;
    for (size_t payment = 1; payment <= PrintedRows(run.out); ++payment)
      EXPECT_FALSE(PrintedRow(run.out, payment)[3].starts_with("-")) << "payment " << payment;
    EXPECT_EQ(RunLoan(c.loan, SavedBetween(c.steps)).out, run.out) << "with the saves";
    for (const std::string& options : {Joined(c.otherOrder), SavedBetween(c.otherOrder)})
      EXPECT_EQ(RunLoan(c.loan, options).out, run.out) << options;
  }
}
