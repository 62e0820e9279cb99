#include "loan_calculator.h"

#include <optional>
#include <string>

#include "form.h"
#include "ids.h"
#include "loan_calculator_messages.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "ui.h"

namespace {

struct EnteredTerms {
  int years;
  int months;
  int weeks;
};

EnteredTerms ReadTerms(const Form& form) {
  return {CalculatorTermValue(form, GadgetCalcYears), CalculatorTermValue(form, GadgetCalcMonths),
          CalculatorTermValue(form, GadgetCalcWeeks)};
}

void EnableTermFields(Form& form, bool weekly) {
  form.SetEnabled(GadgetCalcYears, !weekly);
  form.SetEnabled(GadgetCalcMonths, !weekly);
  form.SetEnabled(GadgetCalcWeeks, weekly);
}

void Verify(Ui& ui, const char* text) {
  ui.MessageBox(text, CalcTitleVerify, mb::Ok | mb::IconInformation);
  ui.ActivateMainWindow();
}

// The old term in the new kind's fields. `yearsMessage` asks to verify years and months.
// A term the new fields cannot show whole goes into them as none: the user is
// asked to enter or verify it either way.
void ConvertTerm(Form& form, Ui& ui, bool toWeeks, const EnteredTerms& old, const char* yearsMessage) {
  if (toWeeks) {
    if (old.weeks != 0) return;
    const double weeks = (static_cast<double>(old.years) * 12 + old.months) / 12.0 * 52;
    form.SetText(GadgetCalcWeeks, FieldNumberText(weeks, WeeksOfMonthsMask, false).value_or("0"));
    form.SetText(GadgetCalcYears, "0");
    form.SetText(GadgetCalcMonths, "0");
    Verify(ui, CalcMsgVerifyWeeks);
    form.SetFocus(GadgetCalcWeeks);
    return;
  }
  if (old.years + old.months != 0 || old.weeks <= 0) return;
  const std::optional<std::string> years = FieldNumberText(old.weeks / 52, TermYearsMonthsMask, false);
  form.SetText(GadgetCalcYears, years.value_or("0"));
  form.SetText(GadgetCalcMonths,
               years ? FormatNumber((old.weeks % 52) / 52.0 * 12, MonthsBeyondYearsMask, false) : "0");
  form.SetText(GadgetCalcWeeks, "0");
  Verify(ui, yearsMessage);
}

}  // namespace

void ChooseCalculatorKind(Form& form, Ui& ui, bool canadian) {
  const bool wasWeekly = form.Enabled(GadgetCalcWeeks);
  form.SetState(canadian ? GadgetCalcNonCdn : GadgetCalcCdn, 0);
  form.SetState(canadian ? GadgetCalcCdn : GadgetCalcNonCdn, 1);
  form.SetEnabled(GadgetCalcFrequencyCdn, canadian);
  form.SetEnabled(GadgetCalcFrequency, !canadian);
  const bool weekly = IsWeeklyType(CalculatorCode(form));
  EnableTermFields(form, weekly);
  if (weekly != wasWeekly) ConvertTerm(form, ui, weekly, ReadTerms(form), CalcMsgVerifyYearsFromOption);
}

void CalculatorFrequencyChanged(Form& form, Ui& ui) {
  const EnteredTerms old = ReadTerms(form);
  const bool wasWeekly = form.Enabled(GadgetCalcWeeks);
  const bool weekly = IsWeeklyType(CalculatorCode(form));
  EnableTermFields(form, weekly);
  if (weekly) {
    form.SetText(GadgetCalcYears, "0");
    form.SetText(GadgetCalcMonths, "0");
  } else {
    form.SetText(GadgetCalcWeeks, "0");
  }
  if (weekly != wasWeekly) ConvertTerm(form, ui, weekly, old, CalcMsgVerifyYearsFromList);
}
