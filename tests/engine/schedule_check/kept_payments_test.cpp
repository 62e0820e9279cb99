// What the borrower paid stays what it was: an amount received for an
// interest-only payment, and the interest paid with a payment inserted that
// left the rest of its interest unpaid, whatever later edits of that row or
// of an earlier one, deletes of other rows, and saving and opening the loan
// again do to the schedule around them.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

// The day after a date shown as mm/dd/yyyy.
std::string DayAfter(const std::string& date) {
  int month = std::stoi(date.substr(0, 2)), day = std::stoi(date.substr(3, 2)), year = std::stoi(date.substr(6));
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int days[] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (++day > days[month - 1]) {
    day = 1;
    if (++month > 12) month = 1, ++year;
  }
  const auto twoDigits = [](int n) { return std::string(n < 10 ? "0" : "") + std::to_string(n); };
  return twoDigits(month) + "/" + twoDigits(day) + "/" + std::to_string(year);
}

// The issue's own loan: twelve interest-only payments of 291.67 on 50,000.00
// at 7 %, the third received as 400.00 (to the principal) or 100.00 (the
// difference carried forward).
TEST(KeptPayments, AnAmountReceivedSurvivesAnEditOfItsOwnRate) {
  using Row = std::vector<std::string>;
  const std::string loan = Fixture("E16_twelve_interest_only.vnx");
  const struct {
    std::vector<std::string> steps;
    size_t payment;
    Row row;
  } cases[] = {
      {{"--edit 3:3=400", "--edit 1:2=7.25"},
       3,
       {"04/01/2024", "7.0000", "400.00", "291.67", "108.33", "0.00", "0.00", "49,891.67"}},
      // At 7.5 % 312.50 of the 400.00 is interest, whether the row is
      // recomputed alone or from the first payment.
      {{"--edit 3:3=400", "--edit 3:2=7.5"},
       3,
       {"04/01/2024", "7.5000", "400.00", "312.50", "87.50", "0.00", "0.00", "49,912.50"}},
      {{"--edit 3:3=400", "--edit 3:2=7.5", "--edit 1:2=7.25"},
       3,
       {"04/01/2024", "7.5000", "400.00", "312.50", "87.50", "0.00", "0.00", "49,912.50"}},
      // Carried forward, 400.00 is all interest paid, and the 108.33 beyond
      // the 291.67 due is deducted from the next payment's interest.
      {{"--edit 3:3=400~", "--edit 1:2=7.25"},
       3,
       {"04/01/2024", "7.0000", "400.00", "400.00", "0.00", "0.00", "0.00", "50,000.00"}},
      {{"--edit 3:3=400~", "--edit 1:2=7.25"},
       4,
       {"05/01/2024", "7.0000", "183.34", "183.34", "0.00", "0.00", "0.00", "50,000.00"}},
      {{"--edit 3:3=100~", "--edit 3:2=7.5", "--edit 1:2=7.25"},
       3,
       {"04/01/2024", "7.5000", "100.00", "100.00", "0.00", "0.00", "0.00", "50,000.00"}},
      // 291.67 of its own and the 212.50 left unpaid at 7.5 %.
      {{"--edit 3:3=100~", "--edit 3:2=7.5", "--edit 1:2=7.25"},
       4,
       {"05/01/2024", "7.0000", "504.17", "504.17", "0.00", "0.00", "0.00", "50,000.00"}},
      {{"--edit 3:3=100~", "--edit 3:2=0", "--edit 3:2=7.5"},
       4,
       {"05/01/2024", "7.0000", "504.17", "504.17", "0.00", "0.00", "0.00", "50,000.00"}},
      // Payment 1 deleted: the receipt moves up with its row.
      {{"--edit 3:3=100~", "--edit 3:2=7.5", "--delete 1"},
       3,
       {"05/01/2024", "7.0000", "504.17", "504.17", "0.00", "0.00", "0.00", "50,000.00"}},
  };
  for (const auto& c : cases) {
    for (const bool saved : {false, true}) {
      const std::string options = saved ? SavedBetween(c.steps) : Joined(c.steps);
      SCOPED_TRACE(options);
      const CommandRun run = RunLoan(loan, options);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      EXPECT_EQ(PrintedRow(run.out, c.payment), c.row);
    }
  }
}

// On every kind of loan, for an amount received to the principal, one short
// of the interest and one beyond it carried forward: the payment stays the
// amount received however the row and the rows before it change, and the
// order of the steps, or a save and an open between them, changes nothing.
TEST(KeptPayments, AnAmountReceivedStaysOnEveryKindOfLoan) {
  const Scratch scratch;
  for (const LoanKind& kind : kLoanKinds) {
    const std::string loan = KindLoan(scratch, kind, "received.vnx", {{"intonly", "4"}});
    const CommandRun plain = RunLoan(loan, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    const std::vector<std::string> third = PrintedRow(plain.out, 3);
    const long long interest = ShownCents(third[2]);
    ASSERT_EQ(interest, ShownCents(third[3])) << kind.name << ": payment 3 pays interest only";
    const std::string rate = third[1];
    const struct {
      long long cents;
      const char* carry;
    } amounts[] = {{interest + 5000, ""}, {interest / 2, "~"}, {interest + interest / 4, "~"}};
    for (const auto& amount : amounts) {
      const std::string received = TypedCents(amount.cents) + amount.carry;
      const std::string receipt = "--edit 3:3=" + received;
      const std::string shown = ShownAmount(amount.cents);
      SCOPED_TRACE(std::string(kind.name) + ", received " + received);

      const std::vector<std::string> ownRateFirst = {"--edit 3:2=6.5", receipt, "--edit 1:2=6.25"};
      const std::vector<std::string> receiptFirst = {receipt, "--edit 3:2=6.5", "--edit 1:2=6.25"};
      const CommandRun expected = RunLoan(loan, Joined(ownRateFirst));
      ASSERT_EQ(expected.exitCode, 0) << expected.out;
      EXPECT_EQ(PrintedRow(expected.out, 3)[2], shown);
      for (const std::string& options : {Joined(receiptFirst), SavedBetween(receiptFirst)}) {
        const CommandRun run = RunLoan(loan, options);
        EXPECT_EQ(run.out, expected.out) << options;
      }

      // A rate typed and then the one the row had, on it alone, on it and
      // every later row, or on the first row: the schedule of the receipt
      // alone. At 0 % an amount carried forward is all overage, which the
      // next payment, at 0 % too or of less interest, may not be able to take:
      // that edit is refused and the schedule stays as it was.
      const CommandRun once = RunLoan(loan, receipt);
      ASSERT_EQ(once.exitCode, 0) << once.out;
      for (const char* detour : {"0", "5.5"}) {
        for (const auto& [row, scope] : {std::pair{"3", ""}, std::pair{"3", "+"}, std::pair{"1", ""}}) {
          const std::string edit = std::string("--edit ") + row + ":2=";
          const std::vector<std::string> steps = {receipt, edit + detour + scope, edit + rate + scope};
          const CommandRun run = RunLoan(loan, SavedBetween(steps));
          if (std::string(detour) == "0" && run.out.starts_with("Unable to deduct overage...")) continue;
          EXPECT_EQ(run.out, once.out) << SavedBetween(steps);
        }
      }

      // Payment 1 deleted after the receipt or before it: the rows around
      // the receipt are the same. (A delete does not extend the schedule
      // again, the receipt after it does: the ends may differ.)
      const CommandRun deletedAfter = RunLoan(loan, receipt + " --delete 1");
      const CommandRun deletedBefore = RunLoan(loan, "--delete 1 --edit 2:3=" + received);
      ASSERT_EQ(deletedBefore.exitCode, 0) << deletedBefore.out;
      for (size_t payment = 1; payment <= 4; ++payment)
        EXPECT_EQ(PrintedRow(deletedAfter.out, payment), PrintedRow(deletedBefore.out, payment)) << payment;
      EXPECT_EQ(PrintedRow(deletedAfter.out, 2)[2], shown);

      // A new date, which re-accrues the interest-only payment, and then a
      // recalculation from the first payment: what it received stays.
      const CommandRun moved = RunLoan(loan, receipt + " --edit 3:1=" + DayAfter(third[0]) + " --edit 1:2=6.25");
      ASSERT_EQ(moved.exitCode, 0) << moved.out;
      EXPECT_EQ(PrintedRow(moved.out, 3)[2], shown);
    }
  }
}

// A payment inserted paying none of its interest, or a part of it: it goes
// on paying that, and a rate set to 0 and typed back, on that payment alone
// or on every later one from an earlier payment, gives what the rate typed
// once gives. A save and an open between the steps, or the order of an
// insert and an earlier payment's new rate, change nothing.
TEST(KeptPayments, AnInsertedPaymentKeepsTheInterestItPaid) {
  const Scratch scratch;
  for (const LoanKind& kind : kLoanKinds) {
    const std::string loan = KindLoan(scratch, kind, "inserted.vnx", {});
    for (const char* paid : {"0", "0.01"}) {
      const std::string insert = "--insert " + kind.insertDate + "=" + kind.insertAmount + "/" + paid;
      SCOPED_TRACE(std::string(kind.name) + ", " + insert);
      const std::string paidShown = std::string(paid) == "0" ? "0.00" : "0.01";

      const CommandRun once = RunLoan(loan, insert + " --edit 2:2=6.5");
      ASSERT_EQ(once.exitCode, 0) << once.out;
      ASSERT_EQ(PrintedRow(once.out, 2)[0], kind.insertDate);
      EXPECT_EQ(PrintedRow(once.out, 2)[3], paidShown);
      const std::vector<std::string> back = {insert, "--edit 2:2=0", "--edit 2:2=6.5"};
      for (const std::string& options : {Joined(back), SavedBetween(back)}) {
        const CommandRun run = RunLoan(loan, options);
        EXPECT_EQ(run.out, once.out) << options;
      }

      const CommandRun forAll = RunLoan(loan, insert + " --edit 1:2=6.5+");
      ASSERT_EQ(forAll.exitCode, 0) << forAll.out;
      EXPECT_EQ(PrintedRow(forAll.out, 2)[3], paidShown);
      const std::vector<std::string> backForAll = {insert, "--edit 1:2=0+", "--edit 1:2=6.5+"};
      for (const std::string& options :
           {Joined(backForAll), SavedBetween(backForAll), "--edit 1:2=6.5+ " + insert}) {
        const CommandRun run = RunLoan(loan, options);
        EXPECT_EQ(run.out, forAll.out) << options;
      }
    }
  }
}

// The loan: 10,000.00 at 12 % over 24 monthly payments with 25.00
// insurance, and 100.00 inserted on 03/16/2024 paying no interest, which
// carries the 46.27 due with it to the next payment.
TEST(KeptPayments, AnInsertedPaymentThatPaidNoInterestAfterItsRateWentToZeroAndBack) {
  using Row = std::vector<std::string>;
  const std::string loan = Fixture("E17_insert_unpaid_interest.vnx");
  const std::string insert = "--insert 03/16/2024=100.00/0";
  const Row inserted = {"03/16/2024", "12.5000", "100.00", "0.00", "75.00", "25.00", "0.00", "9,179.83"};
  // 45.90 of its own and the 48.20 left unpaid at 12.5 %.
  const Row next = {"04/01/2024", "12.0000", "495.73", "94.10", "376.63", "25.00", "0.00", "8,803.20"};
  for (const std::string& options : {insert + " --edit 3:2=12.5", insert + " --edit 3:2=0 --edit 3:2=12.5",
                                     insert + " --save-reopen --edit 3:2=0 --save-reopen --edit 3:2=12.5"}) {
    SCOPED_TRACE(options);
    const CommandRun run = RunLoan(loan, options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 3), inserted);
    EXPECT_EQ(PrintedRow(run.out, 4), next);
  }
  for (const std::string& options : {insert + " --edit 2:2=12.5+", insert + " --edit 2:2=0+ --edit 2:2=12.5+"}) {
    SCOPED_TRACE(options);
    const CommandRun run = RunLoan(loan, options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 3)[7], "9,183.84");
  }
}

// Every Insert New Payment window opens with its boxes unticked, as the
// window does: a second insert carries nothing of the first's into the
// payments after it, and the 8 % typed for payment 20 on stays.
TEST(KeptPayments, ASecondInsertCarriesNothingOfTheFirst) {
  const CommandRun run = RunLoan(Fixture("E1.vnx"),
                                 "--edit 20:2=8+ --insert 03/15/2025=500.00 --insert 05/15/2025=500.00");
  ASSERT_EQ(run.exitCode, 0) << run.out;
  ASSERT_EQ(PrintedRow(run.out, 22)[0], "09/01/2025");
  for (size_t payment = 22; payment <= PrintedRows(run.out); ++payment)
    ASSERT_EQ(PrintedRow(run.out, payment)[1], "8.0000") << PrintedRow(run.out, payment)[0];
}

// A fixed-principal loan: 250,000.55 at 3.5 % in ten semi-annual payments of
// 25,000.06 principal, the first two interest-free. What the user typed for
// a payment inserted on 06/30/2025 is its principal, 12,500.03: whether the
// third payment moves to 12/09/2024 before the insert or after it, with a
// save and an open between, the principal stays as typed, the payment
// follows the interest, and the rows are the same.
TEST(KeptPayments, AnInsertedFixedPrincipalStaysAsTyped) {
  using Row = std::vector<std::string>;
  const Scratch scratch;
  const std::string loan = scratch.E1With(
      "fixed principal.vnx", {{"prin", "25000055"}, {"lnrt", "35000"}, {"calc", "2"}, {"lndt", "2023-12-09"},
                              {"freq", "4"}, {"term", "60"}, {"ppmt", "2500006"}, {"pmt1", "2024-02-29"},
                              {"fixd", "1"}, {"bldu", "1"}, {"noint", "2"}});
  const std::string move = "--edit 3:1=12/09/2024";
  const std::string insert = "--insert 06/30/2025=12500.03";
  const CommandRun movedFirst = RunLoan(loan, move + " " + insert);
  ASSERT_EQ(movedFirst.exitCode, 0) << movedFirst.out;
  EXPECT_EQ(PrintedRow(movedFirst.out, 4),
            (Row{"06/30/2025", "3.5000", "15,953.86", "3,453.83", "12,500.03", "0.00", "0.00", "162,500.34"}));
  for (const std::string& options :
       {insert + " " + move, insert + " --save-reopen " + move, move + " --save-reopen " + insert}) {
    const CommandRun run = RunLoan(loan, options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out, movedFirst.out) << options;
  }
}

}  // namespace
