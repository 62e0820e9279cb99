// The loan calculator's accrual options, its two kinds of frequency and their
// lists. Arrow keys move between the options of a group and wrap around.
#include "calculator_focus.h"
#include "calculator_handlers.h"
#include "event_binding.h"
#include "event_codes.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "key_codes.h"
#include "loan_calculator.h"
#include "main_shell.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "window_helpers.h"

namespace {

const char* AccrualHelp(int option) {
  switch (option) {
    case GadgetCalcBasis360x360: return "Accrue interest using equal 30 day months (conventional amortization)";
    case GadgetCalcBasis365x365: return "Calculate interest on exact # of days in payment period (365/365 method)";
    default:
      return "Calculate interest on exact # of days in payment period, but using a 360 day accrual factor";
  }
}

bool IsArrow(int virtualKey) {
  return virtualKey == vk::Right || virtualKey == vk::Down || virtualKey == vk::Left || virtualKey == vk::Up;
}

// Enter moves on; a lost focus only consumes the latch of the program's own moves.
int EnterOrLeave(const EventRecord& event) {
  if (event.EventCode == EventChar) return EnterMovesOn(event);
  if (event.EventCode == EventLostFocus) Program.IgnoreLostFocus = false;
  return EventPassThrough;
}

// Arrows choose and focus the next or previous option; after any key the
// rate's label follows the option with the focus.
int AccrualKey(Form& form, const EventRecord& event) {
  const GadgetId chosen = ArrowChoice(event, GadgetCalcBasis360x360, 3);
  ShowCalculatorRateLabel(form, chosen ? chosen : GadgetOfEvent(event));
  return chosen ? 0 : EventPassThrough;
}

}  // namespace

int OnCalcAccrualOption(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  Form& form = Shell()->form;
  const int option = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus: return NoteCalculatorFocus(option, AccrualHelp(option));
    case EventClick: ShowCalculatorRateLabel(form, static_cast<GadgetId>(option)); break;
    case EventKeyDown: return AccrualKey(form, event);
    default: return EnterOrLeave(event);
  }
  return EventPassThrough;
}

int OnCalcCanadianOption(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  MainShell& shell = *Shell();
  const int option = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus:
      return NoteCalculatorFocus(option, option == GadgetCalcCdn
                                             ? "Mark this option for Canadian Mortgage loans ONLY"
                                             : "Mark this option for all loans EXCEPT Canadian Mortgages");
    case EventClick: ChooseCalculatorKind(shell.form, shell.ui, option == GadgetCalcCdn); break;
    case EventKeyDown:
      if (!IsArrow(event.WParam)) break;
      ClickButton(GadgetWidget(option == GadgetCalcCdn ? GadgetCalcNonCdn : GadgetCalcCdn));
      return 0;
    default: return EnterOrLeave(event);
  }
  return EventPassThrough;
}

int OnCalcFrequencyEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  MainShell& shell = *Shell();
  switch (event.EventCode) {
    case EventFocus:
      return NoteCalculatorFocus(GadgetIdOf(event.Window), "Select the frequency of payments to be used for this loan");
    case EventSelectionChanged: CalculatorFrequencyChanged(shell.form, shell.ui); break;
    default: return EnterOrLeave(event);
  }
  return EventPassThrough;
}
