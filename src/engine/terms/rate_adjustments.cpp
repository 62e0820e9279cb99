#include "rate_adjustments.h"

#include <algorithm>

#include "date_text.h"
#include "due_date_steps.h"
#include "number_masks.h"
#include "number_text.h"

namespace {

int MonthsOf(const std::string& years, const std::string& months) {
  return static_cast<int>(ValLocale(years) * 12 + ValLocale(months));
}

// Months beyond any term.
constexpr int kNever = 601;

}  // namespace

RateAdjustmentTerms RateAdjustmentTermsOf(const std::array<std::string, 7>& options) {
  RateAdjustmentTerms terms;
  terms.firstMonths = MonthsOf(options[0], options[1]);
  terms.intervalMonths = MonthsOf(options[2], options[3]);
  terms.capPercent = ValLocale(options[4]);
  terms.changePercent = ValLocale(options[5]);
  terms.worstCase = ValLocale(options[6]) == 1;
  return terms;
}

Date64 FirstAdjustmentDate(Date64 contract, int dueDay, int months) {
  if (months <= 0) return AddToDate(contract, DateUnitMonths, kNever, 0);
  Date64 start = contract;
  if (Date64Day(start) != dueDay) {
    int day = dueDay;
    if (Date64Month(start) == 2 && dueDay > 28)
      day = 28;
    else if (dueDay > 30)
      day = 30;
    start = WithDay(start, day);
  }
  return AddToDate(start, DateUnitMonths, months, 0);
}

double ShownRatePercent(double percent) { return ValLocale(FormatNumber(percent, RateColumnMask, true)); }

ProjectedRate WorstCaseRate(const RateAdjustmentTerms& terms, double annualRate) {
  const double was = ShownRatePercent(annualRate * 100);
  double percent = ShownRatePercent(was + terms.changePercent);
  if (terms.capPercent > 0) percent = std::min(percent, ShownRatePercent(terms.capPercent));
  return {percent / 100, percent != was};
}

bool AdjustmentDates::PassedBy(Date64 due) {
  if (next_ <= 0 || due / SecondsPerDay <= next_ / SecondsPerDay) return false;
  next_ = AddToDate(next_, DateUnitMonths, terms_.intervalMonths > 0 ? terms_.intervalMonths : kNever, 0);
  return true;
}
