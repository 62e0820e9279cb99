#include "loan_calculator_solve.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "ids.h"
#include "loan_calculator_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "number_masks.h"
#include "numeric_entry.h"

namespace {

double FourDecimalsHalfUp(double x) { return static_cast<double>(static_cast<int64_t>(x * 10000 + 0.5)) / 10000; }

// The value into the field when its mask shows it whole; false, writing
// nothing, when it would drop digits.
bool WriteField(CalculatorOutcome& out, GadgetId field, double value, const char* mask, bool round) {
  const std::optional<std::string> text = FieldNumberText(value, mask, round);
  if (text) out.writes.emplace_back(field, *text);
  return text.has_value();
}

bool WriteTerm(CalculatorOutcome& out, int code, double termShown) {
  if (IsWeeklyType(code)) return WriteField(out, GadgetCalcWeeks, termShown, CalcWeeksMask, false);
  const double years = std::floor(termShown / 12);
  return WriteField(out, GadgetCalcYears, years, TermYearsMonthsMask, false) &&
         WriteField(out, GadgetCalcMonths, termShown - years * 12, MonthsBeyondYearsMask, false);
}

bool Showable(double value) { return std::isfinite(value) && value >= 0; }

// A term in weeks or in months, as WriteTerm takes it, beyond the longest a
// loan may have: a payment barely above one period's interest pays a loan down
// over centuries, and the term fields would show them.
bool BeyondTermLimit(int code, double termShown) {
  return termShown > (IsWeeklyType(code) ? MaxTermWeeks : MaxTermMonths);
}

const char* FieldName(GadgetId field, int basis) {
  switch (field) {
    case GadgetCalcAmount: return "Loan Amount";
    case GadgetCalcPayment: return "Periodic Payment";
    case GadgetCalcRate: return basis == Basis365x360 ? "Nominal Interest Rate" : "Annual Interest Rate";
    default: return "Loan Term";
  }
}

// The field a result was too wide for, named: nothing was written.
CalculatorOutcome TooLargeFor(CalcUnknown solved, GadgetId field, int basis) {
  return CalculatorRefusal(solved, std::string("(The calculated ") + FieldName(field, basis) + CalcMsgLargerThanField,
                           CalcTitleUnable);
}

}  // namespace

CalculatorOutcome CalculatorRefusal(CalcUnknown unknown, const std::string& detail, const char* title) {
  CalculatorOutcome out;
  out.solved = unknown;
  out.message = CalcMsgCannotComplete;
  if (!detail.empty()) out.message += "\r\n\r\n" + detail;
  out.title = title;
  out.flags = mb::Ok | mb::IconInformation;
  out.focus = GadgetCalcAmount;
  return out;
}

CalculatorOutcome ShowStandardSolve(const CalculatorSolve& s, CalcUnknown sought, const StandardShown& found) {
  const CalculatorTerms& t = s.terms;
  double term = std::ceil(found.payments * 12 / t.code);
  if (t.code == 52) term = found.payments;
  if (t.code == 26) term = 2 * found.payments;
  if (s.enteredTerm > 0) term = s.enteredTerm;

  double rate = t.ratePercent;
  if (rate <= 0) {
    double i = found.periodicRate;
    if (t.basis == 2) i = i * 360 / 365;
    rate = FourDecimalsHalfUp(i * t.code * 100);
    if (!(rate > 0)) return CalculatorRefusal(sought, CalcMsgNoPositiveRate, CalcTitleUnable);
  }
  if (BeyondTermLimit(t.code, term)) return CalculatorRefusal(sought, CalcMsgTermBeyondLimit, CalcTitleUnable);
  const double payment = CentsHalfUp(found.payment);
  for (double value : {found.amount, term, payment, rate})
    if (!Showable(value)) return CalculatorRefusal(sought, "", CalcTitleUnable);

  // A result wider than its field is no result: nothing is written.
  CalculatorOutcome out;
  out.solved = sought;
  if (!WriteField(out, GadgetCalcAmount, found.amount, MoneyMask, true))
    return TooLargeFor(sought, GadgetCalcAmount, t.basis);
  if (!WriteTerm(out, t.code, term)) return TooLargeFor(sought, GadgetCalcYears, t.basis);
  if (!WriteField(out, GadgetCalcPayment, payment, MoneyMask, true))
    return TooLargeFor(sought, GadgetCalcPayment, t.basis);
  if (!WriteField(out, GadgetCalcRate, rate, CalcRateMask, true)) return TooLargeFor(sought, GadgetCalcRate, t.basis);
  return out;
}

CalculatorOutcome ShowCanadianSolve(const CalculatorSolve& s, CalcUnknown solved, double result) {
  const int code = s.terms.code;
  CalculatorOutcome out;
  out.solved = solved;
  bool written = false;
  GadgetId field = GadgetCalcAmount;
  switch (solved) {
    case CalcUnknown::Amount: written = WriteField(out, field, result, MoneyMask, true); break;
    case CalcUnknown::Payment:
      field = GadgetCalcPayment;
      written = WriteField(out, field, result, MoneyMask, true);
      break;
    case CalcUnknown::Rate:
      field = GadgetCalcRate;
      written = WriteField(out, field, result, CalcRateMask, true);
      break;
    case CalcUnknown::Term: {
      // An accelerated loan is not paid off until the payment after a fraction.
      const double payments = code > 52 ? std::ceil(result) : std::floor(result + 0.5);
      const int ppy = PaymentsPerYear(code);
      const double term = IsWeeklyType(code) ? payments * (52 / ppy) : payments * (12.0 / code);
      if (BeyondTermLimit(code, term)) return CalculatorRefusal(solved, CalcMsgTermBeyondLimit, CalcTitleUnable);
      field = GadgetCalcYears;
      written = WriteTerm(out, code, term);
      break;
    }
  }
  return written ? out : TooLargeFor(solved, field, Basis360x360);
}
