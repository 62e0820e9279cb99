#pragma once
// The first period of an edited schedule on the 360/360 basis: from the
// funding date to the first scheduled payment. It is charged one period up to
// the first payment date from the period's regular start, one period before
// the first payment the rows were calculated from, and the odd days the form
// gives (negative ones credited), as the calculation charges the first
// payment. The odd days are the first scheduled payment's whatever is
// inserted before it, as the first-payment dialog tells the user, on the
// amount funded, and paid on top of its regular payment; a payment inserted
// before it is charged its own days from the period's accrual start on: the
// regular start, or the funding date when the loan was funded after it
// (negative odd days). No row is charged a day before the funding date, and
// after a payment inserted before it the first scheduled payment is charged
// from that payment's date, credited none of the days before the funding
// date. The start stays where the calculation put it when the first payment
// moves: the odd days the form then gives count the days it moved by, which
// its own span gives up. So no recalculation moves the odd days to another
// row, a first payment moved changes nothing before it, the steps give the
// same rows in either order, and no day is charged twice or never.
#include <cstdint>
#include <string>

#include "accrual_360.h"
#include "date64.h"
#include "day_count_360.h"
#include "workbench.h"

// The day the loan's payments are due on: the day of the first payment its
// rows were calculated from, which a first payment moved to another day
// keeps; the day of the first payment date on the form when that is unknown.
int ScheduleDueDay(const Workbench& bench);

// How a row of the schedule at `ratePercent` accrues on the 360/360 basis.
Accrual360 ScheduleAccrual(const Workbench& bench, double ratePercent);

// The odd days a first scheduled payment due on `firstPayment` implies from
// the funding date, by the count every row is charged by; 0 when the funding
// date cannot be read.
int OddDaysImplied(const Workbench& bench, Date64 firstPayment);

// The days of the span from `previous` to a date that a payment inserted
// before the first scheduled one, or the first scheduled payment after such a
// payment, is not charged: those before the first period's accrual start.
// That start is the period's regular start, or the funding date when the loan
// was funded after it (the odd days its dates imply are negative): the odd
// days then credit no day a row before was charged, and the first scheduled
// payment carries none of them below zero. Both stay where they are whatever
// the first payment date moves to.
int64_t DaysBeforeAccrualStart(const Workbench& bench, const DayCount360& count, Date64 previous);

// Unrounded interest of a payment inserted before the first scheduled one,
// on `balance` at `ratePercent` from `previous` to `due`.
double InsertedFirstPeriodInterest(const Workbench& bench, double balance, double ratePercent, Date64 previous,
                                   Date64 due);

// The interest of the first scheduled payment in two parts, each to the cent:
// the regular payment stands for the first, and the first payment pays the
// odd days the form gives on top of it.
struct FirstPaymentInterest {
  double days = 0;  // its own days
  double odd = 0;   // the odd days it carries beyond them
  // The odd days' interest it pays on top of its regular payment: that of
  // the odd days the form gives, as the calculation adds it, whatever a
  // payment inserted before it took off them.
  double oddPaid = 0;
};

// The odd days' interest the first scheduled payment pays on top of its
// regular payment at `ratePercent`, `oddDays` as the form gives them: on the
// amount funded, unrounded.
double OddDaysPaid(const Workbench& bench, int oddDays, double ratePercent);

// The first scheduled payment due on `due`, accruing on `balance` at
// `ratePercent` from `previous` (the funding date when it is the schedule's
// first row, `fromFunding`, else the date through which a payment inserted
// before it paid interest), with `oddDays` as the form gives them for its
// first payment date. Due on the date its rows were calculated from, right
// after the funding date, it is charged one period and the odd days as the
// calculation charges them, to the last bit. After a payment inserted before
// it, it is charged its own days from the accrual start at the earliest, and
// of the odd days those the accrual start did not take off already.
FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            bool fromFunding, Date64 previous, Date64 due);

// Writes the form's first payment date and odd days, each blue where it
// differs from the one the schedule was calculated from.
void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays);
// The same with the odd days as the field's text.
void ShowFirstPeriodTexts(Workbench& bench, const std::string& firstPaymentText, const std::string& oddDaysText);
