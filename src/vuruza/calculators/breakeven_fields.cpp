// The breakeven calculator's cost and payment fields, which keep the total and
// the savings up to date as they are left, and its three results, which never
// keep the focus.
#include "breakeven.h"
#include "calculator_handlers.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "number_masks.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

struct RefiField {
  GadgetId gadget;
  const char* help;
};

const RefiField kFields[] = {
    {GadgetBreakevenCost1, "Enter the TOTAL of all loan fees and/or points charged for new loan"},
    {GadgetBreakevenCost2, "Enter any charges paid for Credit Reports"},
    {GadgetBreakevenCost3, "Enter any charges paid for title searches on new loan"},
    {GadgetBreakevenCost4, "Enter any appraisal fees paid for new loan"},
    {GadgetBreakevenCost5, "Enter any other charges or fees not included above"},
    {GadgetBreakevenPaymentNow, "Enter the amount of your EXISTING monthly payment"},
    {GadgetBreakevenPaymentNew, "Enter the actual (or estimated) monthly payment for NEW loan"},
};

EntryField MoneyField(GadgetId gadget) { return {gadget, MoneyMask, true, true, true, ScrollRule::None, gadget}; }

const RefiField* FieldOf(int gadget) {
  for (const RefiField& field : kFields)
    if (field.gadget == gadget) return &field;
  return nullptr;
}

// From the months back to the first cost; from the total and the savings on.
int PassFocusOn(int gadget) {
  if (gadget == GadgetBreakevenMonths) Shell()->form.SetFocus(GadgetBreakevenCost1);
  else SendKeys("\t");
  return 0;
}

}  // namespace

int OnRefiCostEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const RefiField* refi = FieldOf(GadgetIdOf(event.Window));
  if (!refi) return EventPassThrough;
  const EntryField field = MoneyField(refi->gadget);
  Form& form = Shell()->form;
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field, refi->help);
    case EventChar:
      // With nothing to calculate yet, the last field leads back to the first.
      if (event.WParam == '\r' && field.gadget == GadgetBreakevenPaymentNew && !form.Enabled(GadgetBreakevenCalc)) {
        form.SetFocus(GadgetBreakevenCost1);
        return 0;
      }
      return EntryTyped(event, field, static_cast<GadgetId>(0));
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (SkipLostFocus() || !CheckLeftEntry(field)) break;
      BreakevenFieldLeft(form, field.gadget, Snapshot(field.gadget));
      break;
  }
  return EventPassThrough;
}

int OnRefiTotalEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return PassFocusOn(GadgetIdOf(event.Window));
    case EventChar:
      if (event.WParam == '\r') return PassFocusOn(GadgetIdOf(event.Window));
      break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}
