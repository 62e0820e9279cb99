#pragma once
// The rate a row grown back after the last row of an edited schedule takes:
// the rate in force where it falls due. That is the rate of the regular
// payment before it, or the loan's own where that payment charged none (a
// rate of 0 typed for it alone, which is no rate of the loan's), moved on a
// variable-rate loan by the adjustments that came since, as a build projects
// them. The first payment after an adjustment date carries the adjustment's
// mark, as in a build.
#include "date64.h"
#include "workbench.h"

struct GrownRowRate {
  double ratePercent = 0;
  bool afterAdjustment = false;  // the first payment due after an adjustment date
};

// The row due on `due`, after the regular payment due on `before` at
// `beforePercent`.
GrownRowRate RateOfGrownRow(const Workbench& bench, double beforePercent, Date64 before, Date64 due);
