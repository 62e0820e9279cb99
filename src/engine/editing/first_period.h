#pragma once
// The first period of an edited schedule on the 360/360 basis: from the
// funding date to the first scheduled payment. The form's first payment date
// and odd days describe it together: it is charged one period and the odd
// days, as the calculation charges the first payment. Every row in it is
// charged its own days as any row is (a payment inserted before the first
// scheduled one included), and the first scheduled payment also the odd days
// the form gives beyond those its date implies from the funding date: none
// when they agree, as they do when the first-payment dialog is answered as it
// opens, or the days the user gave of his own. So the odd days stay with the
// first scheduled payment whatever is inserted before it, and no day is
// charged twice or never.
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
// second on top of it.
struct FirstPaymentInterest {
  double days = 0;  // its own days
  double odd = 0;   // the odd days it carries beyond them
};

// The first scheduled payment due on `due`, accruing on `balance` at
// `ratePercent` from `previous` (the funding date, or the date through which
// a payment inserted before it paid interest), with `oddDays` as the form
// gives them. Due on the form's first payment date right after the funding
// date, it is charged one period and the odd days as the calculation charges
// them, to the last bit.
FirstPaymentInterest FirstScheduledInterest(const Workbench& bench, int oddDays, double balance, double ratePercent,
                                            Date64 previous, Date64 due);

// Writes the form's first payment date and odd days, each blue where it
// differs from the one the schedule was calculated from.
void ShowFirstPeriod(Workbench& bench, const std::string& firstPaymentText, int oddDays);
