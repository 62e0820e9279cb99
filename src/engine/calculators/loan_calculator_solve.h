#pragma once
// The loan calculator's arithmetic: from four of amount, annual rate, term and
// periodic payment to the one left at zero. Canadian loans go to the engine's
// Canadian solver; everything else is solved here with the calculator's own
// rounding, which differs in places from the schedule engine's on purpose.
#include <string>
#include <utility>
#include <vector>

#include "ids.h"

// The calculator's fields and options as Calculate reads them.
struct CalculatorTerms {
  double amount = 0;       // A
  double ratePercent = 0;  // R: the annual (365/360: nominal) rate in percent
  double payment = 0;      // P
  int code = 12;           // item data of the enabled frequency list (1 ... 52, 260, 520)
  bool canadian = false;
  int basis = 0;           // 0 360/360, 1 365/365, 2 365/360
  int weeks = 0;           // the term of weekly-type codes
  int years = 0;           // the term of the others
  int months = 0;
};

// The term as entered: weeks for weekly-type codes, else years x 12 + months.
int EnteredTerm(const CalculatorTerms& terms);
// Number of payments of the entered term. Month-based: months / (12 / code)
// to the nearest whole number, a half going to the even one.
int CalculatorPaymentCount(const CalculatorTerms& terms);
// Canadian: the periodic rate as a fraction, by semi-annual compounding.
// Otherwise percent per payment: R / code, or R / 360 x 365 / code on 365/360.
double CalculatorPeriodicRate(const CalculatorTerms& terms);

enum class CalcUnknown { Amount, Rate, Term, Payment };

// The values a solve starts from: the terms, with the payment set to 0 when
// nothing else is missing (then the payment is recalculated).
struct CalculatorSolve {
  CalculatorTerms terms;
  int enteredTerm = 0;   // T0
  int payments = 0;      // n
  double periodicRate = 0;  // i, as CalculatorPeriodicRate gives it
};
CalculatorSolve PrepareCalculatorSolve(const CalculatorTerms& terms);
// False when there is nothing to calculate with.
bool HasValuesToSolve(const CalculatorSolve& solve);
// The value a Canadian solve finds: amount, rate, term or (else) payment.
CalcUnknown CanadianUnknown(const CalculatorSolve& solve);

// The outcome of a solve: the field texts to write, in order, or a message
// that ends the calculation with the focus on `focus` and nothing written.
struct CalculatorOutcome {
  CalcUnknown solved = CalcUnknown::Payment;
  std::vector<std::pair<GadgetId, std::string>> writes;
  std::string message;  // empty on success
  std::string title;
  int flags = 0;
  GadgetId focus = GadgetCalcAmount;
};

// Canadian loans: only the solved field is written.
CalculatorOutcome SolveCanadianCalculator(const CalculatorSolve& solve);
// Every other loan: every field is rewritten.
CalculatorOutcome SolveStandardCalculator(const CalculatorSolve& solve);

// How a solve is written back into the fields. What a standard solve found: the amount, the number of payments, the payment
// and the periodic rate as a fraction.
struct StandardShown {
  double amount;
  double payments;
  double payment;
  double periodicRate;
};

// Every field rewritten: the amount, the term (the entered one when there was
// one), the payment in cents, the entered rate or the solved one.
CalculatorOutcome ShowStandardSolve(const CalculatorSolve& solve, CalcUnknown sought, const StandardShown& found);
// Only the solved field written; a term of payments becomes weeks or years and months.
CalculatorOutcome ShowCanadianSolve(const CalculatorSolve& solve, CalcUnknown solved, double result);

// A solve that ends on "Your current input prevents me from completing the
// calculation.", with `detail` as its second paragraph when not empty.
CalculatorOutcome CalculatorRefusal(CalcUnknown unknown, const std::string& detail, const char* title);
