#pragma once
// What a row of an edited schedule pays of the interest due with it. A row
// pays all of it, but for one whose payment the user recorded as leaving part
// of it unpaid (recorded_payment.h): a payment inserted paying less than its
// interest, and an interest-only payment whose amount received was recorded
// with the difference carried forward (short of its interest, or beyond it).
// Such a row keeps paying what it paid whenever it is recomputed, and carries
// the rest on to the next payment. A row that shows no interest because its
// rate was 0 % or because it was interest-free left nothing unpaid: it accrues
// at the rate it has now.
//
// Every row's interest column holds the interest paid with it, so that its
// payment is its interest, principal and escrows, and the column adds up to
// the interest the reports total.
#include <optional>

#include "recorded_payment.h"
#include "schedule_grid.h"

// The kind of payment a row is under the loan's terms.
enum class PaymentKind { Regular, InterestOnly, Inserted };
inline PaymentKind KindOfPayment(bool inserted, bool interestOnly) {
  return inserted ? PaymentKind::Inserted : interestOnly ? PaymentKind::InterestOnly : PaymentKind::Regular;
}

// What the row before carried on, as a row of `kind` takes it. Interest left
// unpaid is due with the next payment, whatever its kind. An overage received
// with an interest-only payment is deducted from the next scheduled payment's
// interest: an inserted payment is none, so it pays its own interest and
// passes the overage on as it came.
struct CarriedIn {
  double due = 0;       // added to the interest due with the row
  double passedOn = 0;  // carried on past the row, with what the row leaves unpaid
};
CarriedIn CarriedInto(PaymentKind kind, double carried);
// What the row before row `row` of `grid` carried on; 0 for the first row.
double CarriedBefore(const AmortizationGrid& grid, int row);

// The interest the row pays of `due`, the interest due with it (what the row
// before carried on included), when it leaves the rest unpaid; none when it
// pays all of it. An inserted payment never pays more than is due, nor an
// interest-only one less than nothing; what an interest-only payment received
// beyond its interest is paid as interest and carried on as an overage.
std::optional<double> InterestPaidOf(const RecordedPayment& recorded, PaymentKind kind, double due);

// The amount received for an interest-only payment whose difference to its
// interest goes to the principal balance; none for any other row.
std::optional<double> AmountReceivedOf(const RecordedPayment& recorded, PaymentKind kind);

// The interest that was due with the row: what it paid and what it carried on.
// A row received and carried forward as saved before its interest column held
// the interest paid shows the interest due itself, and its payment then is not
// its interest, principal and escrows.
double InterestDueWith(const AmortizationGrid::Row& row);
