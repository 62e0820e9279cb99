#pragma once
// The refinancing breakeven calculator's texts read from the form for its report.
#include <string>

#include "form.h"
#include "html_report.h"

// `name` is the borrower's name the user gave for the title, possibly empty.
BreakevenTexts FillBreakevenTexts(Form& form, const std::string& name);
