#include "annual_totals.h"

TotalsPeriods::TotalsPeriods(Date64 firstPayment, int fiscalMonth, int fiscalDay)
    : fiscal_(fiscalMonth >= 1 && fiscalMonth <= 12), month_(fiscalMonth), day_(fiscalDay) {
  const int year = Date64Year(firstPayment);
  label_ = year;
  if (!fiscal_) return;
  const Date64 yearEnd = YearEnd(year);
  // A first payment on the year-end itself belongs to the period that ends
  // that day, as every later payment on a year-end does.
  nextYearEnd_ = firstPayment > yearEnd ? YearEnd(year + 1) : yearEnd;
  label_ = StartYear(nextYearEnd_);
}

int TotalsPeriods::StartYear(Date64 yearEnd) const {
  const Date64 previous = YearEnd(Date64Year(yearEnd) - 1);
  return Date64Year(Date64Add(previous, DateUnitDays, 1));
}

Date64 TotalsPeriods::YearEnd(int year) const {
  const int last = Date64DaysInMonth(year, month_);
  const int day = day_ < 1 ? last : (day_ > last ? last : day_);
  return Date64Make(year, month_, day, 0, 0, 0);
}

bool TotalsPeriods::Closes(Date64 current, Date64 next) const {
  if (!fiscal_) return Date64Year(next) > Date64Year(current);
  return next > nextYearEnd_;
}

void TotalsPeriods::Advance(Date64 next) {
  if (!fiscal_) {
    label_ = Date64Year(next);
    return;
  }
  // A gap of more than a year between payments skips the empty periods.
  do {
    nextYearEnd_ = YearEnd(Date64Year(nextYearEnd_) + 1);
  } while (next > nextYearEnd_ && nextYearEnd_ != Date64Invalid);
  label_ = StartYear(nextYearEnd_);
}
