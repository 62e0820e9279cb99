// The payments of a projected worst case: a new payment where the rate shown
// changes and only there, the build and every recalculation alike; and the
// rows after the first payment of a new rate whose payment or rate the user
// typed for it alone paying what the projection set there, on the balance
// before it and over the payments left after it, whatever edit recalculates
// them.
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
using Row = std::vector<std::string>;

// 80,000.00 at 8.75 % on 365/365, quarterly for 10 years, 1 % more a year
// from 03/30/2025 up to the 11.75 % cap, which the third step reaches.
const Keys kQuarterlyToItsCap = {{"prin", "8000000"},    {"lnrt", "87500"}, {"calc", "1"},   {"fixvar", "1"},
                                 {"lndt", "2023-12-30"}, {"freq", "3"},     {"term", "120"}, {"pmt1", "2024-03-30"},
                                 {"xtnd", "0"},          {"vrt0", "1"},     {"vrt3", "6"},   {"vrt4", "117500"},
                                 {"vrt5", "10000"},      {"vrt6", "1"}};
// 250,000.00 at 8.75 %, a Canadian loan over five years with 8 odd days, 1 %
// more every six months from 02/28/2028 up to the same cap.
const Keys kCanadianToItsCap = {{"prin", "25000000"},   {"lnrt", "87500"}, {"fixvar", "1"}, {"lndt", "2025-08-21"},
                                {"freq", "13"},         {"term", "60"},    {"pmt1", "2025-09-29"}, {"oddy", "8"},
                                {"xtnd", "0"},          {"vrt0", "2"},     {"vrt1", "6"},   {"vrt3", "6"},
                                {"vrt4", "117500"},     {"vrt5", "10000"}, {"vrt6", "1"}};
// 142,500.00 at 6.85 %, monthly over ten years with 9 odd days, 1.25 % more
// a year from 03/01/2028 up to a 9.6 % cap.
const Keys kMonthlyYearlySteps = {{"prin", "14250000"}, {"lnrt", "68500"}, {"fixvar", "1"}, {"lndt", "2025-02-10"},
                                  {"term", "120"},      {"pmt1", "2025-04-01"}, {"oddy", "9"}, {"bldu", "1"},
                                  {"vrt0", "3"},        {"vrt2", "1"},     {"vrt4", "96000"}, {"vrt5", "12500"},
                                  {"vrt6", "1"}};

// 215,257.96 at 7.25 %, a Canadian loan paid yearly three times, 1 % more
// a year from its first payment on.
const Keys kYearlyEachANewRate = {{"prin", "21525796"}, {"lnrt", "72500"}, {"freq", "11"}, {"term", "36"},
                                  {"lndt", "2022-04-24"}, {"pmt1", "2023-04-15"}, {"oddy", "-9"}, {"fixvar", "1"},
                                  {"vrt0", "1"},          {"vrt2", "1"},         {"vrt4", "102500"},
                                  {"vrt5", "10000"},      {"vrt6", "1"}};

// 481,920.27 at 5.9625 % on 365/365, monthly over 27 months, 1.75 % more
// every five months from 11/15/2026 up to a 6.375 % cap.
const Keys kMonthlyToAnEarlyCap = {{"prin", "48192027"}, {"lnrt", "59625"}, {"calc", "1"}, {"term", "27"},
                                  {"lndt", "2026-09-15"}, {"pmt1", "2026-10-15"}, {"bldu", "1"}, {"fixvar", "1"},
                                  {"vrt1", "2"},          {"vrt3", "5"},         {"vrt4", "63750"},
                                  {"vrt5", "17500"},      {"vrt6", "1"}};

CommandRun WorstCaseRun(const std::string& loan, const std::string& options) {
  const CommandRun run = RunLoan(loan, options);
  EXPECT_EQ(run.exitCode, 0) << options << "\n" << run.out;
  return run;
}

// The build's rows, against those after steps that change no term, in the
// session and with a save after each.
void ExpectBuiltRowsAfter(const std::string& loan, const std::string& built, const std::vector<std::string>& steps) {
  for (const std::string& options : {Joined(steps), SavedBetween(steps)}) EXPECT_EQ(WorstCaseRun(loan, options).out, built) << options;
}

// A rate that reaches the cap exactly is held there: the payment the step
// to the cap set stays to the end, in the build as after an edit undone.
TEST(WorstCasePayments, ARateHeldAtItsCapKeepsItsPayment) {
  const Scratch scratch;
  const std::string quarterly = scratch.E1With("quarterly.vnx", kQuarterlyToItsCap);
  const CommandRun built = WorstCaseRun(quarterly, "");
  ASSERT_EQ(PrintedRows(built.out), 40u);
  EXPECT_EQ(PrintedRow(built.out, 10), (Row{"06/30/2026", "11.7500", "3,375.48", "2,015.16", "1,360.32", "0.00",
                                             "0.00", "66,681.67"}));
  // The next adjustment leaves the rate at 11.75 %.
  EXPECT_EQ(PrintedRow(built.out, 11), (Row{"09/30/2026", "11.7500", "3,375.48", "1,974.87", "1,400.61", "0.00",
                                             "0.00", "65,281.06"}));
  EXPECT_EQ(PrintedRow(built.out, 40), (Row{"12/30/2033", "11.7500", "3,375.48", "96.43", "3,279.05", "0.00",
                                             "0.00", "12.86"}));
  ExpectBuiltRowsAfter(quarterly, built.out, {"--edit 2:2=8.8500", "--edit 2:2=8.7500"});

  const std::string canadian = scratch.E1With("canadian.vnx", kCanadianToItsCap);
  const CommandRun canadianBuilt = WorstCaseRun(canadian, "");
  EXPECT_EQ(PrintedRow(canadianBuilt.out, 48), (Row{"08/29/2029", "11.7500", "5,290.70", "615.57", "4,675.13",
                                                     "0.00", "0.00", "59,712.96"}));
  ExpectBuiltRowsAfter(canadian, canadianBuilt.out, {"--edit 2:2=8.8500", "--edit 2:2=8.7500"});
}

// A payment typed for the first payment of a new rate alone: the rows after
// it pay the 1,711.76 the projection sets at 8.1 % on the 110,441.22 owed
// before it, as built. With payment 20 deleted, before or after, 112,226.80
// is owed there, one payment more is left, and they pay 1,724.45; an edit
// that changes nothing changes none of it.
TEST(WorstCasePayments, RowsAfterAPaymentTypedAtANewRatePayWhatTheProjectionSet) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("monthly.vnx", kMonthlyYearlySteps);
  const CommandRun typed = WorstCaseRun(loan, "--edit 36:3=1750.00");
  EXPECT_EQ(PrintedRow(typed.out, 36), (Row{"03/01/2028", "8.1000", "1,750.00", "745.48", "1,004.52", "0.00",
                                             "0.00", "109,436.70"}));
  EXPECT_EQ(PrintedRow(typed.out, 37), (Row{"04/01/2028", "8.1000", "1,711.76", "738.70", "973.06", "0.00",
                                             "0.00", "108,463.64"}));
  EXPECT_EQ(PrintedRow(typed.out, 47)[2], "1,711.76");
  ExpectBuiltRowsAfter(loan, typed.out, {"--edit 36:3=1750.00", "--edit 10:2=0", "--edit 10:2=6.85"});

  const std::vector<std::string> deleteAfter = {"--edit 36:3=1750.00", "--delete 20"};
  const CommandRun deleted = WorstCaseRun(loan, Joined(deleteAfter));
  EXPECT_EQ(PrintedRow(deleted.out, 35), (Row{"03/01/2028", "8.1000", "1,750.00", "757.53", "992.47", "0.00",
                                               "0.00", "111,234.33"}));
  EXPECT_EQ(PrintedRow(deleted.out, 36), (Row{"04/01/2028", "8.1000", "1,724.45", "750.83", "973.62", "0.00",
                                               "0.00", "110,260.71"}));
  EXPECT_EQ(PrintedRow(deleted.out, 46)[2], "1,724.45");
  for (const std::vector<std::string>& steps :
       {std::vector<std::string>{"--delete 20", "--edit 35:3=1750.00"}, deleteAfter,
        std::vector<std::string>{"--edit 36:3=1750.00", "--delete 20", "--edit 10:2=0", "--edit 10:2=6.85"}})
    EXPECT_EQ(WorstCaseRun(loan, SavedBetween(steps)).out, deleted.out) << SavedBetween(steps);
}

// A rate typed for the first payment of a new rate alone: that payment is
// the one in force at its own rate, 1,706.24 at 8 %; the rows after it, at
// the projection's 8.1 %, pay the 1,711.76 the projection sets, to the next
// adjustment, as after a payment typed there. In either order with a delete
// before it, and after an edit that changes nothing. A row after it that
// starts a new rate where no payment is worked out again keeps the one the
// projection set at the projection's rate, not at its own.
TEST(WorstCasePayments, RowsAfterARateTypedAtANewRatePayWhatTheProjectionSet) {
  const Scratch scratch;
  const std::string loan = scratch.E1With("monthly.vnx", kMonthlyYearlySteps);
  const CommandRun typed = WorstCaseRun(loan, "--edit 36:2=8.0000");
  EXPECT_EQ(PrintedRow(typed.out, 36), (Row{"03/01/2028", "8.0000", "1,706.24", "736.27", "969.97", "0.00",
                                             "0.00", "109,471.25"}));
  EXPECT_EQ(PrintedRow(typed.out, 37), (Row{"04/01/2028", "8.1000", "1,711.76", "738.93", "972.83", "0.00",
                                             "0.00", "108,498.42"}));
  for (size_t payment = 38; payment <= 47; ++payment) EXPECT_EQ(PrintedRow(typed.out, payment)[2], "1,711.76");
  EXPECT_EQ(PrintedRow(typed.out, 48), (Row{"03/01/2029", "9.3500", "1,772.58", "766.71", "1,005.87", "0.00",
                                             "0.00", "97,395.67"}));
  ExpectBuiltRowsAfter(loan, typed.out, {"--edit 36:2=8.0000", "--edit 10:2=0", "--edit 10:2=6.85"});

  // Three yearly payments, each at a new rate: the last keeps the payment
  // in force, the projection's at 8.25 %, a rate typed for payment 2 and
  // typed back or not.
  const std::string yearly = scratch.E1With("yearly.vnx", kYearlyEachANewRate);
  const CommandRun built = WorstCaseRun(yearly, "");
  EXPECT_EQ(PrintedRow(built.out, 3), (Row{"04/15/2025", "9.2500", "83,782.67", "7,313.32", "76,469.35", "0.00",
                                            "0.00", "806.57"}));
  ExpectBuiltRowsAfter(yearly, built.out, {"--edit 2:2=8.35", "--edit 2:2=8.25"});
  const CommandRun lastAfterTyped = WorstCaseRun(yearly, "--edit 2:2=8.35");
  EXPECT_EQ(PrintedRow(lastAfterTyped.out, 3)[2], "83,782.67");

  // A rate of 0 typed for the later payments too at a new rate keeps the
  // payment in force, and typed back leaves the rows as they were.
  const std::string earlyCap = scratch.E1With("monthly to its cap.vnx", kMonthlyToAnEarlyCap);
  const CommandRun left = WorstCaseRun(earlyCap, "--delete 1");
  ExpectBuiltRowsAfter(earlyCap, left.out, {"--delete 1", "--edit 2:2=0+", "--edit 2:2=6.375+"});

  const CommandRun deleted = WorstCaseRun(loan, "--edit 36:2=8.0000 --delete 20");
  EXPECT_EQ(PrintedRow(deleted.out, 36), (Row{"04/01/2028", "8.1000", "1,724.45", "750.98", "973.47", "0.00",
                                               "0.00", "110,282.68"}));
  const std::vector<std::string> deleteFirst = {"--delete 20", "--edit 35:2=8.0000"};
  EXPECT_EQ(WorstCaseRun(loan, SavedBetween(deleteFirst)).out, deleted.out) << SavedBetween(deleteFirst);
}

}  // namespace
