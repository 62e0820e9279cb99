// "Calculate Breakeven Period" and the print button beside its result.
#include <QWidget>

#include <string>

#include "breakeven.h"
#include "calculator_focus.h"
#include "calculator_handlers.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "input_dialog.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "preview_window.h"
#include "program_state.h"
#include "unstorable_text.h"

namespace {

constexpr const char* kStepsMissing =
    "Please complete Steps 1 and 2 before attempting to calculate the breakeven period.";

const char* HelpOf(int button) {
  return button == GadgetBreakevenCalc ? "Calculate the number of months it will to recoup the cost of refinancing"
                                       : "Output the current breakeven calculation to the printer";
}

// Back to the first step with both buttons off. They go off first: a disabled
// button cannot take the focus back when the message closes.
void AskForSteps(Form& form) {
  form.SetEnabled(GadgetBreakevenCalc, false);
  form.SetEnabled(GadgetBreakevenPrint, false);
  Program.IgnoreLostFocus = true;
  AskUser(kStepsMissing, "Unable to proceed", mb::Ok | mb::IconExclamation);
  ReturnFocusTo(GadgetBreakevenCost1);
}

BreakevenPrinting MainWindowPrinting() {
  return {[](const std::string& suggested) {
            // The report is saved as an 8-bit file: a name it cannot hold is refused here.
            return InputDialog("Include a name?",
                               "Enter the borrower's name to appear on this report, or press 'Cancel' for no name to "
                               "appear",
                               suggested, WindowMain, 357, 160,
                               {[](const std::string& name) { return UnstorableTextMessage(name); }, IllegalEntryTitle});
          },
          [] {
            PreviewWindow();
            if (QWidget* preview = WindowWidget(WindowReportPreview)) preview->close();
          }};
}

void Clicked(int button) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  if (const int missing = BreakevenMissingPayment(form)) {
    AskUser("You must enter BOTH your current and new monthly payments (positive numbers) before attempting to "
            "calculate the breakeven period.",
            "Please note...", mb::Ok | mb::IconExclamation);
    form.SetFocus(static_cast<GadgetId>(missing));
    return;
  }
  if (button == GadgetBreakevenCalc) {
    if (!CalculateBreakeven(form)) return AskForSteps(form);
  } else {
    PrintBreakevenReport(shell.bench, MainWindowPrinting());
  }
  form.SetFocus(GadgetBreakevenCost1);
}

}  // namespace

int OnBreakevenButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  if (event.EventCode == EventFocus) {
    if (!BreakevenStepsComplete(Shell()->form)) {
      AskForSteps(Shell()->form);
      return EventPassThrough;
    }
    return NoteCalculatorFocus(button, HelpOf(button));
  }
  int result = EventPassThrough;
  if (ButtonClicked(event, result)) Clicked(button);
  return result;
}
