#pragma once
// Whether an amount typed into an amount field is one the field holds: rounded
// to cents, no more than 999,999,999.99 either side of zero. Told from the
// cents themselves, so that no text of the amount decides it.
#include <cmath>

#include "number_masks.h"
#include "numeric_entry.h"

inline bool AmountFieldHolds(double amount) {
  const auto largestCents = static_cast<double>(LargestWholeOf(MoneyMask) * 100 + 99);
  return std::isfinite(amount) && std::round(std::fabs(amount) * 100) <= largestCents;
}
