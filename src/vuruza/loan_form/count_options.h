#pragma once
// The count rules applied to the loan form: reads the terms they depend on and
// sets the other count and the equalize and extend options.
#include "count_rules.h"
#include "form.h"
#include "ids.h"

EqualizeTerms EqualizeTermsOf(const Form& form);
// Whether the equalize-payments option applies to the loan on the form.
bool EqualizeRuleHolds(const Form& form);

// Carries out a count handler's follow-up; `otherCount` is the count not being edited.
void ApplyCountFollowUp(Form& form, GadgetId otherCount, const CountFollowUp& up);
// Enables the two counts by the interest rate on the form.
void ApplyRateToCounts(Form& form);
