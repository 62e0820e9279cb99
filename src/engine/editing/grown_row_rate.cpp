#include "grown_row_rate.h"

#include "date_text.h"
#include "engine_state.h"
#include "first_period.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "rate_adjustments.h"

GrownRowRate RateOfGrownRow(const Workbench& bench, double beforePercent, Date64 before, Date64 due) {
  const Form& form = bench.form;
  const bool loansOwn = beforePercent == 0;
  GrownRowRate grown{loansOwn ? AmountOf(form, GadgetInterestRate) : beforePercent, false};
  if (form.State(GadgetRateType) != RateVariable) return grown;
  const Date64 contract = TextToDate(form.Text(GadgetContractDate), UserDateMask);
  if (contract <= 0) return grown;

  // The loan's own rate is projected from the start; the payment's, from the
  // adjustments that came after it.
  const RateAdjustments adjustments = RateAdjustmentsOf(bench.engine.state.VarRateOpts);
  double rate = grown.ratePercent / 100;
  bool projected = false;
  for (Date64 adjustment = FirstRateAdjustment(contract, ScheduleDueDay(bench), adjustments);
       DueAfterAdjustment(due, adjustment); adjustment = NextRateAdjustment(adjustment, adjustments)) {
    const bool since = !DueAfterAdjustment(before, adjustment);
    grown.afterAdjustment = grown.afterAdjustment || since;
    if (adjustments.worstCase && (since || loansOwn)) {
      rate = WorstCaseRateAfter(rate, adjustments).rate;
      projected = true;
    }
  }
  if (projected) grown.ratePercent = rate * 100;
  return grown;
}
