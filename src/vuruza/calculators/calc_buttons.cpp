// "Calculate", "Clear Values" and "Copy Values" of the loan calculator.
#include "calculator_focus.h"
#include "calculator_handlers.h"
#include "date64.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_calculator.h"
#include "main_shell.h"
#include "program_state.h"

namespace {

const char* CalcButtonHelp(int button) {
  switch (button) {
    case GadgetCalcButtonCalc:
      return "Click to accept entries and calculate the 'zero' variable (or payment if no zero entry)";
    case GadgetCalcButtonClear:
      return "Clear all Loan Calculator AND Breakeven Calculator entries ... reinitialize form for new data";
    default: return "Click to copy above entries to the Amortization Data/Schedule form";
  }
}

Date64 Today() {
  const Date64 now = Date64Now();
  return Date64Make(Date64Year(now), Date64Month(now), Date64Day(now), 0, 0, 0);
}

void ClearCalculators(MainShell& shell) {
  Program.SuppressEvents = true;
  ResetLoanCalculator(shell.bench);
  shell.form.SetFocus(GadgetCalcAmount);
  Program.SuppressEvents = false;
}

}  // namespace

int OnLoanCalcButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  if (event.EventCode == EventFocus) return NoteCalculatorFocus(button, CalcButtonHelp(button));
  int result = EventPassThrough;
  if (!ButtonClicked(event, result)) return result;
  MainShell& shell = *Shell();
  switch (button) {
    case GadgetCalcButtonCalc: RunLoanCalculator(shell.bench, MainWindowCalculatorShell()); break;
    case GadgetCalcButtonClear: ClearCalculators(shell); break;
    case GadgetCalcButtonCopy: CopyCalculatorValues(shell.bench, MainWindowCalculatorShell(), Today()); break;
  }
  return result;
}
