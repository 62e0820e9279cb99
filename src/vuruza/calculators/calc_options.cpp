// The loan calculator's accrual options, its two kinds of frequency and their
// lists. Arrow keys move between the options of a group and wrap around.
#include <QApplication>
#include <QWidget>

#include "calculator_focus.h"
#include "gadget_registry.h"
#include "key_codes.h"
#include "main_handlers.h"
#include "main_shell.h"
#include "program_state.h"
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

// +1 for right and down, -1 for left and up, 0 for any other key.
int ArrowStep(int virtualKey) {
  if (virtualKey == vk::Right || virtualKey == vk::Down) return 1;
  if (virtualKey == vk::Left || virtualKey == vk::Up) return -1;
  return 0;
}

// Enter moves on; a lost focus only consumes the latch of the program's own moves.
int EnterOrLeave(const EventRecord& event) {
  if (event.EventCode == EventChar && event.WParam == '\r') {
    SendKeys("\t");
    return 0;
  }
  if (event.EventCode == EventLostFocus) Program.IgnoreLostFocus = false;
  return EventPassThrough;
}

int AccrualKey(Form& form, int option, int virtualKey) {
  int focused = option;
  if (const int step = ArrowStep(virtualKey)) {
    focused = GadgetCalcBasis360x360 + (option - GadgetCalcBasis360x360 + step + 3) % 3;
    ChooseCalculatorBasis(form, focused - GadgetCalcBasis360x360);
    form.SetFocus(static_cast<GadgetId>(focused));
  }
  ShowCalculatorRateLabel(form, static_cast<GadgetId>(focused));
  return ArrowStep(virtualKey) ? 0 : EventPassThrough;
}

}  // namespace

int OnCalcAccrualOption(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  Form& form = Shell()->form;
  const int option = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus: return NoteCalculatorFocus(option, AccrualHelp(option));
    case EventClick: ShowCalculatorRateLabel(form, static_cast<GadgetId>(option)); break;
    case EventKeyDown: return AccrualKey(form, option, event.WParam);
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
      if (!ArrowStep(event.WParam)) break;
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
