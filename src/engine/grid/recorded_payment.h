#pragma once
// What the user recorded of a payment, kept with its row as itself: the amount
// received for an interest-only payment, and the interest paid with a payment
// that left the rest of the interest due with it unpaid. The row's figures and
// status code are rewritten by every later edit of the row or of an earlier
// one, by a delete and by a reopen; this is not, so what the borrower paid
// stays what it was.
#include <cstdint>

#include "schedule_grid.h"

struct RecordedPayment {
  enum class Kind {
    None,
    // The amount received for an interest-only payment, its difference to the
    // interest due going to the principal balance.
    Received,
    // The interest paid with the payment; the rest of the interest due with
    // it is carried on to the next payment (an interest-only payment that
    // received more carries the overage, which is deducted from it).
    InterestPaid,
  };
  Kind kind = Kind::None;
  int64_t cents = 0;  // whole hundredths, never below 0

  double Amount() const { return static_cast<double>(cents) / 100; }
  bool operator==(const RecordedPayment&) const = default;
};

// `amount` in dollars, to the cent; a negative amount is taken as 0.
RecordedPayment RecordedAmount(RecordedPayment::Kind kind, double amount);

RecordedPayment RecordedOf(const AmortizationGrid::Row& row);
void Record(AmortizationGrid::Row& row, const RecordedPayment& recorded);

// Rows saved before a payment's record was kept beside them tell it by their
// figures and status only: an interest-only payment whose payment was changed
// (status code 3, or 9993 on a rate-change row) was received, and carried its
// difference on when it shows interest carried; a payment inserted that
// carries interest on paid only what its interest column shows. Each such row
// of `grid` that holds no record gets it; `interestOnly` is the loan's count
// of interest-only payments.
void RecordFromFigures(AmortizationGrid& grid, int interestOnly);
