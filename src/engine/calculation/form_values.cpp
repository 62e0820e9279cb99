#include "form_values.h"

#include "number_text.h"
#include "whole_number.h"

double AmountOf(const Form& form, GadgetId gadget) {
  return ValLocale(StripThousands(form.Text(gadget)));
}

int TermFieldOf(const Form& form, GadgetId gadget) {
  return static_cast<int>(LeadingWholeNumber(StripThousands(form.Text(gadget))));
}

int CountOf(const Form& form, GadgetId gadget) { return TermFieldOf(form, gadget); }

int ExtendingInterestOnlyPayments(const Form& form, int interestOnlyCount) {
  return interestOnlyCount > 0 && form.State(GadgetExtend) == 1 ? interestOnlyCount : 0;
}

int InterestFreePayments(const Form& form) {
  return CountOf(form, GadgetInterestOnlyCount) < 1 ? CountOf(form, GadgetInterestFreeCount) : 0;
}

int SelectedPeriodsCode(const Form& form) {
  return form.ItemData(GadgetFrequency, form.State(GadgetFrequency));
}
