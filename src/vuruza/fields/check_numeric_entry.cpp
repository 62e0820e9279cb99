#include "check_numeric_entry.h"

#include "field_protocol.h"
#include "form.h"
#include "ids.h"
#include "numeric_entry.h"

int CheckNumericEntry(int gadget, const std::string& mask, int roundToMask, EntryWindow& window) {
  Form& form = *window.form;
  const GadgetId field = static_cast<GadgetId>(gadget);
  const NumberEntry entry = CheckNumberEntry(form.Text(field), mask, roundToMask == 1);
  if (entry.fault == NumberEntryFault::None) {
    form.SetText(field, entry.text);
    return 1;
  }
  *window.latch = true;
  ShowRefusal(field, NumberEntryFaultText(entry.fault), window);
  ReturnFocusTo(field, window);
  *window.latch = true;
  return 0;
}
