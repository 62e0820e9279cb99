// Dates moved in a schedule: a first payment moved to another day, and an
// interest-only payment moved. Saved and opened again the loan recalculates
// as it did before the save; an interest-only payment moved is charged the
// days up to its new date, and the next payment those after it, whatever
// recalculates them later and in whatever order.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "command_run.h"
#include "loan_runs.h"
#include "tool_run.h"

namespace {

long long TotalInterestCents(const std::string& out) {
  long long total = 0;
  for (size_t payment = 1; payment <= PrintedRows(out); ++payment) total += ShownCents(PrintedRow(out, payment)[3]);
  return total;
}

// A loan of each kind, funded on the 9th and due on the 9th where its
// payments are monthly, its first payment moved and a later rate changed
// for all payments after it: the same rows with a save and an open after
// every step, or only before the steps, as without any.
TEST(MovedDates, AFirstPaymentMovedRecalculatesAlikeAfterASave) {
  const Scratch scratch;
  const std::vector<std::pair<std::string, std::string>> ninth = {{"lndt", "2024-01-09"}, {"pmt1", "2024-02-09"}};
  const struct {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> terms;
    const char* moved;  // the first payment's new date
  } kinds[] = {
      {"monthly", "E1.vnx", {ninth[0], ninth[1], {"term", "60"}}, "02/05/2024"},
      {"fixed principal", "E10.vnx", ninth, "02/05/2024"},
      {"Canadian monthly with odd days", "E7_odd_days.vnx", {ninth[0], ninth[1], {"term", "60"}}, "02/05/2024"},
      {"weekly", "E5.vnx", {{"term", "104"}}, "01/05/2024"},
      {"semi-monthly", "E9.vnx", {}, "01/13/2025"},
  };
  for (const auto& kind : kinds) {
    const std::string loan = scratch.FixtureWith(kind.fixture, "moved.vnx", kind.terms);
    const std::string moved = std::string("--edit 1:1=") + kind.moved;
    // A payment on the 20th of the third payment's month.
    const std::string third = PrintedRow(RunLoan(loan, "").out, 3)[0];
    const std::string insert = "--insert " + third.substr(0, 3) + "20" + third.substr(5) + "=700";
    for (const std::vector<std::string>& steps : {std::vector<std::string>{moved, "--edit 2:2=6.5+"},
                                                  std::vector<std::string>{"--edit 2:2=6.5+", moved},
                                                  std::vector<std::string>{moved, insert, "--edit 6:2=7"}}) {
      SCOPED_TRACE(std::string(kind.name) + ": " + Joined(steps));
      const CommandRun plain = RunLoan(loan, Joined(steps));
      ASSERT_EQ(plain.exitCode, 0) << plain.out;
      EXPECT_EQ(RunLoan(loan, SavedBetween(steps)).out, plain.out);
      EXPECT_EQ(RunLoan(loan, "--save-reopen " + Joined(steps)).out, plain.out);
    }
  }
}

// A schedule that grows back after a save keeps the day its payments fall due
// on: the first payment moved to another day, a larger payment for all later
// payments that pays the loan off early, and the payment as before, which
// appends rows up to the term. A save and an open after any step give the
// rows without one, due on the dates the loan was built with.
TEST(MovedDates, AScheduleGrownBackAfterASaveKeepsItsDueDay) {
  const Scratch scratch;
  const struct {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> terms;
  } kinds[] = {
      {"monthly", "E1.vnx", {{"lndt", "2024-01-09"}, {"pmt1", "2024-02-09"}, {"term", "60"}}},
      {"quarterly", "E1.vnx", {{"lndt", "2023-11-09"}, {"pmt1", "2024-02-09"}, {"term", "60"}, {"freq", "3"}}},
      {"Canadian monthly with odd days", "E7_odd_days.vnx",
       {{"lndt", "2024-01-09"}, {"pmt1", "2024-02-09"}, {"term", "60"}}},
  };
  for (const auto& kind : kinds) {
    const std::string loan = scratch.FixtureWith(kind.fixture, "grown.vnx", kind.terms);
    const CommandRun built = RunLoan(loan, "");
    ASSERT_EQ(built.exitCode, 0) << built.out;
    const std::string moved = "--edit 1:1=02/05/2024";
    const std::string payment = PrintedRow(RunLoan(loan, moved).out, 3)[2];
    const std::vector<std::string> steps = {moved, "--edit 3:3=" + TypedCents(ShownCents(payment) * 4) + "+",
                                            "--edit 3:3=" + payment + "+"};
    const CommandRun plain = RunLoan(loan, Joined(steps));
    ASSERT_EQ(plain.exitCode, 0) << plain.out;
    SCOPED_TRACE(std::string(kind.name) + ": " + Joined(steps));
    ASSERT_EQ(PrintedRows(plain.out), PrintedRows(built.out));
    EXPECT_EQ(PrintedRow(plain.out, 1)[0], "02/05/2024");
    for (size_t row = 2; row <= PrintedRows(built.out); ++row)
      EXPECT_EQ(PrintedRow(plain.out, row)[0], PrintedRow(built.out, row)[0]) << row;
    for (size_t at = 1; at < steps.size(); ++at) {
      std::vector<std::string> saved = steps;
      saved.insert(saved.begin() + static_cast<long>(at), "--save-reopen");
      EXPECT_EQ(RunLoan(loan, Joined(saved)).out, plain.out) << Joined(saved);
    }
    EXPECT_EQ(RunLoan(loan, SavedBetween(steps)).out, plain.out);
  }
}

// The monthly loan of the example: the first payment moved to 02/05 charges
// the 26 days from the funding date (the dialog answered with the odd days
// the new date implies), every March after the move the month from the 9th
// of February, as the session did, and the loan its interest to the cent,
// saved or not.
TEST(MovedDates, TheMonthlyExampleKeepsItsFigures) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("ninth.vnx", {{"lndt", "2024-01-09"}, {"pmt1", "2024-02-09"}, {"term", "60"}});
  const std::vector<std::string> steps = {"--edit 1:1=02/05/2024", "--edit 2:2=6.5+"};
  for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
    SCOPED_TRACE(options);
    const CommandRun run = RunLoan(loan, options);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(PrintedRow(run.out, 1)[3], "433.33");
    const std::pair<size_t, const char*> marches[] = {{14, "440.59"}, {26, "340.63"}, {38, "233.96"}, {50, "120.16"}};
    for (const auto& [payment, interest] : marches) {
      EXPECT_EQ(PrintedRow(run.out, payment)[0].substr(0, 5), "03/09") << payment;
      EXPECT_EQ(PrintedRow(run.out, payment)[3], interest) << payment;
    }
    EXPECT_EQ(TotalInterestCents(run.out), 1761939);
  }
}

// An interest-only payment moved, later or earlier, is due on its new date:
// its interest, which it pays, runs to that date and the next payment's from
// it, so the two charge between them what they charged before (to the cent
// each is rounded to) and every later row stays as it was. Before other
// steps, between them or after them, with or without a save after every
// step, the move gives the same rows.
TEST(MovedDates, AnInterestOnlyPaymentMovedIsChargedItsDays) {
  const Scratch scratch;
  const struct {
    const char* name;
    const char* fixture;
    std::vector<std::pair<std::string, std::string>> terms;
    const char* moved;  // the second payment's new date
  } kinds[] = {
      {"monthly 360/360", "E16_twelve_interest_only.vnx", {}, "03/11/2024"},
      {"monthly 360/360, moved earlier", "E16_twelve_interest_only.vnx", {}, "02/20/2024"},
      {"monthly 365/365", "E3.vnx", {{"intonly", "3"}}, "03/11/2024"},
      {"weekly", "E5.vnx", {{"term", "104"}, {"intonly", "3"}}, "01/17/2024"},
      {"semi-monthly", "E9.vnx", {{"intonly", "3"}}, "02/05/2025"},
      {"fixed principal", "E10.vnx", {{"intonly", "3"}}, "03/11/2024"},
      {"Canadian monthly with odd days", "E7_odd_days.vnx", {{"intonly", "3"}}, "03/11/2024"},
  };
  const std::vector<std::string> others = {"--edit 3:2=7.5", "--edit 1:2=7.25+"};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const std::string loan = scratch.FixtureWith(kind.fixture, "moved.vnx", kind.terms);
    const std::string move = std::string("--edit 2:1=") + kind.moved;
    const CommandRun plain = RunLoan(loan, "");
    const CommandRun moved = RunLoan(loan, move);
    ASSERT_EQ(moved.exitCode, 0) << moved.out;
    const std::vector<std::string> second = PrintedRow(moved.out, 2), third = PrintedRow(moved.out, 3);
    EXPECT_EQ(second[0], kind.moved);
    EXPECT_NE(second[3], PrintedRow(plain.out, 2)[3]) << "the interest follows the days";
    EXPECT_EQ(second[2], second[3]) << "the payment is the interest";
    EXPECT_EQ(third[2], third[3]) << "the next payment is the interest";
    const long long before = ShownCents(PrintedRow(plain.out, 2)[3]) + ShownCents(PrintedRow(plain.out, 3)[3]);
    EXPECT_LE(std::llabs(ShownCents(second[3]) + ShownCents(third[3]) - before), 1);
    ASSERT_EQ(PrintedRows(moved.out), PrintedRows(plain.out));
    for (size_t payment = 1; payment <= PrintedRows(plain.out); ++payment) {
      if (payment == 2 || payment == 3) continue;
      EXPECT_EQ(PrintedRow(moved.out, payment), PrintedRow(plain.out, payment)) << payment;
    }

    for (const std::vector<std::string>& order : {others, std::vector<std::string>{others[1], others[0]}}) {
      const CommandRun first = RunLoan(loan, move + " " + Joined(order));
      ASSERT_EQ(first.exitCode, 0) << first.out;
      for (size_t at = 0; at <= order.size(); ++at) {
        std::vector<std::string> steps = order;
        steps.insert(steps.begin() + static_cast<long>(at), move);
        for (const std::string& options : {Joined(steps), SavedBetween(steps)}) {
          SCOPED_TRACE(options);
          EXPECT_EQ(RunLoan(loan, options).out, first.out);
        }
      }
    }
  }
}

// The examples: 100,000.00 at 6 % with two interest-only payments. Payment 2
// moved to 03/20 pays the 49 days' interest from 02/01, and the first
// amortizing payment the 11 days after; payment 1 moved to 02/15 is charged
// as the loan built with that first payment date charges it.
TEST(MovedDates, TheInterestOnlyExamplesChargeTheirDays) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("two interest only.vnx", {{"intonly", "2"}});
  const CommandRun moved = RunLoan(loan, "--edit 2:1=03/20/2024");
  ASSERT_EQ(moved.exitCode, 0) << moved.out;
  EXPECT_EQ(PrintedRow(moved.out, 2), (std::vector<std::string>{"03/20/2024", "6.0000", "816.67", "816.67", "0.00",
                                                                 "0.00", "0.00", "100,000.00"}));
  EXPECT_EQ(PrintedRow(moved.out, 3), (std::vector<std::string>{"04/01/2024", "6.0000", "599.55", "183.33", "416.22",
                                                                 "0.00", "0.00", "99,583.78"}));
  const CommandRun firstMoved = RunLoan(loan, "--edit 1:1=02/15/2024");
  const CommandRun built = RunLoan(
      scratch.E1With("built.vnx", {{"intonly", "2"}, {"pmt1", "2024-02-15"}, {"oddy", "14"}}), "");
  ASSERT_EQ(firstMoved.exitCode, 0) << firstMoved.out;
  EXPECT_EQ(PrintedRow(firstMoved.out, 1), PrintedRow(built.out, 1));
  EXPECT_EQ(PrintedRow(firstMoved.out, 1)[3], "733.33");
}

// A loan saved while a date typed on an interest-only payment recorded only
// when it was received: payment 3, received 03/20/2025, pays interest to its
// due date, 03/15/2025, and payment 4 from there. Moved to 03/25/2025, it is
// due on its new date: 40 days' interest from 02/15/2025, and payment 4 the
// 20 days after, in the session and after a save.
TEST(MovedDates, ARowMovedIsDueOnItsNewDateWhateverDateItRecorded) {
  using Row = std::vector<std::string>;
  const Scratch scratch;
  const std::string totp = Split(Split(ReadAll(Fixture("S1_interest_only_saved.vnx")), "\ntotp=")[1], "\r")[0];
  const std::string loan = scratch.FixtureWith(
      "S1_interest_only_saved.vnx", "received.vnx",
      {{"totp", totp + "\r\ndue2=2025-03-15"}, {"2", "2025-03-20|52500|3913|3913|000|000|000|894375|0|0,0"}});
  const CommandRun opened = RunLoan(loan, "");
  ASSERT_EQ(opened.exitCode, 0) << opened.out;
  EXPECT_EQ(PrintedRow(opened.out, 3), (Row{"03/20/2025", "5.2500", "39.13", "39.13", "0.00", "0.00", "0.00",
                                             "8,943.75"}));
  for (const char* options : {"--edit 3:1=03/25/2025", "--edit 3:1=03/25/2025 --save-reopen",
                              "--save-reopen --edit 3:1=03/25/2025 --edit 2:2=0 --edit 2:2=5.25"}) {
    SCOPED_TRACE(options);
    const CommandRun moved = RunLoan(loan, options);
    ASSERT_EQ(moved.exitCode, 0) << moved.out;
    EXPECT_EQ(PrintedRow(moved.out, 3), (Row{"03/25/2025", "5.2500", "52.17", "52.17", "0.00", "0.00", "0.00",
                                              "8,943.75"}));
    EXPECT_EQ(PrintedRow(moved.out, 4), (Row{"04/15/2025", "5.2500", "439.83", "26.09", "413.74", "0.00", "0.00",
                                              "8,530.01"}));
  }
}

// The dates a save keeps beside the rows are dates. The first payment the
// rows were calculated from is read as the loan's own dates are: text that is
// no date refuses the file, as for the first payment itself, and blank is
// none. A row's due date that is none leaves the saved rows in doubt: they
// are dropped with the message the window shows, as for a row that cannot be read.
TEST(MovedDates, ASavedDateThatIsNoneRefusesTheFileOrDropsTheSavedRows) {
  const Scratch scratch;
  const CommandRun calculated =
      RunScheduleCheck("'" + scratch.FixtureWith("S1_interest_only_saved.vnx", "fresh.vnx", {{"gsave", "0"}}) + "'");
  const CommandRun saved = RunScheduleCheck(Fixture("S1_interest_only_saved.vnx"));
  ASSERT_EQ(saved.exitCode, 0);
  const std::string totp = Split(Split(ReadAll(Fixture("S1_interest_only_saved.vnx")), "\ntotp=")[1], "\r")[0];
  enum class Read { Whole, RowsDropped, Refused };
  const struct {
    const char* keys;
    Read read;
  } cases[] = {{"calcpmt1=2025-01-10", Read::Whole},      {"calcpmt1= ", Read::Whole},
               {"calcpmt1=2025-13-10", Read::Refused},   {"calcpmt1=abc", Read::Refused},
               {"calcpmt1=2025-01-10x", Read::Refused},  {"due0=2025-01-15", Read::Whole},
               {"due0=abc", Read::RowsDropped},          {"due99=2025-01-15", Read::RowsDropped},
               {"due0=", Read::RowsDropped}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::string path =
        scratch.FixtureWith("S1_interest_only_saved.vnx", "dates.vnx", {{"totp", totp + "\r\n" + c.keys}});
    const CommandRun run = RunScheduleCheck("'" + path + "'", true);
    switch (c.read) {
      case Read::Whole:
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, saved.out);
        break;
      case Read::RowsDropped:
        ASSERT_EQ(run.exitCode, 0);
        EXPECT_TRUE(run.out.starts_with("Data error...\n")) << run.out;
        EXPECT_TRUE(run.out.ends_with(calculated.out));
        break;
      case Read::Refused:
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.out.find("holds a date no date field can show:"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(std::string("[grid] ") + c.keys), std::string::npos) << run.out;
        break;
    }
  }
}

}  // namespace
