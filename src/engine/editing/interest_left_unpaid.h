#pragma once
// What a row of an edited schedule pays of the interest due with it. A row
// pays all of it, but for one that left part of it unpaid, carried on to the
// next payment: a payment inserted paying none of its interest, and an
// interest-only payment whose amount received was recorded with the
// difference carried forward (short of its interest, or beyond it). Such a
// row keeps paying what it paid when it is recomputed, and carries the rest;
// a payment inserted paying part of its interest pays all that is due once
// it is recomputed.
// A row that shows no interest because its rate was 0 % or because it was
// interest-free left nothing unpaid: it accrues at the rate it has now.
//
// Every row's interest column holds the interest paid with it, so that its
// payment is its interest, principal and escrows, and the column adds up to
// the interest the reports total.
#include <optional>

#include "schedule_grid.h"

// Whether the payment of an interest-only row is an amount received that was
// recorded for it rather than the interest scheduled.
bool ReceivedAmountRecorded(const AmortizationGrid::Row& row);

// The interest the row pays of what is due with it, as the row stands before
// it is recomputed; none when it pays all that is due. `interestOnly`: the row
// is one of the loan's interest-only payments.
std::optional<double> InterestPaidOfCarryingRow(const AmortizationGrid::Row& row, bool interestOnly);

// The interest that was due with the row: what it paid and what it carried on.
// A row received and carried forward as saved before its interest column held
// the interest paid shows the interest due itself, and its payment then is not
// its interest, principal and escrows.
double InterestDueWith(const AmortizationGrid::Row& row);
