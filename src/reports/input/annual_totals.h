#pragma once
// Which payments a year's totals row gathers: calendar years, or fiscal years
// that end on a chosen month and day. Shared by the PDF and the HTML reports.
#include <cstdint>

#include "currency64.h"
#include "date64.h"

class TotalsPeriods {
 public:
  // fiscalMonth 0 means calendar years; a fiscalDay beyond the month's end
  // (29 February in a common year) means the month's last day.
  TotalsPeriods(Date64 firstPayment, int fiscalMonth, int fiscalDay);

  bool Fiscal() const { return fiscal_; }
  // The year that labels the open period. A fiscal period is labelled with the
  // calendar year it starts in, the day after the year-end before it: the
  // year-end's own year for 31 December, the year before for any other day.
  int Label() const { return label_; }
  Date64 NextYearEnd() const { return nextYearEnd_; }

  // Between the row dated `current` and the next row dated `next`: true when
  // the open period ends there. Label() still names the period that closed
  // until Advance() moves on to the period of `next`.
  bool Closes(Date64 current, Date64 next) const;
  void Advance(Date64 next);

 private:
  Date64 YearEnd(int year) const;
  int StartYear(Date64 yearEnd) const;

  bool fiscal_ = false;
  int month_ = 0, day_ = 0;
  int label_ = 0;
  Date64 nextYearEnd_ = Date64Invalid;
};

// The five sums of a period or of the whole schedule, exact to the cent
// because they add the amounts as printed.
struct AmountSums {
  Currency64 payment = 0, interest = 0, principal = 0, escrow = 0, other = 0;
  void Clear() { *this = AmountSums{}; }
  AmountSums& operator+=(const AmountSums& more) {
    payment += more.payment;
    interest += more.interest;
    principal += more.principal;
    escrow += more.escrow;
    other += more.other;
    return *this;
  }
};
