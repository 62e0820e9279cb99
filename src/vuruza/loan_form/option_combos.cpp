// The loan's yes/no options: calculate a zero payment, fixed principal, full
// payout with the last payment, and the two that apply only to loans that start
// with interest-free or interest-only payments.
#include "count_options.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "form_values.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_shell.h"
#include "option_combo.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

// The protocol alone, with `followUp` after every visit the guards let through.
template <typename FollowUp>
int PlainOption(EventRecord& event, GadgetId combo, ScrollRule scroll, const char* help, FollowUp followUp) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return ComboGotFocus(combo, scroll, help);
    case EventChar: return ComboTyped(event, combo);
    case EventLostFocus:
      if (SkipLeavingChecks()) break;
      ConfirmComboChange(combo);
      Program.IgnoreLostFocus = false;
      followUp();
      break;
  }
  return EventPassThrough;
}

void NoFollowUp() {}

// The equalize option moves on to the interest-only count, or to the top of the
// form when that count is off.
void PastEqualize() {
  if (LoanForm()->Enabled(GadgetInterestOnlyCount)) SendKeys("\t");
  else FocusLoanAmountAtTop();
}

int EqualizeEvent(EventRecord& event) {
  Form& form = *LoanForm();
  switch (event.EventCode) {
    case EventFocus:
      if (!EqualizeRuleHolds(form)) {
        PastEqualize();
        form.SetEnabled(GadgetEqualize, false);
        return EventPassThrough;
      }
      return ComboGotFocus(GadgetEqualize, ScrollRule::Down,
                           "Select 'Yes' to adjust the periodic payment to account for Interest Free Pymts above");
    case EventChar:
      if (event.WParam != '\r') return ComboTyped(event, GadgetEqualize);
      event.WParam = '\t';
      PastEqualize();
      return 0;
    case EventLostFocus: {
      if (SkipLeavingChecks()) break;
      // The latch outlives the handler after a changed choice: the control
      // that loses the focus next is not checked.
      if (ConfirmComboChange(GadgetEqualize) != EntryChange::Unchanged) Program.IgnoreLostFocus = true;
      if (!RecalcDeclined && !form.Enabled(GadgetInterestFreeCount) && !form.HasFocus(GadgetLoanAmount))
        FocusLoanAmountAtTop();
      break;
    }
  }
  return EventPassThrough;
}

int ExtendEvent(EventRecord& event) {
  Form& form = *LoanForm();
  switch (event.EventCode) {
    case EventFocus:
      if (CountOf(form, GadgetInterestOnlyCount) <= 0) {
        FocusLoanAmountAtTop();
        form.SetEnabled(GadgetExtend, false);
        return EventPassThrough;
      }
      return ComboGotFocus(GadgetExtend, ScrollRule::Down,
                           "Select 'Yes' to extend the schedule by the number of Interest Only payments shown above "
                           "(for a full 'normal' amortization)");
    case EventChar:
      if (event.WParam != '\r') return ComboTyped(event, GadgetExtend);
      event.WParam = '\t';
      FocusLoanAmountAtTop();
      return 0;
    case EventLostFocus:
      if (SkipLeavingChecks()) break;
      ConfirmComboChange(GadgetExtend);
      Program.IgnoreLostFocus = false;
      break;
  }
  return EventPassThrough;
}

}  // namespace

int OnCalcPaymentEvent(EventRecord& event) {
  return PlainOption(event, GadgetCalcIfZero, ScrollRule::None,
                     "Select 'Yes' to have the program compute the Periodic Payment when that field is 0 (zero)",
                     [] { LoanForm()->SetEnabled(GadgetEqualize, EqualizeRuleHolds(*LoanForm())); });
}

int OnFixedPrincipalEvent(EventRecord& event) {
  return PlainOption(event, GadgetFixedPrincipal, ScrollRule::None,
                     "Select 'Yes' to use the Periodic Payment (above) as a 'fixed' principal payment & add accrued "
                     "interest for each payment period",
                     NoFollowUp);
}

int OnFullPayoutEvent(EventRecord& event) {
  return PlainOption(event, GadgetFullPayLast, ScrollRule::None,
                     "Select 'Yes' to adjust the final scheduled payment (+ or -) for full payout of remaining "
                     "principal balance",
                     NoFollowUp);
}

int OnEqualizeEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  return EqualizeEvent(event);
}

int OnExtendScheduleEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  return ExtendEvent(event);
}
