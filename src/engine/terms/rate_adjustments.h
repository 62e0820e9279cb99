#pragma once
// A variable-rate loan's adjustments: the dates its rate adjusts on, and the
// rate a worst-case projection moves to at each. The build projects the rate
// by them, and a recalculation that grows rows back after the last one
// projects the rows it adds the same way.
#include <array>
#include <string>

#include "date64.h"

struct RateAdjustments {
  int monthsToFirst = 0;   // from the contract date; none when 0 or less
  int monthsBetween = 0;   // none after the first when 0 or less
  double capPercent = 0;   // the highest rate; no cap when 0 or less
  double changePercent = 0;  // the largest change at each adjustment
  bool worstCase = false;  // the rate is projected up at each adjustment
};

// The loan's variable-rate options as texts: years and months to the first
// adjustment, years and months between adjustments, cap and largest change in
// percent, the worst-case flag "1".
RateAdjustments RateAdjustmentsOf(const std::array<std::string, 7>& options);

// The first adjustment: the contract date moved onto the due day (1-31), plus
// the months to it; without them, 601 months on, beyond any term.
Date64 FirstRateAdjustment(Date64 contract, int dueDay, const RateAdjustments& adjustments);

// The adjustment after `adjustment`: the months between adjustments on, or
// 601 months when none are given.
Date64 NextRateAdjustment(Date64 adjustment, const RateAdjustments& adjustments);

// Whether the payment due on `due` is the first after `adjustment`, the one
// that takes the new rate: due on a later day.
bool DueAfterAdjustment(Date64 due, Date64 adjustment);

// A worst-case adjustment of `rate` (a fraction): up by the largest change,
// never above the cap. The payment is worked out anew unless the rate stayed
// at its cap.
struct WorstCaseRate {
  double rate = 0;  // a fraction
  bool newPayment = true;
};
WorstCaseRate WorstCaseRateAfter(double rate, const RateAdjustments& adjustments);
