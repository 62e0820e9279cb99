#include "loan_calculator.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "basis_conflict.h"
#include "loan_calculator_messages.h"
#include "loan_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

constexpr int kInformation = mb::Ok | mb::IconInformation;
constexpr int kStop = mb::Ok | mb::IconStop;
constexpr int kQuestion = mb::YesNo | mb::IconQuestion;

double FieldValue(const Form& form, GadgetId field) { return ValLocale(StripThousands(form.Text(field))); }

int Tell(Workbench& bench, const std::string& text, const std::string& title, int flags) {
  const int answer = bench.ui.MessageBox(text, title, flags);
  bench.ui.ActivateMainWindow();
  return answer;
}

int StopAt(Workbench& bench, GadgetId focus, const std::string& text, const std::string& title, int flags) {
  Tell(bench, text, title, flags);
  bench.form.SetFocus(focus);
  return 0;
}

// The basis the frequency needs: a Canadian loan's is put right with a note,
// any other conflict asked about. False when the user keeps the conflicting option.
bool SettleBasis(Workbench& bench, const CalculatorShell& shell, bool canadian, int code) {
  Form& form = bench.form;
  const BasisConflict conflict = BasisConflictOf(canadian, code, CalculatorBasis(form));
  if (conflict == BasisConflict::None) return true;
  if (conflict == BasisConflict::CanadianNeedsEqualMonths) {
    Tell(bench, CalcMsgCanadian360, TitlePleaseNote, kInformation);
    ChooseCalculatorBasis(form, Basis360x360);
    return true;
  }
  const bool exactDays = conflict == BasisConflict::NeedsExactDays;
  if (Tell(bench, exactDays ? CalcMsgWeeklyNeedsExactDays : CalcMsgSemiMonthlyNeeds360, TitleConflict, kQuestion) ==
      mb::IdYes) {
    ChooseCalculatorBasis(form, exactDays ? Basis365x365 : Basis360x360);
    return true;
  }
  bench.program.IgnoreLostFocus = true;
  if (bench.session.CurrentTab != 2 && shell.showTab) shell.showTab(2);
  form.SetFocus(GadgetCalcFrequency);
  bench.program.IgnoreLostFocus = false;
  return false;
}

// Term limits; false after the message.
bool CheckTerm(Workbench& bench, const CalculatorTerms& terms) {
  const int entered = EnteredTerm(terms);
  if (IsWeeklyType(terms.code)) {
    if (entered > MaxTermWeeks) return StopAt(bench, GadgetCalcWeeks, MsgMaxTermWeeks, TitleError, kStop);
    if (IsBiWeeklyCode(terms.code) && entered > 0 && entered % 2 != 0)
      return StopAt(bench, GadgetCalcWeeks, CalcMsgOddWeeks, TitleError, kStop);
    return true;
  }
  if (entered > MaxTermMonths) return StopAt(bench, GadgetCalcYears, MsgMaxTermMonths, TitleError, kStop);
  // A term that makes no whole payment would be solved as if it were missing.
  if (entered > 0 && CalculatorPaymentCount(terms) == 0)
    return StopAt(bench, GadgetCalcYears, CalcMsgShortTerm, TitleError, kStop);
  return true;
}

// The rate field loses surrounding blanks and a trailing "%"; its value.
double TidyRate(Form& form) {
  std::string text(textkit::Trim(form.Text(GadgetCalcRate)));
  if (!text.empty() && text.back() == '%') text.pop_back();
  form.SetText(GadgetCalcRate, text);
  return ValLocale(StripThousands(text));
}

}  // namespace

void AddCalculatorItems(Form& form) {
  for (const CalculatorFrequency& item : CalculatorFrequencies) form.AddItem(GadgetCalcFrequency, item.text, item.code);
  for (const CalculatorFrequency& item : CalculatorFrequenciesCdn)
    form.AddItem(GadgetCalcFrequencyCdn, item.text, item.code);
}

int CalculatorTermValue(const Form& form, GadgetId field) {
  return static_cast<int>(std::clamp<int64_t>(LeadingWholeNumber(form.Text(field)), -100000000, 100000000));
}

bool CalculatorIsCanadian(const Form& form) { return form.State(GadgetCalcCdn) == 1; }

int CalculatorCode(const Form& form) {
  const GadgetId list = CalculatorIsCanadian(form) ? GadgetCalcFrequencyCdn : GadgetCalcFrequency;
  const int code = form.ItemData(list, form.State(list));
  return code > 0 ? code : 12;
}

int CalculatorBasis(const Form& form) {
  for (int basis = 0; basis < 3; ++basis)
    if (form.State(static_cast<GadgetId>(GadgetCalcBasis360x360 + basis)) == 1) return basis;
  return 0;
}

void ChooseCalculatorBasis(Form& form, int basis) {
  for (int option = 0; option < 3; ++option)
    form.SetState(static_cast<GadgetId>(GadgetCalcBasis360x360 + option), option == basis);
  ShowCalculatorRateLabel(form, static_cast<GadgetId>(GadgetCalcBasis360x360 + basis));
}

void ShowCalculatorRateLabel(Form& form, GadgetId focused) {
  form.SetText(GadgetCalcRateLabel,
               focused == GadgetCalcBasis365x360 ? "Nominal Interest Rate:" : "Annual Interest Rate:");
}

CalculatorTerms ReadCalculator(const Form& form) {
  CalculatorTerms terms;
  terms.amount = FieldValue(form, GadgetCalcAmount);
  terms.ratePercent = FieldValue(form, GadgetCalcRate);
  terms.payment = FieldValue(form, GadgetCalcPayment);
  terms.canadian = CalculatorIsCanadian(form);
  terms.code = CalculatorCode(form);
  terms.basis = CalculatorBasis(form);
  terms.weeks = CalculatorTermValue(form, GadgetCalcWeeks);
  terms.years = CalculatorTermValue(form, GadgetCalcYears);
  terms.months = CalculatorTermValue(form, GadgetCalcMonths);
  return terms;
}

int RunLoanCalculator(Workbench& bench, const CalculatorShell& shell) {
  Form& form = bench.form;
  CalculatorTerms terms = ReadCalculator(form);
  const int zeros = (terms.amount == 0) + (terms.ratePercent == 0) + (terms.payment == 0);
  if (zeros > 1) return StopAt(bench, GadgetCalcAmount, CalcMsgOneZero, CalcTitleInputError, kInformation);

  if (!SettleBasis(bench, shell, terms.canadian, terms.code)) return 0;
  terms.basis = CalculatorBasis(form);
  const bool noTerm = IsWeeklyType(terms.code) ? terms.weeks == 0 : terms.years + terms.months == 0;
  if (zeros + noTerm > 1) {
    const GadgetId term = form.Enabled(GadgetCalcWeeks) ? GadgetCalcWeeks : GadgetCalcYears;
    return StopAt(bench, term, CalcMsgOneZero, CalcTitleInputErrorMore, kInformation);
  }
  if (!CheckTerm(bench, terms)) return 0;
  terms.ratePercent = TidyRate(form);

  const CalculatorSolve solve = PrepareCalculatorSolve(terms);
  if (!HasValuesToSolve(solve)) {
    bench.ui.Beep();
    return StopAt(bench, GadgetCalcAmount, CalcMsgNoValues, CalcTitleInvalid, kStop);
  }
  CalculatorOutcome outcome;
  if (terms.canadian) {
    const CalcUnknown unknown = CanadianUnknown(solve);
    if (terms.code > 52 && unknown == CalcUnknown::Rate &&
        Tell(bench, CalcMsgAcceleratedRate, CalcTitleImportant, kQuestion) != mb::IdYes) {
      form.SetFocus(GadgetCalcRate);
      return 0;
    }
    if (terms.code > 52 && unknown == CalcUnknown::Term &&
        Tell(bench, CalcMsgAcceleratedTerm, CalcTitleImportant, kQuestion) != mb::IdYes) {
      form.SetFocus(GadgetCalcWeeks);
      return 0;
    }
    outcome = SolveCanadianCalculator(solve);
  } else {
    outcome = SolveStandardCalculator(solve);
  }
  if (!outcome.message.empty()) return StopAt(bench, outcome.focus, outcome.message, outcome.title, outcome.flags);
  for (const auto& [field, text] : outcome.writes) form.SetText(field, text);
  form.SetFocus(GadgetCalcAmount);
  return 0;
}
