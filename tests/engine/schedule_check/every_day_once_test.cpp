// Every day of a loan on 30-day months charged once, by the one count, on
// every path: a row's own edit, the insert window and a recalculation charge a
// span alike, a recalculation that changes nothing changes no figure, a
// payment inserted before the first scheduled one and the first after it
// charge their own days, and a first payment moved or deleted leaves no day
// charged twice or never.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "loan_runs.h"
#include "tool_run.h"

namespace {

using Keys = std::vector<std::pair<std::string, std::string>>;

// A loan funded on the 31st of December and due on the 31st, as every
// monthly 360/360 loan is charged 30 days a month.
const Keys kDueOn31st = {{"lndt", "2023-12-31"}, {"pmt1", "2024-01-31"}};

struct Charged {
  size_t payment;
  const char* interest;
};

void ExpectCharged(const std::string& out, const std::vector<Charged>& charged) {
  for (const Charged& c : charged) EXPECT_EQ(PrintedRow(out, c.payment)[3], c.interest) << "payment " << c.payment;
}

// Each case: the steps, and the interest of some payments, at 6 % / 360 a
// day unless said otherwise.
TEST(EveryDayOnce, EveryPathChargesASpanAlike) {
  const Scratch scratch;
  const struct {
    const char* name;
    const char* fixture;
    Keys terms;
    const char* steps;
    std::vector<Charged> charged;
  } cases[] = {
      // A row's own rate charges its month 30 days: at 6.5 % on 99,800.40,
      // 99,699.85 and 99,900.45, whatever the month's length.
      {"March's own rate", "E1.vnx", kDueOn31st, "--edit 3:2=6.5", {{3, "540.59"}}},
      {"April's own rate", "E1.vnx", kDueOn31st, "--edit 4:2=6.5", {{4, "540.04"}}},
      {"February's own rate", "E1.vnx", kDueOn31st, "--edit 2:2=6.5", {{2, "541.13"}}},
      // The insert window counts 10 days from the 31st to 02/10, and February
      // 20 more: a month. A later recalculation over the insert counts as
      // the window did.
      {"an insert after the 31st", "E1.vnx", kDueOn31st, "--insert 02/10/2024=1,000.00",
       {{2, "166.50"}, {3, "330.22"}}},
      {"an insert after the 31st, recalculated", "E1.vnx", kDueOn31st,
       "--insert 02/10/2024=1,000.00 --edit 1:3=600", {{2, "166.50"}, {3, "330.22"}}},
      // Due on the 29th: 16 days to the insert, 14 to February's end, which
      // counts as the 29th, and a month to 03/29.
      {"an insert in February, due on the 29th", "E1.vnx", {{"lndt", "2026-12-29"}, {"pmt1", "2027-01-29"}},
       "--insert 02/15/2027=1,000.00", {{2, "266.40"}, {3, "231.39"}, {4, "493.99"}}},
      // Yearly, due on the 30th: 330 days to the insert and 30 after it.
      {"an insert in a year due on the 30th", "E1.vnx",
       {{"freq", "0"}, {"lndt", "2023-09-30"}, {"pmt1", "2024-09-30"}, {"term", "120"}},
       "--insert 08/30/2025=6,000.00", {{2, "5,082.73"}, {3, "457.48"}}},
      // Semi-monthly on the 15th and 30th: 01/30 to 03/30 is four half-months on 11,027.25.
      {"two months of half-months", "E9.vnx", {}, "--delete 3 --delete 3 --delete 3", {{3, "110.27"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const CommandRun run = RunLoan(scratch.FixtureWith(c.fixture, "loan.vnx", c.terms), c.steps);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ExpectCharged(run.out, c.charged);
  }
}

// A row's own edit and a recalculation from an edit before it charge the row
// alike: steps that commute give the same rows in either order, on loans due
// on the 29th to the 31st of every month-based kind.
TEST(EveryDayOnce, StepsThatCommuteGiveTheSameRows) {
  const Scratch scratch;
  const struct {
    const char* name;
    Keys terms;
  } loans[] = {
      {"monthly due the 31st", kDueOn31st},
      {"monthly due the 29th", {{"lndt", "2026-12-29"}, {"pmt1", "2027-01-29"}}},
      {"quarterly due the 31st", {{"freq", "3"}, {"lndt", "2023-10-31"}, {"pmt1", "2024-01-31"}, {"term", "120"}}},
      {"quarterly due the 30th", {{"freq", "3"}, {"lndt", "2023-08-30"}, {"pmt1", "2023-11-30"}, {"term", "120"}}},
      {"semi-annual due the 29th", {{"freq", "4"}, {"lndt", "2023-02-28"}, {"pmt1", "2023-08-29"}, {"term", "120"}}},
      {"annual due the 29th of February",
       {{"freq", "0"}, {"lndt", "2023-02-28"}, {"pmt1", "2024-02-29"}, {"term", "120"}}},
  };
  for (const auto& loan : loans) {
    SCOPED_TRACE(loan.name);
    const std::string path = scratch.E1With("loan.vnx", loan.terms);
    const CommandRun ownFirst = RunLoan(path, "--edit 3:2=6.5 --edit 1:3=20,000");
    const CommandRun ownLast = RunLoan(path, "--edit 1:3=20,000 --edit 3:2=6.5");
    ASSERT_EQ(ownFirst.exitCode, 0) << ownFirst.out;
    EXPECT_EQ(ownFirst.out, ownLast.out);
  }
}

// The same rate typed again for every payment recalculates every row with
// the terms it was calculated with: no figure changes, on Canadian loans
// paid every other week either.
TEST(EveryDayOnce, ARecalculationThatChangesNothingChangesNoFigure) {
  const Scratch scratch;
  const struct {
    const char* fixture;
    Keys terms;
    const char* rate;
  } loans[] = {
      {"E8.vnx", {}, "6"},
      {"E8.vnx",
       {{"prin", "2500000"}, {"lnrt", "30000"}, {"lndt", "2025-09-21"}, {"pmt1", "2025-10-05"}, {"term", "104"}},
       "3"},
  };
  for (const auto& loan : loans) {
    const std::string path = scratch.FixtureWith(loan.fixture, "loan.vnx", loan.terms);
    const CommandRun plain = RunLoan(path, "");
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    EXPECT_EQ(RunLoan(path, std::string("--edit 1:2=") + loan.rate + "+").out, plain.out) << loan.fixture;
  }
}

// A payment inserted before the first one of a loan with 15 odd days of the
// user's own charges its 34 days from the first period's start, 12/16/2023,
// 15 days before the funding date; the first payment its 11 days, on the
// balance after the insert, however the insert is recalculated: the 45 days
// the build charges, each once. It pays the odd days' 250.00 on top of its
// payment all the same.
TEST(EveryDayOnce, AfterAPaymentInsertedTheFirstIsChargedItsOwnDays) {
  for (const char* steps : {"--insert 01/20/2024=500", "--insert 01/20/2024=500 --edit 1:2=0 --edit 1:2=6"}) {
    SCOPED_TRACE(steps);
    const CommandRun run = RunLoan(Fixture("E2.vnx"), steps);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 1),
              (std::vector<std::string>{"01/20/2024", "6.0000", "500.00", "566.67", "-66.67", "0.00", "0.00",
                                        "100,066.67"}));
    EXPECT_EQ(PrintedRow(run.out, 2),
              (std::vector<std::string>{"02/01/2024", "6.0000", "849.55", "183.46", "666.09", "0.00", "0.00",
                                        "99,400.58"}));
  }
}

// The first payment moved, the first-payment dialog answered as it opens:
// the first period is charged its days from the funding date and the second
// payment the days from the new date; answered with odd days of the user's
// own, those are kept.
TEST(EveryDayOnce, AMovedFirstPaymentChargesEveryDayOnce) {
  const struct {
    const char* steps;
    const char* first;
    const char* second;
  } cases[] = {
      // 19 days, then 41 days on 99,900.45.
      {"--edit 1:1=01/20/2024", "316.67", "682.65"},
      // 39 days, then 21.
      {"--edit 1:1=02/10/2024", "650.00", "349.65"},
      // No odd days, as answered: a month, then 21 days.
      {"--odd-days 0 --edit 1:1=02/10/2024", "500.00", "349.65"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    for (const std::string& steps : {std::string(c.steps), std::string(c.steps) + " --save-reopen"}) {
      const CommandRun run = RunLoan(Fixture("E1.vnx"), steps);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      ExpectCharged(run.out, {{1, c.first}, {2, c.second}});
    }
  }
}

// Funded on 12/17/2023 with the 14 odd days its first payment on 02/01/2024
// implies: a payment inserted before the first is charged its days from the
// funding date, and the first scheduled payment its days from the insert on
// the balance it left, paying the odd days' 233.33 on top of its payment. A
// first payment moved after a payment inserted before it, or before one is
// inserted, is charged alike, saved between or not.
TEST(EveryDayOnce, ImpliedOddDaysAreChargedOnTheBalanceOfEachDay) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("implied.vnx", {{"lndt", "2023-12-17"}, {"oddy", "14"}});
  const struct {
    const char* steps;
    std::vector<std::string> inserted;
    const char* first;
  } cases[] = {
      // 33 days on 100,000.00, more than the 500.00 paid; 11 days on 100,050.00.
      {"--insert 01/20/2024=500",
       {"01/20/2024", "6.0000", "500.00", "550.00", "-50.00", "0.00", "0.00", "100,050.00"},
       "183.43"},
      // 3 days on 100,000.00; 41 days on 99,550.00.
      {"--insert 12/20/2023=500",
       {"12/20/2023", "6.0000", "500.00", "50.00", "450.00", "0.00", "0.00", "99,550.00"},
       "680.26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.steps);
    for (const std::string& steps : {std::string(c.steps), std::string(c.steps) + " --save-reopen --edit 1:2=6"}) {
      const CommandRun run = RunLoan(loan, steps);
      ASSERT_EQ(run.exitCode, 0) << run.out;
      EXPECT_EQ(PrintedRow(run.out, 1), c.inserted);
      EXPECT_EQ(PrintedRow(run.out, 2)[3], c.first);
      EXPECT_EQ(PrintedRow(run.out, 2)[2], "832.88");
    }
  }
  // 20 days on 100,050.00, 333.50, and the 23 odd days the dialog opens
  // with for 02/10/2024, 383.33, paid on top of the regular payment.
  const std::vector<std::vector<std::string>> orders = {
      {"--insert 01/20/2024=500", "--edit 2:1=02/10/2024"},
      {"--edit 1:1=02/10/2024", "--insert 01/20/2024=500"},
      {"--insert 01/20/2024=500", "--save-reopen", "--edit 2:1=02/10/2024", "--save-reopen"},
  };
  for (const auto& steps : orders) {
    SCOPED_TRACE(Joined(steps));
    const CommandRun run = RunLoan(loan, Joined(steps));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 1)[3], "550.00");
    EXPECT_EQ(PrintedRow(run.out, 2),
              (std::vector<std::string>{"02/10/2024", "6.0000", "982.88", "333.50", "649.38", "0.00", "0.00",
                                        "99,400.62"}));
  }
}

// Funded on 12/17/2023 with the 14 odd days its first payment on 02/01/2024
// implies, the first payment deleted: the next one is charged the 74 days
// from the funding date, saved and opened again or not, and keeps them when
// it is recalculated.
TEST(EveryDayOnce, ADeletedFirstPaymentLeavesItsDaysToTheNext) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("odd.vnx", {{"lndt", "2023-12-17"}, {"oddy", "14"}});
  for (const char* steps : {"--delete 1", "--delete 1 --save-reopen", "--delete 1 --save-reopen --edit 2:2=6.5"}) {
    SCOPED_TRACE(steps);
    const CommandRun run = RunLoan(loan, steps);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 1)[3], "1,233.33");
  }
  // At 6.5 %: 74 days are 1,336.11.
  const CommandRun rate = RunLoan(loan, "--delete 1 --save-reopen --edit 1:2=6.5");
  EXPECT_EQ(PrintedRow(rate.out, 1)[3], "1,336.11");
}

// A variable-rate loan whose first payment moved from the 1st to the 10th
// keeps its due day: its first rate adjustment is due on the 1st, saved and
// opened again or not.
TEST(EveryDayOnce, TheFirstRateAdjustmentKeepsTheDueDayAfterASave) {
  const Scratch scratch;
  const std::string loan =
      scratch.E1With("variable.vnx", {{"fixvar", "1"}, {"term", "120"}, {"vrt0", "2"}, {"vrt2", "1"}});
  for (const char* reopen : {"", " --save-reopen"}) {
    SCOPED_TRACE(reopen);
    const std::string html = scratch.File("schedule.html");
    const CommandRun run =
        RunLoan(loan, std::string("--edit 1:1=02/10/2024") + reopen + " --html-schedule '" + html + "'");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(ReadAll(html).find("First rate adjustment due 01/01/2026"), std::string::npos);
  }
}

}  // namespace
