#pragma once
// Shows the preference values in the preferences window's controls, and puts
// the factory values there for Reset. Neither changes a stored preference.
#include <string>

#include "colours.h"
#include "form.h"
#include "preference_rules.h"

// Every control from the preference globals; sets the working report font and
// WorkingComments, and brings a saved frequency, report style or row colour
// outside its list back to its first choice (the global too).
void FillPreferencesForm(Form& form);
// The two comment check boxes, enabled only when a default comment line holds text.
void FillCommentOptions(Form& form);
// The factory values on screen, the working report font and comment lines
// included; `programFolder` without a final "/" decides the data folder shown.
void ResetPreferencesForm(Form& form, const std::string& programFolder);

// The interest-basis options as the frequency rule leaves them.
void ApplyAccrualChoice(Form& form, const AccrualChoice& choice);
// The basis option selected now (0-2), -1 for none.
int SelectedBasis(const Form& form);
// The row-colour sample: black on white, every other row in `alternate`.
void ShadeRowSample(Form& form, Colour alternate);
// The late-fee fields empty of value, as when the late fee is off.
void ZeroLateFeeFields(Form& form);
