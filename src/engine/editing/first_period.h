#pragma once
// The first period of an edited schedule on the 360/360 basis. It starts
// where the calculation starts it: one period and the odd days the form gives
// before the first payment date, which is the funding date where the odd days
// are those the dates imply; odd days the user gave beyond them start it
// before the funding date, fewer after it. Due right after that start, the
// first scheduled payment is charged one period up to its date and the odd
// days (negative ones credited), as the calculation charges it. A first
// payment moved takes the odd days the first-payment dialog gives for its new
// date, which place the start anew (those the date implies on the funding
// date); a deleted one leaves the start where it was, the next payment taking
// the days between the two as odd days. A payment inserted before the first
// scheduled one is charged the days from the row before it, from the start
// for the first, on the balance then outstanding, as every later row is, and
// so is the first scheduled payment after it; a row due on or before the
// start is charged nothing. So every day the calculation charges is charged
// once, on the balance outstanding that day. The first scheduled payment
// pays the odd days' interest the form gives, on the amount funded, on top
// of its regular payment whatever is inserted before it, as the calculation
// and the first-payment dialog have it: only its split changes.
// The actual-day bases have no odd days: their first period starts on the
// funding date, from which every row is charged its calendar days.
#include <cstdint>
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

// The day the first period starts on, as a day number of the loan's count of
// days (ScheduleAccrual's): one period and `oddDays` (the form's) before the
// form's first payment date, or the first payment the rows were calculated
// from when the form's cannot be read; `oddDays` before the funding date when
// neither can. A Canadian period is counted as any other of its frequency.
int64_t FirstPeriodStart(const Workbench& bench, int oddDays);

// The day a row up to the first scheduled payment starts accruing from, as a
// day number of the loan's count: the first period's start for the
// schedule's first row (`first`), else the later of that start and
// `previous`, the date through which the row before it paid interest. A row
// due on or before it accrues nothing.
int64_t FirstPeriodAccrualFrom(const Workbench& bench, int oddDays, bool first, Date64 previous);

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
// `ratePercent`, with `oddDays` as the form gives them for its first payment
// date. As the schedule's first row (`first`) it is charged one period and
// the odd days from the first period's start as the calculation charges
// them, to the last bit; after an inserted payment, which paid interest
// through `previous`, its days from that date (from the start when that is
// the later) and no odd days.
FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            bool first, Date64 previous, Date64 due);

// Interest on `balance` at `ratePercent`, unrounded, of a row due on `due`
// that a payment inserted before the first scheduled one is or follows: the
// days from FirstPeriodAccrualFrom (`first`, `previous` as it takes them).
double FirstPeriodAccrual(const Workbench& bench, int oddDays, double balance, double ratePercent, bool first,
                          Date64 previous, Date64 due);

// Writes the form's first payment date and odd days, each blue where it
// differs from the one the schedule was calculated from.
void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays);
// The same with the odd days as the field's text.
void ShowFirstPeriodTexts(Workbench& bench, const std::string& firstPaymentText, const std::string& oddDaysText);
