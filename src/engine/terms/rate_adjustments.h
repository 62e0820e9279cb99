#pragma once
// A variable-rate loan's rate adjustments as the calculation makes them: the
// first a number of months after the funding date moved onto the due day, the
// next ones an interval after each other. The first payment due after an
// adjustment date starts the new rate, one adjustment a payment: a loan paid
// less often than it adjusts falls behind the dates. A worst case projected
// raises the rate by the change at each adjustment, to the cap at most.
#include <array>
#include <string>

#include "date64.h"

struct RateAdjustmentTerms {
  bool worstCase = false;   // the rates projected
  double capPercent = 0;    // 0: no cap
  double changePercent = 0; // the most an adjustment changes the rate by
  int firstMonths = 0;      // from the funding date; 0 or fewer: no adjustment
  int intervalMonths = 0;   // between two; 0 or fewer: none after the first
};

// The terms the variable-rate options hold: the years and months to the
// first adjustment and between two, the cap and the change in percent, and
// "1" to project the worst case.
RateAdjustmentTerms RateAdjustmentTermsOf(const std::array<std::string, 7>& options);

// The first adjustment date of a loan funded on `contract` and due on
// `dueDay`, `months` after it; with no months, 601 months after it, beyond
// any term.
Date64 FirstAdjustmentDate(Date64 contract, int dueDay, int months);

// A rate in percent as a schedule row shows it, to the decimals its column
// shows: the rate its interest is charged at once the row is read back, and
// the one whose change, or none, decides whether a payment is worked out
// again. A sum of steps in binary fractions is not it: 8.75 + 1 + 1 + 1 is
// not 11.75 to the last bit.
double ShownRatePercent(double percent);

// The rate a worst case projects at an adjustment of `annualRate` (both
// fractions), as shown (ShownRatePercent), and whether the payment is worked
// out again for it: only when the rate shown changes, so not when it was held
// at its cap already.
struct ProjectedRate {
  double annualRate = 0;
  bool newPayment = false;
};
ProjectedRate WorstCaseRate(const RateAdjustmentTerms& terms, double annualRate);

// The adjustment dates, passed one at a time as the payments come.
class AdjustmentDates {
 public:
  AdjustmentDates(const RateAdjustmentTerms& terms, Date64 first) : next_(first), terms_(terms) {}
  // Whether the payment due on `due`, the one after the last payment asked
  // about, is the first at a new rate: due a whole day or more after the next
  // adjustment date, which then moves on one interval. A date past the last
  // the program holds is never passed.
  bool PassedBy(Date64 due);

 private:
  Date64 next_;
  RateAdjustmentTerms terms_;
};
