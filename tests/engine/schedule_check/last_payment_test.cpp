// The last payment of an edited schedule, and every payment grown back after
// it, pays the payment in force where it stands: on a variable-rate loan,
// whose payment changes at its adjustments, and on a loan whose last payment
// paid it off, an edit that changes no term leaves the rows a build gives,
// and two orders of the same steps leave the same rows. A payment the user
// typed on the last row stays as typed.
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

// 1,702,435.23 at 7.6278 % a year, adjusting by 1.2803 % down to 0.7457 %,
// its payment recalculated to 78,081.98.
const Keys kVariableDown = {{"freq", "11"},   {"prin", "170243523"}, {"lnrt", "76278"}, {"xtnd", "0"},
                            {"pmt1", "2005-03-30"}, {"lndt", "2004-03-30"}, {"fixvar", "1"}, {"ppmt", "539852"},
                            {"clcpmt", "0"}, {"vrt0", "2"},  {"vrt1", "4"},   {"vrt2", "1"},
                            {"vrt3", "9"},   {"vrt4", "7457"}, {"vrt5", "12803"}, {"vrt6", "1"}};
// The loan over four years.
Keys FourYears(Keys keys) {
  keys.emplace_back("term", "48");
  return keys;
}

// 5,000.00 at 3.5 % in five yearly payments, the last paying it off.
const Keys kFiveYearly = {{"prin", "500000"}, {"lnrt", "35000"}, {"lndt", "2022-12-19"},
                          {"freq", "0"},      {"term", "60"},    {"pmt1", "2024-01-01"}, {"oddy", "12"}};
// 100,000.00 at 6 % in five yearly payments, leaving 0.02 owing.
const Keys kFiveYearlyAt6 = {{"lndt", "2027-12-31"}, {"freq", "11"}, {"term", "60"}, {"pmt1", "2028-12-31"}};
// 25,000.00 at 12 % in ten yearly payments, the first three interest-free
// and all ten equal.
const Keys kEqualizedInterestFree = {{"prin", "2500000"}, {"lnrt", "120000"}, {"lndt", "2027-03-27"},
                                     {"freq", "0"},       {"term", "120"},    {"pmt1", "2028-03-30"},
                                     {"oddy", "3"},       {"bldu", "1"},      {"noint", "3"},
                                     {"eqpmt", "1"}};

// Semi-monthly, 114,658.69 at 9.7625 % over ten months, its rate raised to
// 10.30 % for the last payment, which the adjustment recalculates to the
// payoff, 5,982.27, where the rows before it pay 5,980.94.
const Keys kSemiMonthlyRaisedLast = {
    {"prin", "11465869"}, {"lnrt", "97625"}, {"calc", "0"},     {"freq", "5"},     {"term", "10"},
    {"lndt", "2022-06-25"}, {"pmt1", "2022-07-01"}, {"bldu", "0"}, {"smdt", "1"},  {"fixvar", "1"},
    {"vrt0", "0"},        {"vrt1", "10"},    {"vrt2", "0"},     {"vrt3", "7"},     {"vrt4", "103000"},
    {"vrt5", "20000"},    {"vrt6", "1"},     {"oddy", "-9"}};
// Semi-monthly, 155,777.00 at 3.325 % over eighteen months, raised to its
// cap of 3.5 % for the last payment: 4,439.25 where the rows before pay
// 4,438.94.
const Keys kSemiMonthlyCappedLast = {
    {"prin", "15577700"}, {"lnrt", "33250"}, {"calc", "0"},     {"freq", "5"},     {"term", "18"},
    {"lndt", "2020-03-28"}, {"pmt1", "2020-04-01"}, {"bldu", "0"}, {"smdt", "1"},  {"fixvar", "1"},
    {"vrt0", "1"},        {"vrt1", "6"},     {"vrt2", "1"},     {"vrt3", "6"},     {"vrt4", "35000"},
    {"vrt5", "2500"},     {"vrt6", "1"},     {"oddy", "-12"}};

// 72,600.00 at 5.4 % on 365/365, semi-annual over twelve years from
// 09/01/2025, with escrows of 1,273.05 and 25.00.
const Keys kSemiAnnualWithEscrows = {{"prin", "7260000"}, {"lnrt", "54000"}, {"calc", "1"},
                                     {"lndt", "2025-02-11"}, {"freq", "4"}, {"term", "144"},
                                     {"pmt1", "2025-09-01"}, {"insesc", "41275"}, {"taxesc", "86030"},
                                     {"othesc", "2500"}};
// 29,875.00 at 6.1 %, fixed principal payments of 497.92 over five years, a
// worst case 0.35 % more every nine months from 04/20/2025, paid in full
// with the last payment.
const Keys kFixedPrincipalWorstCase = {{"prin", "2987500"}, {"lnrt", "61000"}, {"fixvar", "1"},
                                       {"lndt", "2025-01-20"}, {"term", "60"}, {"pmt1", "2025-06-01"},
                                       {"fixd", "1"}, {"bldu", "1"}, {"vrt1", "3"}, {"vrt3", "9"},
                                       {"vrt5", "3500"}, {"vrt6", "1"}};
// The same loan at a fixed rate, funded a month before its first payment,
// not paid in full with the last payment.
const Keys kFixedPrincipalMonthly = {{"prin", "2987500"}, {"lnrt", "61000"}, {"lndt", "2025-05-01"}, {"term", "60"},
                              {"pmt1", "2025-06-01"}, {"fixd", "1"}};

struct EditedLoan {
  const char* fixture;
  Keys terms;
};

// The rows of `out` are those of `expected`; the first that differs is told.
void ExpectSameRows(const std::string& out, const std::string& expected, const std::string& label) {
  const std::vector<std::string> rows = Split(out, "\r\n");
  const std::vector<std::string> wanted = Split(expected, "\r\n");
  for (size_t row = 0; row < std::min(rows.size(), wanted.size()); ++row)
    if (rows[row] != wanted[row]) {
      ADD_FAILURE() << label << ": payment " << row + 1 << "\n  is " << rows[row] << "\n  not " << wanted[row];
      return;
    }
  EXPECT_EQ(rows.size(), wanted.size()) << label << ": rows";
}

std::string LoanFile(const Scratch& scratch, const EditedLoan& loan, const std::string& name) {
  return loan.terms.empty() ? Fixture(loan.fixture) : scratch.FixtureWith(loan.fixture, name, loan.terms);
}

// Each case: steps that change no term (the row's own rate typed again, or
// set to 0 and typed back), in the session and with a save and an open after
// each, leave every row the loan's own build gives.
TEST(LastPayment, AnEditThatChangesNoTermLeavesTheBuiltRows) {
  const Scratch scratch;
  const struct {
    const char* name;
    EditedLoan loan;
    std::vector<std::string> steps;
  } cases[] = {
      {"a variable rate's own rate for all", {"E1.vnx", kVariableDown}, {"--edit 14:2=0.7457+"}},
      {"a variable rate's last row at 0 and back", {"E1.vnx", kVariableDown}, {"--edit 30:2=0", "--edit 30:2=0.7457"}},
      // Four payments, the third the first at 0.7457 %, recalculated to
      // 994,117.81, which the last pays too.
      {"a new payment before the last", {"E1.vnx", FourYears(kVariableDown)}, {"--edit 4:2=0", "--edit 4:2=0.7457"}},
      {"a worst case's own rate for all", {"E1_worst_case.vnx", {}}, {"--edit 358:2=8.0000+"}},
      {"a worst case's rate at 0 and back", {"E1_worst_case.vnx", {}}, {"--edit 4:2=0", "--edit 4:2=6.0000"}},
      {"a payoff set at 0 %", {"E1.vnx", kFiveYearly}, {"--edit 4:2=0", "--edit 4:2=3.5000"}},
      {"a payoff set at 0 % for all", {"E1.vnx", kFiveYearly}, {"--edit 4:2=0+", "--edit 4:2=3.5000+"}},
      {"the last row at 0 % and back", {"E1.vnx", kFiveYearly}, {"--edit 5:2=0", "--edit 5:2=3.5"}},
      {"a last row leaving cents owing", {"E1.vnx", kFiveYearlyAt6}, {"--edit 4:2=0", "--edit 4:2=6.0000"}},
      // Paid in full with the last payment: 600.00 where 599.55 leaves 0.45,
      // and a balloon after twelve interest-only payments.
      {"the last row paid in full", {"E1_full_pay_last.vnx", {}}, {"--edit 360:2=0", "--edit 360:2=6.0000"}},
      {"a balloon", {"E16_twelve_interest_only.vnx", {}}, {"--edit 24:2=0", "--edit 24:2=7.0000"}},
      // The last payment the first of a new rate, recalculated to the payoff.
      {"a semi-monthly rate raised for the last row", {"E1.vnx", kSemiMonthlyRaisedLast},
       {"--edit 6:2=0", "--edit 6:2=9.7625"}},
      {"the same rate's last row itself", {"E1.vnx", kSemiMonthlyRaisedLast},
       {"--edit 20:2=0", "--edit 20:2=10.3"}},
      {"a semi-monthly rate capped for the last row", {"E1.vnx", kSemiMonthlyCappedLast},
       {"--edit 6:2=0", "--edit 6:2=3.325"}},
  };
  int made = 0;
  for (const auto& c : cases) {
    const std::string loan = LoanFile(scratch, c.loan, "loan" + std::to_string(++made) + ".vnx");
    const CommandRun built = RunLoan(loan, "");
    ASSERT_EQ(built.exitCode, 0) << c.name << "\n" << built.out;
    for (const std::string& options : {Joined(c.steps), SavedBetween(c.steps)}) {
      const CommandRun edited = RunLoan(loan, options);
      ASSERT_EQ(edited.exitCode, 0) << c.name << "\n" << edited.out;
      ExpectSameRows(edited.out, built.out, std::string(c.name) + ": " + options);
    }
  }
}

// The same six steps in two orders on the equalized loan, in the session and
// with a save and an open after each: both pay it off on 03/30/2036 with
// 3,231.89, the last row paying the 3,333.94 the rows before it pay rather
// than the form's 2,485.55.
TEST(LastPayment, TwoOrdersOfTheSameStepsLeaveTheSameRows) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("equalized.vnx", kEqualizedInterestFree);
  const std::vector<std::string> first = {"--edit 8:2=0",        "--edit 8:2=12.0000",
                                          "--insert 11/28/2030=500.00", "--edit 8:2=4.25",
                                          "--insert 08/29/2027=500.00", "--edit 2:1=06/20/2028"};
  const std::vector<std::string> second = {"--edit 1:1=06/20/2028",       "--insert 08/29/2027=500.00",
                                           "--edit 8:2=4.25",             "--insert 11/28/2030=500.00",
                                           "--edit 10:2=0",               "--edit 10:2=12.0000"};
  const CommandRun one = RunLoan(loan, Joined(first));
  ASSERT_EQ(one.exitCode, 0) << one.out;
  const size_t rows = PrintedRows(one.out);
  EXPECT_EQ(PrintedRow(one.out, rows),
            (std::vector<std::string>{"03/30/2036", "12.0000", "3,231.89", "346.27", "2,885.62", "0.00", "0.00",
                                      "0.00"}));
  for (const std::string& options : {Joined(second), SavedBetween(first), SavedBetween(second)}) {
    const CommandRun other = RunLoan(loan, options);
    ASSERT_EQ(other.exitCode, 0) << other.out;
    ExpectSameRows(other.out, one.out, options);
  }
}

// A payment the user typed is the user's: typed on the last row it stays as
// typed; typed for payment 4 alone, the last row pays the loan's payment, and
// typed for the later payments too, the last row pays it. Later edits that
// change nothing, an edit of the typed row's rate among them, which its
// status then shows instead, leave every row as it was, the last row paying
// the loan off or not on the way.
TEST(LastPayment, APaymentTheUserTypedStaysAsTyped) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("five yearly.vnx", kFiveYearly);
  const struct {
    const char* typed;
    const char* lastPayment;
  } cases[] = {
      {"--edit 5:3=500.00", "500.00"},
      {"--edit 4:3=500.00", "1,107.41"},
      {"--edit 4:3=500.00+", "500.00"},
      // 111.16 left owing; paid off while payment 2 is at 0 %.
      {"--edit 4:3=1000.00 --edit 4:2=0 --edit 4:2=3.5", "1,107.41"},
  };
  for (const auto& c : cases) {
    const CommandRun typed = RunLoan(loan, c.typed);
    ASSERT_EQ(typed.exitCode, 0) << typed.out;
    ASSERT_EQ(PrintedRows(typed.out), 5u) << c.typed;
    EXPECT_EQ(PrintedRow(typed.out, 5)[2], c.lastPayment) << c.typed;
    for (const char* later : {"--edit 2:2=3.5", "--edit 2:2=0 --edit 2:2=3.5", "--edit 4:2=0 --edit 4:2=3.5",
                              "--edit 5:2=0 --edit 5:2=3.5", "--save-reopen --edit 2:2=0+ --edit 2:2=3.5+"}) {
      const CommandRun edited = RunLoan(loan, std::string(c.typed) + " " + later);
      ASSERT_EQ(edited.exitCode, 0) << edited.out;
      ExpectSameRows(edited.out, typed.out, std::string(c.typed) + " " + later);
    }
  }
}

// A payment typed for payment 22 and every later one: a rate set to 0 for
// payment 7 pays the loan off with payment 23, capped at the 6,286.09 owed;
// typed back, payment 23 pays the typed 6,537.77 again (the capped payoff
// paid more than the 5,448.14 before the typed one, so the typed one was in
// force there) and the last payment, 03/01/2037, grows back as it was.
TEST(LastPayment, APaymentTypedForTheLaterPaymentsOutlastsAChangeUndone) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("semi-annual.vnx", kSemiAnnualWithEscrows);
  const CommandRun typed = RunLoan(loan, "--edit 22:3=6537.77+");
  ASSERT_EQ(typed.exitCode, 0) << typed.out;
  ASSERT_EQ(PrintedRows(typed.out), 24u);
  EXPECT_EQ(PrintedRow(typed.out, 23)[2], "6,537.77");
  EXPECT_EQ(PrintedRow(typed.out, 24), (std::vector<std::string>{"03/01/2037", "5.4000", "3,556.35", "58.90",
                                                                  "2,199.40", "1,273.05", "25.00", "0.00"}));
  const std::vector<std::string> steps = {"--edit 22:3=6537.77+", "--edit 7:2=0", "--edit 7:2=5.4000"};
  for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
    const CommandRun undone = RunLoan(loan, options);
    ASSERT_EQ(undone.exitCode, 0) << undone.out;
    ExpectSameRows(undone.out, typed.out, options);
  }
}

// A fixed-principal loan repays, where a row grows back or a last row the
// program capped at the balance is recalculated, the principal the regular
// payments before it repay: after the worst case's last adjustment set
// 497.91, payment 54 repays 497.91, not the form's 497.92, grown back in
// place of a deleted capped last payment, or capped itself and left owing
// more once the payment before it is deleted. At a fixed rate a capped last
// payment left owing more repays the whole principal again, and a principal
// the user typed for the last payment stays the user's when an earlier row
// is recalculated.
TEST(LastPayment, AFixedPrincipalGrownBackRepaysThePrincipalInForce) {
  using Row = std::vector<std::string>;
  const Scratch scratch;
  const std::string worstCase = scratch.E1With("fixed principal worst case.vnx", kFixedPrincipalWorstCase);
  const std::string steps = "--edit 1:1=05/06/2025 --save-reopen --insert 04/14/2025=2500.00 --edit 4:2=9 "
                            "--insert 04/29/2025=1000.00 ";
  const struct {
    const char* deleted;
    Row before, grown, last;
  } deletes[] = {
      {"--delete 53",
       {"09/01/2029", "8.2000", "518.13", "20.22", "497.91", "0.00", "0.00", "981.24"},
       {"10/01/2029", "8.2000", "504.62", "6.71", "497.91", "0.00", "0.00", "483.33"},
       {"11/01/2029", "8.5500", "486.77", "3.44", "483.33", "0.00", "0.00", "0.00"}},
      {"--delete 54",
       {"08/01/2029", "8.2000", "508.02", "10.11", "497.91", "0.00", "0.00", "981.24"},
       {"10/01/2029", "8.2000", "511.32", "13.41", "497.91", "0.00", "0.00", "483.33"},
       {"11/01/2029", "8.5500", "486.77", "3.44", "483.33", "0.00", "0.00", "0.00"}},
  };
  for (const auto& d : deletes) {
    const CommandRun deleted = RunLoan(worstCase, steps + d.deleted);
    ASSERT_EQ(deleted.exitCode, 0) << deleted.out;
    ASSERT_EQ(PrintedRows(deleted.out), 55u) << d.deleted;
    EXPECT_EQ(PrintedRow(deleted.out, 53), d.before) << d.deleted;
    EXPECT_EQ(PrintedRow(deleted.out, 54), d.grown) << d.deleted;
    EXPECT_EQ(PrintedRow(deleted.out, 55), d.last) << d.deleted;
    const CommandRun edited = RunLoan(worstCase, steps + d.deleted + " --save-reopen --edit 10:2=0 --edit 10:2=6.45");
    ASSERT_EQ(edited.exitCode, 0) << edited.out;
    ExpectSameRows(edited.out, deleted.out, std::string(d.deleted) + " and an edit undone");
  }

  const std::string fixed = scratch.E1With("fixed principal.vnx", kFixedPrincipalMonthly);
  const CommandRun deleted = RunLoan(fixed, "--delete 59");
  ASSERT_EQ(deleted.exitCode, 0) << deleted.out;
  ASSERT_EQ(PrintedRows(deleted.out), 60u);
  EXPECT_EQ(PrintedRow(deleted.out, 59), (Row{"05/01/2030", "6.1000", "508.04", "10.12", "497.92", "0.00", "0.00",
                                               "497.72"}));
  EXPECT_EQ(PrintedRow(deleted.out, 60), (Row{"06/01/2030", "6.1000", "500.25", "2.53", "497.72", "0.00", "0.00",
                                               "0.00"}));
  const CommandRun typed = RunLoan(fixed, "--edit 60:5=400");
  ASSERT_EQ(typed.exitCode, 0) << typed.out;
  EXPECT_EQ(PrintedRow(typed.out, 60), (Row{"05/01/2030", "6.1000", "402.53", "2.53", "400.00", "0.00", "0.00",
                                             "97.72"}));
  for (const char* later : {"--edit 10:2=7 --edit 10:2=6.1", "--save-reopen --edit 59:2=0 --edit 59:2=6.1"}) {
    const CommandRun edited = RunLoan(fixed, std::string("--edit 60:5=400 ") + later);
    ASSERT_EQ(edited.exitCode, 0) << edited.out;
    ExpectSameRows(edited.out, typed.out, later);
  }
}

}  // namespace
