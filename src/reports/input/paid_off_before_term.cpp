#include "paid_off_before_term.h"

#include <cstdint>

#include "date64.h"
#include "date_text.h"
#include "loan_description.h"
#include "locale_settings.h"
#include "number_text.h"
#include "schedule_grid.h"
#include "whole_number.h"

bool PaidOffBeforeTerm(const ReportInput& in) {
  const int n = static_cast<int>(in.rows.size());
  if (n == 0) return false;
  const ReportLoan& loan = in.loan;
  int expected = ScheduledPayments(loan);
  const int64_t interestOnly = LeadingWholeNumber(loan.interestOnlyField);
  if (interestOnly > 0 && loan.extendSchedule) expected += static_cast<int>(interestOnly);
  const auto& last = in.rows.back();
  if (expected - n <= 0 || ValLocale(last[ColBalance]) + ValLocale(last[ColNoIntPaid]) > 0)
    return false;
  const Date64 contract = TextToDate(loan.contractDate, UserDateMask);
  if (contract <= 0) return false;
  const Date64 termEnd = AddToDate(contract, loan.periodsPerYear <= 24 ? DateUnitMonths : DateUnitWeeks,
                                   TermCount(loan));
  return TextToDate(last[ColDate], UserDateMask) < termEnd;
}
