#include "rate_adjustments.h"

#include "date_text.h"
#include "due_date_steps.h"
#include "number_text.h"

namespace {

constexpr int kBeyondAnyTerm = 601;  // months

int MonthsOf(const std::string& years, const std::string& months) {
  return static_cast<int>(ValLocale(years) * 12 + ValLocale(months));
}

}  // namespace

RateAdjustments RateAdjustmentsOf(const std::array<std::string, 7>& options) {
  return {MonthsOf(options[0], options[1]), MonthsOf(options[2], options[3]), ValLocale(options[4]),
          ValLocale(options[5]), ValLocale(options[6]) == 1};
}

Date64 FirstRateAdjustment(Date64 contract, int dueDay, const RateAdjustments& adjustments) {
  if (adjustments.monthsToFirst <= 0) return AddToDate(contract, DateUnitMonths, kBeyondAnyTerm, 0);
  Date64 start = contract;
  if (Date64Day(start) != dueDay) {
    int day = dueDay;
    if (Date64Month(start) == 2 && dueDay > 28)
      day = 28;
    else if (dueDay > 30)
      day = 30;
    start = WithDay(start, day);
  }
  return AddToDate(start, DateUnitMonths, adjustments.monthsToFirst, 0);
}

Date64 NextRateAdjustment(Date64 adjustment, const RateAdjustments& adjustments) {
  const int months = adjustments.monthsBetween;
  return AddToDate(adjustment, DateUnitMonths, months > 0 ? months : kBeyondAnyTerm, 0);
}

bool DueAfterAdjustment(Date64 due, Date64 adjustment) {
  // An adjustment past the last date we can hold never comes.
  return adjustment > 0 && due / SecondsPerDay > adjustment / SecondsPerDay;
}

WorstCaseRate WorstCaseRateAfter(double rate, const RateAdjustments& adjustments) {
  const double cap = adjustments.capPercent;
  const double change = adjustments.changePercent;
  if (cap > 0 && rate * 100 + change > cap) return {cap / 100, cap / 100 != rate};
  return {(rate * 100 + change) * 0.01, true};
}
