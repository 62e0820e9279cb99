#pragma once
// The first period of an edited schedule on the 360/360 basis: from the
// funding date to the first scheduled payment. Due right after the funding
// date, the first scheduled payment is charged one period up to its date from
// the period's regular start, one period before the first payment the rows
// were calculated from, and the odd days the form gives (negative ones
// credited), as the calculation charges it. The start stays where the
// calculation put it when the first payment moves: the odd days the form then
// gives count the days it moved by, which its own span gives up. A payment
// inserted before it is charged the days from the row before it, the funding
// date for the first, on the balance then outstanding, as every later row is,
// and so is the first scheduled payment after it: every day from the funding
// date is charged once, on the balance outstanding that day. The first
// scheduled payment pays the odd days' interest the form gives, on the amount
// funded, on top of its regular payment whatever is inserted before it, as
// the calculation and the first-payment dialog have it: only its split
// changes.
#include <string>

#include "accrual_360.h"
#include "date64.h"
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

// The interest of the first scheduled payment in two parts, each to the cent:
// the regular payment stands for the first, and the first payment pays the
// odd days the form gives on top of it.
struct FirstPaymentInterest {
  double days = 0;  // its own days
  double odd = 0;   // the odd days it is charged beyond them: none after an inserted payment
  // The odd days' interest it pays on top of its regular payment: that of
  // the odd days the form gives, as the calculation adds it, whatever is
  // inserted before it.
  double oddPaid = 0;
};

// The odd days' interest the first scheduled payment pays on top of its
// regular payment at `ratePercent`, `oddDays` as the form gives them: on the
// amount funded, unrounded.
double OddDaysPaid(const Workbench& bench, int oddDays, double ratePercent);

// The first scheduled payment due on `due`, accruing on `balance` at
// `ratePercent` from `previous` (the funding date when it is the schedule's
// first row, `fromFunding`, else the date through which the payment inserted
// before it paid interest), with `oddDays` as the form gives them for its
// first payment date. Right after the funding date it is charged one period
// and the odd days as the calculation charges them, to the last bit; after an
// inserted payment, its days from that payment's date and no odd days.
FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            bool fromFunding, Date64 previous, Date64 due);

// Writes the form's first payment date and odd days, each blue where it
// differs from the one the schedule was calculated from.
void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays);
// The same with the odd days as the field's text.
void ShowFirstPeriodTexts(Workbench& bench, const std::string& firstPaymentText, const std::string& oddDaysText);
