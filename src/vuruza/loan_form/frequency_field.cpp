// The payment frequency. A new frequency brings the interest basis it needs,
// the term fields of its kind (weeks, or years and months) with the term
// carried over, and a first payment date one period after the contract date.
#include <cstdint>
#include <string>

#include "attention_colour.h"
#include "basis_conflict.h"
#include "beep.h"
#include "command_steps.h"
#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "first_payment_dates.h"
#include "form.h"
#include "frequency_basis_rules.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "option_combo.h"
#include "preferences.h"
#include "program_state.h"
#include "text_scan.h"
#include "whole_number.h"

namespace {

int TermCountOf(GadgetId field) { return static_cast<int>(LeadingWholeNumber(LoanForm()->Text(field))); }

Date64 DateIn(GadgetId field) {
  const std::string text(textkit::Trim(LoanForm()->Text(field)));
  if (TextToDateStrict(NormaliseDateText(text, UserDateMask), UserDateMask) != 1) return Date64Invalid;
  return TextToDate(text, UserDateMask);
}

void ShowDerivedFirstPayment(Date64 date) {
  Shell()->engine.state.WorkDate = date;
  LoanForm()->SetText(GadgetFirstPaymentDate, FormatDate64Locale(date));
}

void SetOddDaysUsable(bool usable) {
  Form& form = *LoanForm();
  form.SetEnabled(GadgetOddDays, usable);
  form.SetEnabled(GadgetOddDaysButton, usable);
}

// The term fields of a frequency kind; hiding a field that has the focus must
// not have it checked on the way out.
void ShowTermInWeeks(bool weeks) {
  Form& form = *LoanForm();
  Program.IgnoreLostFocus = true;
  for (GadgetId field : {GadgetTermYears, GadgetTermMonths, GadgetTermMonthsLabel}) form.SetVisible(field, !weeks);
  form.SetVisible(GadgetTermWeeks, weeks);
  form.SetText(GadgetTermYearsLabel, weeks ? "Term - in WEEKS:" : "Loan Term - Years:");
  Program.IgnoreLostFocus = false;
}

void FocusOnSchedule(GadgetId field) {
  Program.IgnoreLostFocus = true;
  if (Session.PendingTab != TabSchedule) SelectTab(TabSchedule);
  MoveFocusQuietly(field);
  Program.IgnoreLostFocus = false;
}

// The weeks of the term as years and months, when the term was in weeks.
YearsAndMonths WeeksAsYears() {
  const Form& form = *LoanForm();
  return form.Visible(GadgetTermWeeks) ? YearsAndMonthsForWeeks(TermCountOf(GadgetTermWeeks))
                                       : YearsAndMonths{"0", "0"};
}

bool FillYearsAndMonths(const YearsAndMonths& term, std::string& pending) {
  if (TermCountOf(GadgetTermYears) + TermCountOf(GadgetTermMonths) > 0) return false;
  LoanForm()->SetText(GadgetTermYears, term.years);
  LoanForm()->SetText(GadgetTermMonths, term.months);
  pending = YearsNote;
  return true;
}

// A frequency on the wrong basis: the basis follows, or the frequency goes back
// to the preferred one. False when the frequency was put back. A Canadian
// mortgage's basis is left to the basis list and the calculation, which put it
// right with a note instead of a question.
bool SettleBasis(int frequency, int periodsCode) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const BasisConflict conflict = BasisConflictOf(IsCanadian(frequency), periodsCode, form.State(GadgetInterestBasis));
  if (conflict == BasisConflict::None || conflict == BasisConflict::CanadianNeedsEqualMonths) return true;
  BeepAsterisk();
  if (Tell(BasisConflictQuestion(conflict), ConflictTitle, mb::YesNo | mb::IconQuestion) != mb::IdYes) {
    form.SetState(GadgetFrequency, PrefFrequency);
    FocusOnSchedule(GadgetFrequency);
    return false;
  }
  if (conflict == BasisConflict::NeedsExactDays) {
    form.SetState(GadgetInterestBasis, Basis365x365);
    const Date64 contract = DateIn(GadgetContractDate);
    if (contract > 0) ShowDerivedFirstPayment(AddToDate(contract, DateUnitDays, frequency == FreqBiWeekly ? 14 : 7, 0));
    form.SetText(GadgetOddDays, "0");
    SetOddDaysUsable(false);
  } else {
    form.SetState(GadgetInterestBasis, Basis360x360);
    if (textkit::Trim(form.Text(GadgetOddDays)).empty()) form.SetText(GadgetOddDays, "0");
    SetOddDaysUsable(true);
  }
  ClearAttention(GadgetOddDays);
  Session.DataModified = true;
  shell.extras.SetToolbarButtonEnabled(MenuFileSave, true);
  return true;
}

void AfterMessageOn(GadgetId field) {
  Program.LastFocusGadget = field;
  Shell()->ui.ActivateMainWindow();
}

void WeeklyTerm(int periodsCode, std::string& pending) {
  Form& form = *LoanForm();
  int months = 0;
  if (form.Visible(GadgetTermYears)) months = 12 * TermCountOf(GadgetTermYears) + TermCountOf(GadgetTermMonths);
  ShowTermInWeeks(true);
  MoveFocusQuietly(GadgetTermWeeks);
  if (TermCountOf(GadgetTermWeeks) <= 0) {
    form.SetText(GadgetTermWeeks, WeeksForMonths(months));
    pending = WeeksNote;
  }
  const int period = periodsCode == 26 || periodsCode == 260 ? 14 : 7;
  const Date64 contract = DateIn(GadgetContractDate);
  const Date64 first = DateIn(GadgetFirstPaymentDate);
  if (contract > 0 && first > 0) {
    const int64_t days = Date64WholeDaysIfLater(contract, first);
    if (days != period) {
      if (days <= 0) {
        Tell(pending + "Be sure to enter a NEW 1st payment date which is later than the loan funding date.", "WARNING",
             mb::Ok | mb::IconExclamation);
      } else {
        ShowDerivedFirstPayment(AddToDate(contract, DateUnitDays, period, 0));
        Tell(pending + "Be sure to verify or correct the 'calculated' 1st payment date.", "REMINDER",
             mb::Ok | mb::IconInformation);
      }
      pending.clear();
      MarkForAttention(GadgetFirstPaymentDate);
      MoveFocusQuietly(GadgetTermWeeks);
      AfterMessageOn(GadgetTermWeeks);
    }
  }
  if (!textkit::Trim(pending).empty()) {
    Tell(pending, "Check entry...", mb::Ok | mb::IconExclamation);
    AfterMessageOn(GadgetTermWeeks);
  }
}

// The first payment of a new semi-monthly loan on the chosen pair's due days.
void PlaceSemiMonthlyFirst(std::string& pending) {
  MainShell& shell = *Shell();
  EngineState& state = shell.engine.state;
  const Date64 contract = DateIn(GadgetContractDate);
  if (contract <= 0) {
    Tell(pending + "Be sure to enter a NEW 'First payment due' date which is LATER than the loan funding date.",
         "REMINDER", mb::Ok | mb::IconExclamation);
    pending.clear();
    AfterMessageOn(GadgetTermYears);
    return;
  }
  const SemiMonthlyStart start = SemiMonthlyFirstPayment(contract, state.SemiMonthlyDays[1], state.SemiMonthlyDays[2]);
  ShowDerivedFirstPayment(start.due.date);
  state.SemiMonthlyDays[3] = static_cast<int16_t>(start.due.half);
  const std::string note = SemiMonthlyOddDaysNote(Date64WholeDays(contract, start.due.date),
                                                  LeadingWholeNumber(shell.form.Text(GadgetOddDays)));
  if (start.stood) {
    if (textkit::Trim(pending).empty()) return;
    // The term note goes out with the odd-days reminder alone.
    std::string text = pending;
    std::string reminder = note.empty() ? "" : note.substr(2);
    if (!reminder.empty() && !text.ends_with("\r\n")) text += "\r\n";
    Tell(text + reminder, "Check entry...", mb::Ok | mb::IconExclamation);
    pending.clear();
    if (!reminder.empty()) MarkForAttention(GadgetOddDays);
    AfterMessageOn(GadgetTermYears);
    return;
  }
  Tell(pending + "Be sure to verify or correct the calculated 'First payment due' date." + note, "ADJUSTMENT MADE...",
       mb::Ok | mb::IconExclamation);
  pending.clear();
  MarkForAttention(GadgetFirstPaymentDate);
  if (!note.empty()) MarkForAttention(GadgetOddDays);
  AfterMessageOn(GadgetTermYears);
}

void SemiMonthlyTerm(std::string& pending) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const YearsAndMonths term = WeeksAsYears();
  ShowTermInWeeks(false);
  form.SetText(GadgetTermWeeks, "0");
  FillYearsAndMonths(term, pending);
  MoveFocusQuietly(GadgetTermYears);
  shell.engine.SetSemiMonthlyDays();
  const std::string contract(textkit::Trim(form.Text(GadgetContractDate)));
  const std::string normal = NormaliseDateText(contract, UserDateMask);
  if (!contract.empty() && normal != contract) form.SetText(GadgetContractDate, normal);
  PlaceSemiMonthlyFirst(pending);
}

void MonthlyTerm(std::string& pending) {
  MainShell& shell = *Shell();
  const YearsAndMonths term = WeeksAsYears();
  ShowTermInWeeks(false);
  bool adjusted = term.any && FillYearsAndMonths(term, pending);
  const Date64 contract = DateIn(GadgetContractDate);
  if (contract > 0) {
    const Date64 first = AddToDate(contract, DateUnitMonths, shell.engine.state.DateStepAmount, 0);
    if (first > 0 && first != contract) {
      ShowDerivedFirstPayment(first);
      adjusted = true;
    }
  }
  if (adjusted) {
    Tell(pending + "Be sure to verify or correct the 'calculated' 1st payment date.", "ADJUSTMENT MADE...",
         mb::Ok | mb::IconExclamation);
    MarkForAttention(GadgetFirstPaymentDate);
    shell.ui.ActivateMainWindow();
  }
  pending.clear();
  if (adjusted && !shell.form.HasFocus(GadgetTermYears) && !shell.form.HasFocus(GadgetTermMonths))
    FocusOnSchedule(GadgetTermYears);
}

void RefuseSeparator() {
  Program.IgnoreLostFocus = true;
  BeepAsterisk();
  AskUser(SeparatorRefusal, SeparatorTitle, mb::Ok | mb::IconInformation);
  ReturnFocusTo(GadgetFrequency);
}

void LeaveFrequency() {
  if (SkipLeavingChecks()) return;
  MainShell& shell = *Shell();
  Form& form = shell.form;
  EngineState& state = shell.engine.state;
  const int frequency = form.State(GadgetFrequency);
  if (frequency == FreqCanadianSeparator) {
    RefuseSeparator();
    return;
  }
  if (frequency >= FreqSemiMonthly1st16th && frequency <= FreqSemiMonthly15th30th)
    state.SemiMonthlyDays[0] = static_cast<int16_t>(frequency - 4);
  if (frequency == ComboSnapshot(GadgetFrequency)) return;
  if (ConfirmComboChange(GadgetFrequency) == EntryChange::Refused) return;
  const int periodsCode = form.ItemData(GadgetFrequency, frequency);
  if (!SettleBasis(frequency, periodsCode)) return;

  const PeriodValues period = PeriodValuesOf(periodsCode);
  state.PeriodsPerYear = period.periodsPerYear;
  state.DateStepUnit = period.dateStepUnit;
  state.DateStepAmount = period.dateStepAmount;
  Program.IgnoreLostFocus = false;
  std::string pending;
  switch (FrequencyClassOf(periodsCode)) {
    case FrequencyClass::WeeklyType: WeeklyTerm(periodsCode, pending); break;
    case FrequencyClass::SemiMonthly: SemiMonthlyTerm(pending); break;
    case FrequencyClass::MonthlyType: MonthlyTerm(pending); break;
  }
}

void ShowFrequencyTip() {
  MainShell& shell = *Shell();
  const int frequency = shell.form.State(GadgetFrequency);
  const bool named = (frequency >= FreqSemiMonthly1st16th && frequency <= FreqSemiMonthly15th30th) || frequency > 9;
  shell.extras.SetToolTip(GadgetFrequency, named ? shell.form.ItemText(GadgetFrequency, frequency) : "");
}

}  // namespace

int OnPaymentFrequencyEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      return ComboGotFocus(GadgetFrequency, ScrollRule::Up, "Select the frequency of scheduled payments for this loan");
    case EventSelectionChanged: ShowFrequencyTip(); break;
    case EventChar: return ComboTyped(event, GadgetFrequency);
    case EventLostFocus: LeaveFrequency(); break;
  }
  return EventPassThrough;
}
