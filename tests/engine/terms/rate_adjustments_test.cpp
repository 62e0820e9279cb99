// A variable rate's adjustments: the first adjustment date, and the rates a
// worst case projects step by step up to its cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "both_locales.h"
#include "date64.h"
#include "rate_adjustments.h"
#include "test_dates.h"

namespace {

// The first adjustment falls the given months after the funding date moved
// onto the due day: the 30th for a loan due on the 31st, the 28th in
// February for one due later than that.
TEST(FirstAdjustmentDate, TheFundingDateMovesOntoTheDueDay) {
  struct Case {
    Date64 contract;
    int dueDay;
    int months;
    Date64 first;
  };
  const Case cases[] = {
      {Day(2025, 1, 15), 31, 12, Day(2026, 1, 30)}, {Day(2025, 4, 10), 31, 6, Day(2025, 10, 30)},
      {Day(2025, 1, 15), 30, 12, Day(2026, 1, 30)}, {Day(2025, 1, 20), 15, 12, Day(2026, 1, 15)},
      {Day(2025, 2, 10), 31, 12, Day(2026, 2, 28)}, {Day(2025, 2, 10), 29, 1, Day(2025, 3, 28)},
      // Funded on its due day: the date stays.
      {Day(2025, 1, 31), 31, 12, Day(2026, 1, 31)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("due on the " + std::to_string(c.dueDay) + ", " + std::to_string(c.months) + " months");
    EXPECT_EQ(FirstAdjustmentDate(c.contract, c.dueDay, c.months), c.first);
  }
}

class WorstCaseRates : public InBothLocales {};

// Each step adds the change to the rate shown, to the cap at most; a new
// payment follows only a rate shown to change. Steps whose sum in binary
// fractions passes the cap by a bit (8.75 + 1 + 1 + 1 > 11.75) reach it
// exactly, and hold there without a new payment.
TEST_P(WorstCaseRates, StepsReachTheCapAsShownAndHoldThere) {
  struct Case {
    double rate, change, cap;
    std::vector<double> rates;  // percent, one step after another
    std::vector<bool> newPayments;
  };
  const Case cases[] = {
      {8.75, 1, 11.75, {9.75, 10.75, 11.75, 11.75}, {true, true, true, false}},
      {6.85, 1.25, 9.6, {8.1, 9.35, 9.6, 9.6}, {true, true, true, false}},
      {7.125, 0.25, 7.875, {7.375, 7.625, 7.875, 7.875}, {true, true, true, false}},
      {3.325, 0.1, 3.525, {3.425, 3.525, 3.525}, {true, true, false}},
      // No cap: the rate climbs on; a rate above the cap comes down to it.
      {8.75, 1, 0, {9.75, 10.75, 11.75, 12.75}, {true, true, true, true}},
      {12, 1, 11.75, {11.75, 11.75}, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " % by " + std::to_string(c.change) + " to " + std::to_string(c.cap));
    RateAdjustmentTerms terms;
    terms.worstCase = true;
    terms.capPercent = c.cap;
    terms.changePercent = c.change;
    double rate = c.rate / 100;
    for (size_t step = 0; step < c.rates.size(); ++step) {
      const ProjectedRate projected = WorstCaseRate(terms, rate);
      EXPECT_EQ(projected.annualRate, c.rates[step] / 100) << "step " << step + 1;
      EXPECT_EQ(projected.newPayment, c.newPayments[step]) << "step " << step + 1;
      rate = projected.annualRate;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, WorstCaseRates, testing::Bool(), LocaleCaseName);

}  // namespace
