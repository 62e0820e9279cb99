// The escrow amounts paid with every payment, and the counts of interest-free
// and interest-only payments at the start of the term, which exclude each other.
#include <QWidget>

#include "count_options.h"
#include "count_rules.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "form_values.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "main_shell.h"
#include "number_masks.h"
#include "program_state.h"

namespace {

EntryField EscrowField(GadgetId gadget) {
  const ScrollRule scroll = gadget == GadgetOtherPayment ? ScrollRule::Down : ScrollRule::None;
  return {gadget, MoneyMask, true, true, true, scroll, gadget};
}

const EntryField kInterestFree{GadgetInterestFreeCount, PaymentCountMask, false, true, true, ScrollRule::Down,
                               GadgetInterestFreeCount};
const EntryField kInterestOnly{GadgetInterestOnlyCount, PaymentCountMask, false, true, true, ScrollRule::Down,
                               GadgetInterestOnlyCount};

const char* EscrowHelp(GadgetId gadget) {
  switch (gadget) {
    case GadgetInsuranceEscrow:
      return "Enter an additional amount to be paid with each periodic payment for Insurance escrow";
    case GadgetTaxEscrow: return "Enter an additional amount to be paid with each periodic payment for Tax escrow";
    default: return "Enter any other additional amount to be paid with each periodic payment";
  }
}

GadgetId EscrowGadgetOf(const QWidget* window) {
  for (GadgetId gadget : {GadgetInsuranceEscrow, GadgetTaxEscrow, GadgetOtherPayment})
    if (GadgetWidget(gadget) == window) return gadget;
  return static_cast<GadgetId>(0);
}

constexpr GadgetId kTab = static_cast<GadgetId>(0);

// The follow-up of either count, as typed (`leaving` false) or as left.
void ApplyCountRules(GadgetId count, bool leaving) {
  Form& form = *LoanForm();
  const int free = CountOf(form, GadgetInterestFreeCount);
  const int only = CountOf(form, GadgetInterestOnlyCount);
  const EqualizeTerms terms = EqualizeTermsOf(form);
  if (count == GadgetInterestFreeCount)
    ApplyCountFollowUp(form, GadgetInterestOnlyCount, InterestFreeFollowUp(free, only, terms, leaving));
  else
    ApplyCountFollowUp(form, GadgetInterestFreeCount, InterestOnlyFollowUp(only, free, terms, leaving));
}

int CountEvent(EventRecord& event, const EntryField& field, const char* help, GadgetId enterTo) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      if (field.gadget == GadgetInterestFreeCount)
        LoanForm()->SetEnabled(GadgetEqualize, EqualizeRuleHolds(*LoanForm()));
      return EntryGotFocus(field, help);
    case EventTextChanged: ApplyCountRules(field.gadget, false); break;
    case EventChar: return EntryTyped(event, field, enterTo);
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (SkipLostFocus() || !CheckLeftEntry(field)) break;
      if (ConfirmEntryChange(field) == EntryChange::Refused) break;
      ApplyCountRules(field.gadget, true);
      break;
  }
  return EventPassThrough;
}

}  // namespace

int OnEscrowEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId gadget = EscrowGadgetOf(event.Window);
  if (gadget == 0) return EventPassThrough;
  const EntryField field = EscrowField(gadget);
  Form& form = *LoanForm();
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field, EscrowHelp(gadget));
    case EventChar: {
      const bool countsOff = !form.Enabled(GadgetInterestFreeCount) && !form.Enabled(GadgetInterestOnlyCount);
      return EntryTyped(event, field, gadget == GadgetOtherPayment && countsOff ? GadgetLoanAmount : kTab);
    }
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (SkipLostFocus() || !CheckLeftEntry(field)) break;
      ConfirmEntryChange(field);
      break;
  }
  return EventPassThrough;
}

int OnIntFreeCountEvent(EventRecord& event) {
  const Form* form = LoanForm();
  const bool none = form && CountOf(*form, GadgetInterestFreeCount) < 1;
  return CountEvent(event, kInterestFree, "Enter the NUMBER of payments to be made FREE of interest accrual(s)",
                    none ? GadgetInterestOnlyCount : kTab);
}

int OnIntOnlyCountEvent(EventRecord& event) {
  const Form* form = LoanForm();
  const bool extendOff = form && !form->Enabled(GadgetExtend);
  return CountEvent(event, kInterestOnly,
                    "Enter the NUMBER of Interest Only payments to be made at start of term (no principal paid)",
                    extendOff ? GadgetLoanAmount : kTab);
}
