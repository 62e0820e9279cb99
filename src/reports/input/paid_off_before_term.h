#pragma once
// The early-payoff note the PDF and the HTML reports print.
#include "report_input.h"

// The schedule pays the loan off before the payments its term expects: the
// last row leaves nothing owing and falls before the end of the term.
bool PaidOffBeforeTerm(const ReportInput& input);
