#pragma once
// What the last row of an edited schedule, and every row grown back after it,
// pays when the user did not type its payment. The amount such a row holds is
// the program's: a payoff capped at the balance, or the payment in force when
// it was last computed. Recomputed, it pays the payment in force where it
// stands, what the regular payments before it pay: a variable-rate loan's
// payment changes at its adjustments, and the form holds only the first, so
// the form's payment there would leave money owing after an edit that changes
// nothing. A payoff that no longer fits its balance would too.
#include <optional>

#include "schedule_grid.h"

// Whether the user typed the row's payment: its status names the payment
// column as the cell last edited, on a rate-change row too.
bool PaymentTypedIn(const AmortizationGrid::Row& row);

// The payment, escrows left out, of the nearest regular payment before grid
// row `row` that pays the loan's payment: none inserted, none whose payment
// the user typed for that row alone, before it. `regularBefore` is the number
// of regular payments before `row`, `interestOnly` the loan's interest-only
// payments. Nothing when no such row comes after the loan's first payments
// that pay something else: the interest-only ones, and the first scheduled
// payment when it carries the odd days' interest (`firstCarriesOddDays`).
// The loan's own payment is then in force.
std::optional<double> PaymentInForce(const AmortizationGrid& grid, int row, int regularBefore, int interestOnly,
                                     bool firstCarriesOddDays);
