#include "count_options.h"

#include "form_values.h"
#include "number_text.h"

EqualizeTerms EqualizeTermsOf(const Form& form) {
  EqualizeTerms terms;
  terms.payment = ValLocale(StripThousands(form.Text(GadgetPeriodicPayment)));
  terms.calcIfZero = form.State(GadgetCalcIfZero) == 1;
  terms.fixedRate = form.State(GadgetRateType) == 0;
  return terms;
}

bool EqualizeRuleHolds(const Form& form) {
  return EqualizeApplies(CountOf(form, GadgetInterestFreeCount), EqualizeTermsOf(form));
}

void ApplyCountFollowUp(Form& form, GadgetId otherCount, const CountFollowUp& up) {
  // Setting the other count raises its own text-changed rules first; the states
  // set after it are the ones that hold.
  if (up.zeroOtherCount) form.SetText(otherCount, "0");
  form.SetEnabled(otherCount, up.otherCountEnabled);
  if (up.equalizeToNo) form.SetState(GadgetEqualize, 0);
  form.SetEnabled(GadgetEqualize, up.equalizeEnabled);
  if (up.extendToNo) form.SetState(GadgetExtend, 0);
  form.SetEnabled(GadgetExtend, up.extendEnabled);
}

void ApplyRateToCounts(Form& form) {
  const double rate = ValLocale(StripThousands(form.Text(GadgetInterestRate)));
  const CountFieldStates states = CountFieldsForRate(rate, CountOf(form, GadgetInterestOnlyCount));
  form.SetEnabled(GadgetInterestFreeCount, states.interestFreeEnabled);
  form.SetEnabled(GadgetInterestOnlyCount, states.interestOnlyEnabled);
}
