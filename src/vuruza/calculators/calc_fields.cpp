// The loan calculator's entry fields: amount and payment, the annual rate and
// the three term counts. They filter what is typed as the loan form's fields
// do, but leaving one only rewrites its number by the field's mask: the
// calculator keeps no snapshot to compare with, and refuses only a number too
// wide for its mask, which the rewrite would cut to its last digits.
#include <string>

#include "calculator_focus.h"
#include "calculator_handlers.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "number_masks.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "text_scan.h"

namespace {

struct CalcField {
  EntryField entry;
  bool round;  // the term counts drop their decimals
  const char* help;
};

constexpr ScrollRule kStay = ScrollRule::None;
const CalcField kCalcFields[] = {
    {{GadgetCalcAmount, MoneyMask, true, false, false, kStay, GadgetCalcAmount}, true,
     "Enter the amount of the loan proceeds (or zero to calculate)"},
    {{GadgetCalcRate, CalcRateMask, true, false, false, kStay, GadgetCalcRate}, true,
     "Enter the annual interest rate (nominal rate) or zero to calculate"},
    {{GadgetCalcYears, CalcTermMask, false, false, false, kStay, GadgetCalcYears}, false,
     "Enter loan term in years and/or months (or zero to calculate)"},
    {{GadgetCalcMonths, CalcTermMask, false, false, false, kStay, GadgetCalcMonths}, false,
     "Enter loan term in years and/or months (or zero to calculate)"},
    {{GadgetCalcWeeks, CalcTermMask, false, false, false, kStay, GadgetCalcWeeks}, false,
     "Enter loan term in weeks (for Bi-Weekly or Weekly payment frequency only!)"},
    {{GadgetCalcPayment, MoneyMask, true, false, false, kStay, GadgetCalcPayment}, true,
     "Enter the amount of scheduled payments (or zero to calculate)"},
};

const CalcField* CalcFieldOf(int gadget) {
  for (const CalcField& field : kCalcFields)
    if (field.entry.gadget == gadget) return &field;
  return nullptr;
}

// Set while a refused field gets the focus back: the field that loses it then
// is not checked, or two refused fields would hand the focus to each other
// without end.
bool g_refusing = false;

void Rewrite(const CalcField& field) {
  if (g_refusing) return;
  Form& form = Shell()->form;
  const std::string text(textkit::Trim(form.Text(field.entry.gadget)));
  if (CheckNumberEntry(StripThousands(text), field.entry.mask, field.round).fault == NumberEntryFault::TooManyDigits) {
    Program.IgnoreLostFocus = true;
    g_refusing = true;
    ShowRefusal(field.entry.gadget, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
    ReturnFocusTo(field.entry.gadget);
    g_refusing = false;
    // A button click that took the focus away must not act on the refused number.
    Program.IgnoreLostFocus = true;
    return;
  }
  form.SetText(field.entry.gadget, FormatNumber(ValLocale(StripThousands(text)), field.entry.mask, field.round));
  Program.IgnoreLostFocus = false;
}

}  // namespace

int OnCalcFieldEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const CalcField* field = CalcFieldOf(GadgetIdOf(event.Window));
  if (!field) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return EntryGotFocus(field->entry, field->help);
    case EventChar:
      // The double quote is answered with a message rather than the beep.
      if (event.WParam == '"') return RefuseDoubleQuote(field->entry.gadget);
      return EntryTyped(event, field->entry, static_cast<GadgetId>(0));
    case EventContextMenu: return 0;
    case EventLostFocus:
      if (!QuitRequested) Rewrite(*field);
      break;
  }
  return EventPassThrough;
}
