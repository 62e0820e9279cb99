#include "fixed_principal_choice.h"

#include "ids.h"

bool FixedPrincipalChosen(const Form& form) { return form.State(GadgetFixedPrincipal) == 1; }
