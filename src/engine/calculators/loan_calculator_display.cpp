#include "loan_calculator_solve.h"

#include <cmath>
#include <cstdint>

#include "loan_calculator_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "money_rounding.h"
#include "number_masks.h"
#include "number_text.h"

namespace {

double FourDecimalsHalfUp(double x) { return static_cast<double>(static_cast<int64_t>(x * 10000 + 0.5)) / 10000; }

void WriteTerm(CalculatorOutcome& out, int code, double termShown) {
  if (IsWeeklyType(code)) {
    out.writes.emplace_back(GadgetCalcWeeks, FormatNumber(termShown, CalcWeeksMask, false));
    return;
  }
  const double years = std::floor(termShown / 12);
  out.writes.emplace_back(GadgetCalcYears, FormatNumber(years, TermYearsMonthsMask, false));
  out.writes.emplace_back(GadgetCalcMonths, FormatNumber(termShown - years * 12, MonthsBeyondYearsMask, false));
}

bool Showable(double value) { return std::isfinite(value) && value >= 0; }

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
  const double payment = CentsHalfUp(found.payment);
  for (double value : {found.amount, term, payment, rate})
    if (!Showable(value)) return CalculatorRefusal(sought, "", CalcTitleUnable);

  CalculatorOutcome out;
  out.solved = sought;
  out.writes.emplace_back(GadgetCalcAmount, FormatNumber(found.amount, MoneyMask, true));
  WriteTerm(out, t.code, term);
  out.writes.emplace_back(GadgetCalcPayment, FormatNumber(payment, MoneyMask, true));
  out.writes.emplace_back(GadgetCalcRate, FormatNumber(rate, CalcRateMask, true));
  return out;
}

CalculatorOutcome ShowCanadianSolve(const CalculatorSolve& s, CalcUnknown solved, double result) {
  const int code = s.terms.code;
  CalculatorOutcome out;
  out.solved = solved;
  switch (solved) {
    case CalcUnknown::Amount: out.writes.emplace_back(GadgetCalcAmount, FormatNumber(result, MoneyMask, true)); break;
    case CalcUnknown::Payment: out.writes.emplace_back(GadgetCalcPayment, FormatNumber(result, MoneyMask, true)); break;
    case CalcUnknown::Rate: out.writes.emplace_back(GadgetCalcRate, FormatNumber(result, CalcRateMask, true)); break;
    case CalcUnknown::Term: {
      // An accelerated loan is not paid off until the payment after a fraction.
      const double payments = code > 52 ? std::ceil(result) : std::floor(result + 0.5);
      const int ppy = PaymentsPerYear(code);
      WriteTerm(out, code, IsWeeklyType(code) ? payments * (52 / ppy) : payments * (12.0 / code));
      break;
    }
  }
  return out;
}
