#pragma once
// First payment dates the form derives from the contract date and the payment
// frequency, and the reminders that go with them.
#include <cstdint>
#include <string>

#include "date64.h"
#include "due_date_steps.h"

// A first payment on or before the contract date, stepped along the pair's due
// days until it lies after the contract date. The first payment counts as the
// first half when it falls on d1, else as the second.
SemiMonthlyDue StepPastContract(Date64 firstPayment, Date64 contract, int d1, int d2);

// A new semi-monthly loan's first payment: five days after the contract date
// when that is a due day (`stood`), else the first due date more than five days
// after it.
struct SemiMonthlyStart {
  SemiMonthlyDue due;
  bool stood = false;
};
SemiMonthlyStart SemiMonthlyFirstPayment(Date64 contract, int d1, int d2);

// Whether a first payment after the contract date is other than one regular
// period after it (semi-monthly: not on a due day of the pair).
bool IsIrregularFirstPayment(Date64 contract, Date64 firstPayment, int periodsCode, int d1, int d2);

inline constexpr const char* OddDaysCheckNote =
    "\r\n(You should also check your 'Odd days/1st pymt' entry for the first payment period.)";
inline constexpr const char* OddDaysConsiderNote =
    "\r\n(You should also consider an 'Odd days/1st pymt' entry for the first payment period.)";
// The reminder about the odd days of a semi-monthly first period that is not 15
// days long: "" when the period is 15 days or the odd days already make up for it.
std::string SemiMonthlyOddDaysNote(int64_t days, int64_t oddDays);
