#include "contract_date_follow_up.h"

#include <string>

#include "attention_colour.h"
#include "date64.h"
#include "date_text.h"
#include "due_date_steps.h"
#include "engine_state.h"
#include "field_protocol.h"
#include "first_payment_dates.h"
#include "form.h"
#include "frequency_basis_rules.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "option_combo.h"
#include "whole_number.h"

namespace {

struct Dates {
  Date64 contract;
  Date64 first;
  int periodsCode;
};

void ShowFirstPayment(Date64 date) {
  Shell()->engine.state.WorkDate = date;
  LoanForm()->SetText(GadgetFirstPaymentDate, FormatDate64Locale(date));
}

void FirstPaymentOnOrBeforeContract(const Dates& d) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  switch (FrequencyClassOf(d.periodsCode)) {
    case FrequencyClass::SemiMonthly: {
      shell.engine.SetSemiMonthlyDays();
      const auto& pair = shell.engine.state.SemiMonthlyDays;
      const SemiMonthlyDue due = StepPastContract(d.first, d.contract, pair[1], pair[2]);
      ShowFirstPayment(due.date);
      const std::string note = SemiMonthlyOddDaysNote(Date64WholeDays(d.contract, due.date),
                                                      LeadingWholeNumber(form.Text(GadgetOddDays)));
      Tell("Please verify or correct the NEW calculated 'First payment due' date." + note, "ADJUSTMENT MADE...",
           mb::Ok | mb::IconInformation);
      MarkForAttention(GadgetFirstPaymentDate);
      if (!note.empty()) MarkForAttention(GadgetOddDays);
      break;
    }
    case FrequencyClass::WeeklyType:
      Tell("Be sure to enter a NEW 1st payment date which is later than the loan funding date.", "WARNING",
           mb::Ok | mb::IconExclamation);
      MarkForAttention(GadgetFirstPaymentDate);
      break;
    case FrequencyClass::MonthlyType: {
      const Date64 next = AddToDate(d.contract, DateUnitMonths, shell.engine.state.DateStepAmount, 0);
      if (next <= 0 || next == d.first) break;
      ShowFirstPayment(next);
      Tell("Please verify or correct the NEW 'calculated' 'First payment due' date.", "ADJUSTMENT MADE...",
           mb::Ok | mb::IconInformation);
      MarkForAttention(GadgetFirstPaymentDate);
      break;
    }
  }
}

void FirstPaymentAfterContract(const Dates& d) {
  MainShell& shell = *Shell();
  shell.engine.SetSemiMonthlyDays();
  const auto& pair = shell.engine.state.SemiMonthlyDays;
  if (!IsIrregularFirstPayment(d.contract, d.first, d.periodsCode, pair[1], pair[2])) return;
  const std::string note = shell.form.State(GadgetInterestBasis) == Basis360x360 ? OddDaysCheckNote : "";
  Tell("Be sure to verify or correct the existing 'First payment due' date." + note, "REMINDER",
       mb::Ok | mb::IconExclamation);
  MarkForAttention(GadgetFirstPaymentDate);
  if (!note.empty()) MarkForAttention(GadgetOddDays);
}

}  // namespace

void ContractDateFollowUp() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const std::string firstText = form.Text(GadgetFirstPaymentDate);
  if (TextToDateStrict(firstText, UserDateMask) != 1) {
    Tell("Please remember to enter a first payment date which is later than the loan funding date.", "REMINDER",
         mb::Ok | mb::IconInformation);
    MarkForAttention(GadgetFirstPaymentDate);
    ClearAttention(GadgetOddDays);
    form.SetText(GadgetOddDays, "0");
    return;
  }
  const int periodsCode = form.ItemData(GadgetFrequency, form.State(GadgetFrequency));
  EngineState& state = shell.engine.state;
  const DateStep step = DateStepOf(periodsCode);
  state.PeriodsPerYear = periodsCode;
  state.DateStepUnit = step.unit;
  state.DateStepAmount = step.amount;
  const Dates dates{TextToDate(form.Text(GadgetContractDate), UserDateMask), TextToDate(firstText, UserDateMask),
                    periodsCode};
  if (dates.first > dates.contract) FirstPaymentAfterContract(dates);
  else FirstPaymentOnOrBeforeContract(dates);
}
