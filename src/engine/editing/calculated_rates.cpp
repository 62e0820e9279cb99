#include "calculated_rates.h"

#include <string>

#include "date_text.h"
#include "first_period.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "interest_through.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "regular_payments.h"
#include "row_money.h"

namespace {

Date64 DueDateOf(const AmortizationGrid::Row& row) { return TextToDate(InterestThroughText(row), UserDateMask); }

// The calculated rates of the grid's rows, one a row; none for an inserted
// one.
std::vector<std::optional<CalculatedRate>> RatesOf(const Workbench& bench, const AmortizationGrid& grid) {
  std::vector<std::optional<CalculatedRate>> rates(grid.RowCount());
  CalculatedAdjustments adjustments(bench, grid);
  std::optional<CalculatedRate> last;
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (IsInsertedRow(grid[r])) continue;
    last = last ? adjustments.Next(DueDateOf(grid[r]), last->annualRate) : adjustments.First();
    rates[r] = last;
  }
  return rates;
}

// The day of the month the grid's first scheduled payment is due on; the
// schedule's when it has none that can be read.
int FirstDueDay(const Workbench& bench, const AmortizationGrid& grid) {
  for (int r = 0; r < grid.RowCount(); ++r) {
    if (IsInsertedRow(grid[r])) continue;
    const Date64 due = DueDateOf(grid[r]);
    return due > 0 ? Date64Day(due) : ScheduleDueDay(bench);
  }
  return ScheduleDueDay(bench);
}

}  // namespace

CalculatedAdjustments::CalculatedAdjustments(const Workbench& bench, const AmortizationGrid& grid)
    : variable_(bench.form.State(GadgetRateType) == RateVariable),
      terms_(RateAdjustmentTermsOf(bench.engine.state.VarRateOpts)),
      dates_(terms_, FirstAdjustmentDate(TextToDate(bench.form.Text(GadgetContractDate), UserDateMask),
                                         FirstDueDay(bench, grid), terms_.firstMonths)),
      loanRate_(AmountOf(bench.form, GadgetInterestRate) / 100) {}

CalculatedRate CalculatedAdjustments::Next(Date64 due, double annualRate) {
  if (!Passes(due)) return {annualRate, false};
  return {terms_.worstCase ? WorstCaseRate(terms_, annualRate).annualRate : annualRate, true};
}

CalculatedAdjustments AdjustmentsThrough(const Workbench& bench, const AmortizationGrid& grid, int last) {
  CalculatedAdjustments adjustments(bench, grid);
  bool first = true;
  for (int r = 0; r <= last && r < grid.RowCount(); ++r) {
    if (IsInsertedRow(grid[r])) continue;
    if (!first) adjustments.Passes(DueDateOf(grid[r]));
    first = false;
  }
  return adjustments;
}

void MarkRateAdjusted(AmortizationGrid::Row& row, bool adjusted) {
  const int code = StatusCode(row[ColStatus]);
  if ((code >= StatusRateAdjusted) == adjusted) return;
  const int edited = code >= StatusRateAdjusted ? code - StatusRateAdjusted : code;
  if (edited > 0)
    row[ColStatus] = StatusText((adjusted ? StatusRateAdjusted : 0) + edited, StatusColour(row[ColStatus]));
  else
    row[ColStatus] = adjusted ? StatusText(StatusRateAdjusted, ColourRateAdjusted) : StatusText(0, 0);
}

void RatesAfterDeletedFirstPayment(const Workbench& bench, const AmortizationGrid& before, int deleted,
                                   AmortizationGrid& grid) {
  if (bench.form.State(GadgetRateType) != RateVariable) return;
  const std::vector<std::optional<CalculatedRate>> was = RatesOf(bench, before);
  const std::vector<std::optional<CalculatedRate>> now = RatesOf(bench, grid);
  for (int r = deleted; r < grid.RowCount(); ++r) {
    const std::optional<CalculatedRate>& old = was[r + 1];
    if (!now[r] || !old) continue;
    AmortizationGrid::Row& row = grid[r];
    if (row[ColRate] == RatePercentText(old->annualRate * 100))
      row[ColRate] = RatePercentText(now[r]->annualRate * 100);
    MarkRateAdjusted(row, now[r]->adjusted);
  }
}
