// The report tab's header choices: the lender's default header or the loan's
// own, never both, and the button that opens the editor of the loan's own.
#include "header_options.h"

#include <QWidget>

#include "command_steps.h"
#include "data_file_format.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "file_queries.h"
#include "form.h"
#include "gadget_registry.h"
#include "header_text_file.h"
#include "header_text_window.h"
#include "ids.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "option_combo.h"
#include "preferences.h"
#include "program_modes.h"
#include "program_state.h"
#include "shown_comments.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"

std::function<int()> RunHeaderTextWindow = HeaderTextWindow;

namespace {

bool CustomHeaderExists() { return FileExists(TempHeaderPath(Program.ProgramFolder)) != 0; }

// A header box ticked without its text: the user is told, and the box stays off
// until there is text to print.
void RefuseHeader(GadgetId box, const char* text, const char* title) {
  Tell(text, title, mb::Ok | mb::IconInformation);
  Form& form = Shell()->form;
  form.SetState(box, 0);
  form.SetEnabled(box, false);
}

void HeaderBoxClicked(GadgetId box) {
  Form& form = Shell()->form;
  if (form.State(box) != 1) return;
  if (box == GadgetDefaultHeader) {
    if (HeaderTextPresent == 0)
      RefuseHeader(box, "You must enter your 'default' text in your program Preferences before you can use this option.",
                   "No default header text...");
    else
      form.SetState(GadgetCustomHeader, 0);
  } else if (!CustomHeaderExists()) {
    RefuseHeader(box, "You must enter some 'custom' text before you can use this option.", "No custom header text...");
  } else {
    form.SetState(GadgetDefaultHeader, 0);
  }
}

void EditCustomHeader() {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  Session.FormParam = "Custom";
  SetMainCursor("wait");
  RunHeaderTextWindow();
  if (QWidget* editor = WindowWidget(WindowHeaderText)) editor->close();
  SetMainCursor("normal");
  if (Session.FormParam != FormParamValue::ModeSaved) return;
  Session.DataModified = true;
  shell.engine.updateCommandStates();
  if (!CustomHeaderExists()) {
    form.SetState(GadgetCustomHeader, 0);
    form.SetEnabled(GadgetCustomHeader, false);
  } else {
    form.SetEnabled(GadgetCustomHeader, true);
    if (form.State(GadgetDefaultHeader) != 1) form.SetState(GadgetCustomHeader, 1);
  }
  form.SetFocus(GadgetCustomHeader);
}

}  // namespace

int OnIncludeHeaderEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId box = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(box, box == GadgetDefaultHeader
                                     ? "Mark to include your DEFAULT header text on all Amortization Schedules"
                                     : "Mark to include your CUSTOM header text on all Amortization Schedules");
    case EventClick: HeaderBoxClicked(box); break;
    case EventChar: return EnterMovesOn(event);
    case EventLostFocus:
      if (SkipChoiceLeft() || !ChoiceChanged(box)) break;
      MarkLoanChanged();
      EnableCommentButtons(true);
      break;
  }
  return EventPassThrough;
}

int OnEditHeaderButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  if (event.EventCode == EventFocus)
    return ControlGotFocus(GadgetEditHeader, "View, add, or edit custom header text for this loan's Amortization Schedule");
  int result;
  if (ButtonClicked(event, result)) EditCustomHeader();
  return result;
}
