#pragma once
// Whether a schedule is edited as one paying a fixed principal: the form's
// "Fixed prin pymts?" choice. A loan without interest is built as one paying
// a fixed principal, each payment the same share of it, but every edit goes by
// the form's choice, as it does once the loan is opened again with its
// schedule: a save and an open between two steps change nothing.
#include "form.h"

bool FixedPrincipalChosen(const Form& form);
