#pragma once
// What a row grown back after the last row of an edited schedule pays, and
// the last row when it paid the loan off: the payment in force where it
// stands, what the regular payments before it pay. A variable-rate loan's
// payment changes at its adjustments and the form holds only the first, so
// the form's payment there would leave money owing after an edit that changes
// nothing; a payoff the program set, such as one capped at the balance while
// a rate was 0, would too once it no longer fits the balance.
#include <optional>

#include "schedule_grid.h"

class Form;
struct EngineState;

// Whether the user typed the row's payment: its status names the payment
// column as the cell last edited, on a rate-change row too.
bool PaymentTypedIn(const AmortizationGrid::Row& row);

// Whether the row, as it stands, paid the loan off with a payment the user
// did not type: a payoff capped at the balance, or the balance paid in full
// with the last payment. Any other payment of a last row is its own: the
// payment in force when it was computed, or one the user typed, which an
// edit of its rate or date leaves in the row but not in its status.
bool PaidOffByTheProgram(const AmortizationGrid::Row& row);

// What the loan itself says of its regular payments.
struct LoanPayments {
  int interestOnly = 0;              // its first payments that pay interest only
  bool firstCarriesOddDays = false;  // its first scheduled payment pays the odd days' interest too
  bool projected = false;            // a variable rate's worst case is projected
  // Each payment repays a fixed principal: what a row pays in force is its
  // principal.
  bool fixedPrincipal = false;
  double payment = 0;                // its own payment, escrows left out (its principal)
};

// The payment, escrows left out (on a fixed-principal loan its principal), of
// the nearest regular payment before grid row `row` that pays the payment in
// force there, none inserted before it.
// One paid for its own row alone is not: a payment the user typed, or one
// that differs from the regular payments on both sides of it (its payment
// typed, then its rate or date, which the status shows instead), unless the
// regular row after it pays the same (typed for the later payments too; for
// the row just before `row`, that row's payment as it stands tells) or it is
// the first payment of a new rate, or the row before it tells nothing of
// what is in force: a payment the user typed, or, where the worst case is
// projected, the first payment of a new rate whose rate the user typed for it
// alone, paid at that rate. `regularBefore` is the number of regular payments
// before `row`.
// A payoff the program capped at the balance (`row` as it stands) paid no
// more than the payment in force when it was computed: right after a payment
// paid for its own row alone, where it paid more than what is in force
// before that one, the payment before it was in force there (typed for the
// later payments too, the rows that paid it since dropped).
// The loan's own payment when no such row comes after the loan's first
// payments that pay something else: the interest-only ones, and the first
// scheduled payment when it carries the odd days' interest.
double PaymentInForce(const AmortizationGrid& grid, int row, int regularBefore, const LoanPayments& loan);

// The payment a variable rate's worst case recalculates at grid row `row`, the
// first payment of a new rate, as a build recalculates it there: the balance
// before it (`balance`) spread over the payments left in the term at the
// row's rate (`ratePercent`), `regularBefore` regular payments before it. On
// a loan paid more often than monthly that holds for the term's last payment
// too, where it is the payoff. Nothing where a build keeps the payment it
// had: no worst case, a rate that stayed at its cap, a payment the user
// typed, or no payment left in the term after the one before.
std::optional<double> PaymentRecalculatedAt(const Form& form, const EngineState& s, int row, int regularBefore,
                                            double balance, double ratePercent);

// The payment, escrows left out, of grid row `row` (`regularBefore` regular
// payments before it, `balance` owed before it at `ratePercent`) where it pays
// the payment in force rather than its own: the one a new rate recalculated
// there (PaymentRecalculatedAt), else what the regular rows before it pay
// (PaymentInForce), else the loan's own payment. On a fixed-principal loan
// the principal in force, what the regular rows before it repay.
double PaymentInForceAt(const Form& form, const EngineState& s, int row, int regularBefore, double balance,
                        double ratePercent);

// The regular payment the loan's first scheduled payment pays where it
// stands, as `row` held it before an edit: when it is the first payment of a
// new rate, whose payment a variable-rate loan recalculated (a deleted first
// payment may leave one first), its payment less its escrows and the odd
// days' interest it paid on top (`oddDaysPaid`), to the cent. Nothing for any
// other, a payment the user typed among them: the loan's own payment is in
// force there.
std::optional<double> FirstPaymentInForce(const AmortizationGrid::Row& row, double oddDaysPaid);
