#pragma once
// The interest an extra payment pays when it is put between two scheduled
// ones: what accrues on the balance from the previous payment (or the
// funding date) to the new date, at the typed rate on the loan's basis.
#include <cstdint>
#include <optional>
#include <string>

#include "date64.h"

struct InsertAccrual {
  Date64 start = 0;        // the previous payment's date, or the funding date
  std::string startText;   // the same in the user's date format
  std::string dateText;    // the new payment's date in the user's date format
  double ratePercent = 0;  // annual rate in percent
  double balance = 0;      // the principal balance the interest accrues on
  int basis = 0;           // InterestBasis
  int frequency = 0;       // PaymentFrequency index; above 9 Canadian
  int periodsCode = 12;    // the frequency's PeriodsCode (260 and 520 for 26 and 52)
  int dueDay = 1;          // the day the loan's payments are due on
  // On the 360/360 count, the day number the interest accrues from where it
  // is not `start`'s: before the first scheduled payment, the first period's
  // start for the schedule's first row, and no day before it for the others.
  std::optional<int64_t> from360;
};

// Accrued interest rounded to the cent (0 for a rate of 0 or below): on the
// 360/360 basis, and for every Canadian frequency, the accrual every row of
// the schedule is charged by (accrual_360.h), nothing for a payment due on or
// before the day it accrues from. A Canadian frequency also gives
// its payments per year through `periodsPerYear` (may be null); others leave
// it alone.
double InsertedPaymentInterest(const InsertAccrual& in, int* periodsPerYear);
