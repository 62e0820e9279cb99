#include "insert_interest.h"

#include <cmath>
#include <cstdint>

#include "accrual_360.h"
#include "date_text.h"
#include "locale_settings.h"
#include "loan_terms.h"

double InsertedPaymentInterest(const InsertAccrual& in, int* periodsPerYear) {
  if (in.ratePercent <= 0) return 0;
  const bool canadian = IsCanadian(in.frequency);
  double accrued = 0;
  if (in.basis == Basis360x360 || canadian) {
    if (canadian && periodsPerYear) *periodsPerYear = PaymentsPerYear(in.periodsCode);
    const Date64 date = TextToDate(in.dateText, UserDateMask);
    const Accrual360 accrual = Accrual360Of(in.ratePercent, canadian, in.periodsCode, in.dueDay);
    const int64_t from = in.from360.value_or(accrual.count.Number(in.start));
    accrued = Accrue360Days(accrual, in.balance, accrual.count.Number(date) - from);
  } else {
    const int64_t days =
        DateDiff(in.startText, UserDateMask, in.dateText, UserDateMask, nullptr, DateUnitDays);
    const double r = in.ratePercent / 100;
    accrued = in.basis == Basis365x360 ? in.balance * (r / 360 * 365) / 365 * days : in.balance * r / 365 * days;
  }
  return std::floor(accrued * 100 + 0.5) / 100;
}
