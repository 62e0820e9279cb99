// The borrower's name and address lines and the late-fee box of the Borrower
// Info tab. They print only on the payment coupons, so a change never touches
// the schedule; it marks the loan as changed.
#include <map>
#include <string>

#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"
#include "text_scan.h"
#include "unstorable_text.h"
#include "window_helpers.h"

namespace {

std::map<int, std::string> g_textSnapshots;

const char* BorrowerHelp(GadgetId field) {
  switch (field) {
    case GadgetBorrowerName: return "Enter borrower's name(s) as it should appear on the Payment Coupon";
    case GadgetBorrowerAddress1: return "Enter the Borrower's street or Post Office Box address";
    case GadgetBorrowerAddress2: return "Enter a second address line for this Borrower (or leave enty blank)";
    case GadgetBorrowerCity: return "Enter the City, State/Province, and Zip/Postal code for this Borrower";
    default: return "Enter an Account Number for this loan (optional ... can be left blank)";
  }
}

int BorrowerTyped(const EventRecord& event, GadgetId field) {
  Form& form = Shell()->form;
  switch (event.WParam) {
    case '\r': SendKeys("\t"); return 0;
    case 27:
      form.SetText(field, g_textSnapshots[field]);
      form.SetFocus(field);
      form.SelectAllText(field);
      return 0;
    case '"': return RefuseDoubleQuote(static_cast<GadgetId>(Program.LastFocusGadget));
    default: return EventPassThrough;
  }
}

void BorrowerLeft(GadgetId field) {
  if (SkipChoiceLeft()) return;
  Form& form = Shell()->form;
  const std::string text(textkit::Trim(form.Text(field)));
  if (text != form.Text(field)) form.SetText(field, text);
  if (!StorableFieldText(field)) return;
  if (text != g_textSnapshots[field]) MarkLoanChanged();
}

void EnableLateFeeTerms(bool enabled) {
  Form& form = Shell()->form;
  for (GadgetId field : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent}) form.SetEnabled(field, enabled);
}

}  // namespace

int OnBorrowerInfoEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId field = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus: {
      EntryWindow& window = LoanFormWindow();
      if (window.keepSnapshotOf == field) window.keepSnapshotOf = static_cast<GadgetId>(0);
      else g_textSnapshots[field] = Shell()->form.Text(field);
      ControlGotFocus(field, BorrowerHelp(field));
      Shell()->form.SelectAllText(field);
      break;
    }
    case EventChar: return BorrowerTyped(event, field);
    case EventContextMenu: return 0;
    case EventLostFocus: BorrowerLeft(field); break;
  }
  return EventPassThrough;
}

int OnLateFeeCheckEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  Form& form = Shell()->form;
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(GadgetLateFee, "Mark to calculate and print the Late Fee 'notice' on the Payment Coupons");
    case EventClick: EnableLateFeeTerms(form.State(GadgetLateFee) == 1); break;
    case EventChar:
      if (event.WParam != '\r') break;
      // Unticked, the late-fee fields are disabled: the borrower's name is next.
      if (form.State(GadgetLateFee) == 1) SendKeys("\t");
      else form.SetFocus(GadgetBorrowerName);
      return 0;
    case EventLostFocus:
      if (!SkipChoiceLeft() && ChoiceChanged(GadgetLateFee)) MarkLoanChanged();
      break;
  }
  return EventPassThrough;
}
