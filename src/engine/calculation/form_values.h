#pragma once
// Reading loan terms out of the form's controls.
#include "form.h"
#include "ids.h"

// Amounts and rates: locale number text with its thousands separators removed.
double AmountOf(const Form& form, GadgetId gadget);
// Term fields: whole numbers, thousands separators removed first.
int TermFieldOf(const Form& form, GadgetId gadget);
// Counts and odd days: the whole number the text begins with, read as the term
// fields are. A count's mask groups its thousands: 1,200 is 1200, not 1.
int CountOf(const Form& form, GadgetId gadget);
// "Yes" of a No/Yes list counts only as item 1 for some lists and as any item
// other than "No" for others.
inline bool IsYesItem(const Form& form, GadgetId gadget) { return form.State(gadget) == 1; }
inline bool IsNotNoItem(const Form& form, GadgetId gadget) { return form.State(gadget) != 0; }
// The interest-only payments that come on top of the term's amortizing ones:
// all `interestOnlyCount` of them when the schedule is extended by them, else
// none (they are payments of the term).
int ExtendingInterestOnlyPayments(const Form& form, int interestOnlyCount);
// The loan's interest-free payments as the form holds them: none while it has
// interest-only payments.
int InterestFreePayments(const Form& form);
// The PeriodsCode of the selected frequency.
int SelectedPeriodsCode(const Form& form);
