#include "check_numeric_entry.h"

#include "field_protocol.h"
#include "numeric_entry.h"
#include "program_state.h"

int CheckNumericEntry(int gadget, const std::string& mask, int roundToMask) {
  Form& form = *LoanForm();
  const GadgetId field = static_cast<GadgetId>(gadget);
  const NumberEntry entry = CheckNumberEntry(form.Text(field), mask, roundToMask == 1);
  if (entry.fault == NumberEntryFault::None) {
    form.SetText(field, entry.text);
    return 1;
  }
  Program.IgnoreLostFocus = true;
  ShowRefusal(field, NumberEntryFaultText(entry.fault));
  ReturnFocusTo(field);
  Program.IgnoreLostFocus = true;
  return 0;
}
