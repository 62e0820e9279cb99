#pragma once
// The refinancing breakeven calculator on the calculators tab: the total of the
// closing costs, the monthly savings, and the months until the savings have
// paid the costs. Its fields are its only state.
#include <functional>
#include <string>

#include "form.h"
#include "ids.h"
#include "workbench.h"

// The months field once an input changed after the last calculation.
inline constexpr const char* BreakevenStale = "- - - ";

// Months to break even: costs / savings, halves rounded up to two decimals.
// Only meaningful for savings above zero.
double BreakevenMonths(double totalCosts, double monthlySavings);

// After a cost or payment field was left: marks the months stale (and keeps
// them from being printed) when the field's text (without thousands
// separators) differs from `snapshot`, puts
// malformed amounts back to zero, recomputes the total or the savings, and
// enables "Calculate Breakeven Period" exactly when both are above zero (the
// print button goes off with it).
void BreakevenFieldLeft(Form& form, GadgetId field, const std::string& snapshot);

// Total costs and savings both above zero.
bool BreakevenStepsComplete(const Form& form);
// The payment field that is not above zero (the current one first), or 0.
int BreakevenMissingPayment(const Form& form);
// "Calculate Breakeven Period": the months into their field; the print button
// is enabled when they are above zero. False, with nothing changed, while the
// costs or the savings are not above zero.
bool CalculateBreakeven(Form& form);

// FormParam for the breakeven report of the preview window.
std::string BreakevenReportParam(const std::string& name);

// What printing the report needs of the shell.
struct BreakevenPrinting {
  // Asks for the name to print, suggesting one; "" when cancelled.
  std::function<std::string(const std::string& suggested)> askName;
  // Shows the report that FormParam names until the user closes it, then closes its window.
  std::function<void()> preview;
};
// The print button: the name asked (the loan's name suggested), the please-wait
// window up, the report shown; afterwards FormParam is empty again and the main
// window active with its normal cursor.
void PrintBreakevenReport(Workbench& bench, const BreakevenPrinting& printing);
