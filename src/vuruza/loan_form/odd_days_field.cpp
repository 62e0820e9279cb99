// The odd days to the first payment and the button that computes them from the
// two dates. Both serve only loans on the 360/360 basis.
#include <QApplication>

#include <string>

#include "attention_colour.h"
#include "beep.h"
#include "date64.h"
#include "date_text.h"
#include "engine_state.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "number_masks.h"
#include "number_text.h"
#include "odd_days.h"
#include "option_combo.h"
#include "program_state.h"
#include "text_scan.h"
#include "whole_number.h"
#include "window_helpers.h"

namespace {

// Odd days have no range but their field's: fewer days than a period are
// negative.
const EntryField kOddDays{GadgetOddDays, OddDaysMask, false, true, false, ScrollRule::Down, GadgetOddDays, true};

// Set while the odd days are left for their button without their check: the
// check runs when the button is left for anything but the field itself.
bool g_oddDaysUnchecked = false;

bool OnEqualMonths() { return LoanForm()->State(GadgetInterestBasis) == Basis360x360; }

// Off the 360/360 basis there are no odd days.
void DisableOddDays() {
  Form& form = *LoanForm();
  form.SetText(GadgetOddDays, "0");
  ClearAttention(GadgetOddDays);
  form.SetEnabled(GadgetOddDays, false);
  form.SetEnabled(GadgetOddDaysButton, false);
}

std::string OddDaysHelp() {
  const int frequency = LoanForm()->State(GadgetFrequency);
  const bool halfMonths = frequency >= FreqSemiMonthly1st16th && frequency <= FreqSemiMonthly15th30th;
  // Appended in place: GCC 12 warns, wrongly, of a copy out of bounds when a
  // temporary string is concatenated here.
  std::string help =
      "Add (+) or subtract (-) number of DAYS' interest accrual to/from the first scheduled payment ";
  help += halfMonths ? "(based on a 15-day pay period)" : "(based on a 30-day pay period)";
  return help;
}

int OddDaysGotFocus() {
  Form& form = *LoanForm();
  if (!OnEqualMonths()) {
    form.SetText(GadgetOddDays, "0");
    MoveFocusQuietly(GadgetFixedPrincipal);
    BeepAsterisk();
    DisableOddDays();
    return EventPassThrough;
  }
  g_oddDaysUnchecked = false;
  const std::string plain = StripThousands(form.Text(GadgetOddDays));
  // No days at all read as 0; a text refused as it was left stays for correction.
  if (plain.find_first_not_of(" -0") == std::string::npos) form.SetText(GadgetOddDays, "0");
  return EntryGotFocus(kOddDays, OddDaysHelp());
}

// The check of the odd days as they are left, as every number field's: a
// number the field cannot show whole is refused and left for correction, never
// taken as the digits it begins with. Then the change test.
void TakeOddDays() {
  if (!CheckLeftEntry(kOddDays)) return;
  ConfirmEntryChange(kOddDays);
  ClearAttention(GadgetOddDays);
}

void LeaveOddDays() {
  if (SkipLeavingChecks()) return;
  if (QApplication::focusWidget() == GadgetWidget(GadgetOddDaysButton)) {
    g_oddDaysUnchecked = true;
    return;
  }
  TakeOddDays();
}

// The button loses the focus while the odd days are left unchecked: as the
// calendar buttons do for their dates.
void LeaveOddDaysButton() {
  const bool programMoved = Program.IgnoreLostFocus;
  Program.IgnoreLostFocus = false;
  if (!g_oddDaysUnchecked || !MainWindowInFront()) return;
  g_oddDaysUnchecked = false;
  if (FieldDueAsButtonLeft(kOddDays, programMoved)) TakeOddDays();
}

bool HoldsDate(GadgetId field) {
  return TextToDateStrict(textkit::Trim(LoanForm()->Text(field)), UserDateMask) == 1;
}

void ComputeOddDays() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  if (!OnEqualMonths()) {
    form.SetFocus(GadgetFixedPrincipal);
    DisableOddDays();
    return;
  }
  if (!HoldsDate(GadgetContractDate) || !HoldsDate(GadgetFirstPaymentDate)) {
    Tell("A valid 'Contract date' and a valid 'First pymt due' date MUST be entered before using this function.",
         "Unable to proceed...", mb::Ok | mb::IconExclamation);
    form.SetFocus(HoldsDate(GadgetContractDate) ? GadgetFirstPaymentDate : GadgetContractDate);
    return;
  }
  EngineState& state = shell.engine.state;
  const int periodsCode = form.ItemData(GadgetFrequency, form.State(GadgetFrequency));
  const DateStep step = DateStepOf(periodsCode);
  state.PeriodsPerYear = periodsCode;
  state.DateStepUnit = step.unit;
  state.DateStepAmount = step.amount;
  const Date64 contract = TextToDate(form.Text(GadgetContractDate), UserDateMask);
  const Date64 first = TextToDate(form.Text(GadgetFirstPaymentDate), UserDateMask);
  state.WorkDate = first;
  const int oddDays = OddDaysBetween(contract, first, periodsCode);
  const std::string question =
      OddDaysQuestion(form.Text(GadgetContractDate), form.Text(GadgetFirstPaymentDate),
                      form.ItemText(GadgetFrequency, form.State(GadgetFrequency)), oddDays, step.unit == DateUnitMonths);
  if (Tell(question, OddDaysTitle, mb::YesNo) != mb::IdYes) {
    form.SetFocus(GadgetOddDays);
    return;
  }
  // The days put in are a change of the field like typed ones: checked as the
  // button is left, against what the field held before.
  if (!g_oddDaysUnchecked) Snapshot(GadgetOddDays) = StripThousands(form.Text(GadgetOddDays));
  g_oddDaysUnchecked = true;
  form.SetText(GadgetOddDays, WholeNumberText(oddDays));
  form.SetFocus(GadgetFixedPrincipal);
  ClearAttention(GadgetOddDays);
  ClearAttention(GadgetFirstPaymentDate);
}

}  // namespace

int OnOddDaysEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return OddDaysGotFocus();
    case EventChar: return EntryTyped(event, kOddDays, GadgetFixedPrincipal);
    case EventContextMenu: return 0;
    case EventLostFocus: LeaveOddDays(); break;
  }
  return EventPassThrough;
}

int OnOddDaysButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  if (event.EventCode == EventFocus) {
    if (!OnEqualMonths()) {
      LoanForm()->SetText(GadgetOddDays, "0");
      SendKeys("\t");
      DisableOddDays();
      return EventPassThrough;
    }
    Program.LastFocusGadget = GadgetOddDaysButton;
    Shell()->window.SetStatusText("Click to have the program calculate the 'Odd Days to 1st payment' for you");
    return EventPassThrough;
  }
  if (event.EventCode == EventLostFocus) {
    LeaveOddDaysButton();
    return EventPassThrough;
  }
  int result = EventPassThrough;
  if (ButtonClicked(event, result)) ComputeOddDays();
  return result;
}
