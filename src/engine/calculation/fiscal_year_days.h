#pragma once
// The fiscal year-end day list follows the month list: it offers the days the
// chosen month has and keeps what it can of the day chosen before. Items are
// numbers: the month list's item is the month (0 "- month -"), the day list's
// item the day (0 "- day -").
#include <array>
#include <string>

#include "form.h"

// The month list's items, the month's number being its item.
inline constexpr std::array<const char*, 13> FiscalMonthItems{
    "- month -", "January", "February", "March",     "April",   "May",      "June",
    "July",      "August",  "September", "October", "November", "December"};

// Fills the empty month and day lists as a new loan form shows them: the
// months, and "- day -" with the days 1 to 31 in plain figures. The reports'
// fiscal title line reads both lists' texts.
void AddFiscalYearEndItems(Form& form);

// The days the month item offers: 28 for February, 30 for April, June, September
// and November, 31 for the other months and for "- month -".
constexpr int FiscalMonthDays(int monthItem) {
  switch (monthItem) {
    case 2: return 28;
    case 4:
    case 6:
    case 9:
    case 11: return 30;
    default: return 31;
  }
}

// The day item once the month list shows `monthItem`, from the day item selected
// before (`oldDay`, -1 for none) and whether it was the list's last item: "- day -"
// without a month; the month's last day after a last day; else the old day
// while the month has it; else "- day -".
int FiscalDayAfterMonth(int monthItem, int oldDay, bool oldWasLast);

// A day item's text, the day in plain figures ("3", not " 3"), whichever fill
// made the list: the reports' fiscal title line puts it after the month's name,
// so a list refilled for one loan's month must read as a new form's list for the
// next loan.
std::string FiscalDayText(int day);

// The month list (GadgetFiscalMonth) has just changed: the day list
// (GadgetFiscalDay) is emptied, refilled for the month and its selection kept as
// FiscalDayAfterMonth says.
void FollowFiscalMonth(Form& form);

// A stored fiscal year end put on the lists: the day list is refilled first
// when it does not hold the month's days, so the stored day can be selected. A
// month or a day the lists do not hold shows as none ("- month -", "- day -"):
// selected, it would show blank and give the reports no year end to total by.
void ShowFiscalYearEnd(Form& form, int monthItem, int dayItem);
