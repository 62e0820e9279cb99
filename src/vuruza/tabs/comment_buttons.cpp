// Whether the reports print the comments, and the two buttons that take the
// edited lines into the loan's comments or put the loan's comments back.
#include "comment_lines.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "shown_comments.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"

namespace {

void FocusChosenStyle() {
  Form& form = Shell()->form;
  for (int option = GadgetStyleColumnar; option <= GadgetStyleSummary; ++option) {
    if (form.State(static_cast<GadgetId>(option)) == 1) {
      form.SetFocus(static_cast<GadgetId>(option));
      return;
    }
  }
}

// False when a line was refused and keeps the focus.
bool SaveComments() {
  if (TakeShownComments() == CommentsTaken::Refused) return false;
  Session.DataModified = true;
  Shell()->engine.updateCommandStates();
  return true;
}

void CancelComments() {
  for (int line = 0; line < 5; ++line) {
    const auto& comment = Session.ScheduleComments[line];
    ShowCommentLine(line, comment[0], comment[1] == "1");
  }
  EnableCommentButtons(false);
}

}  // namespace

int OnIncludeCommentsEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId box = GadgetOfEvent(event);
  switch (event.EventCode) {
    case EventFocus:
      return ChoiceGotFocus(box, box == GadgetCommentsOnSchedule
                                     ? "Mark to include displayed comments/disclaimers on printed Amortization Schedule"
                                     : "Mark to include displayed comments/disclaimers on printed Summary Report");
    case EventClick:
      if (ChoiceChanged(box)) EnableCommentButtons(true);
      break;
    case EventChar:
      if (event.WParam != '\r') break;
      if (box == GadgetCommentsOnSummary && !Shell()->form.Enabled(GadgetCommentsCancel)) FocusChosenStyle();
      else EnterMovesOn(event);
      return 0;
    case EventLostFocus:
      if (!SkipChoiceLeft() && ChoiceChanged(box)) MarkLoanChanged();
      break;
  }
  return EventPassThrough;
}

int OnCommentsSaveButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId button = GadgetOfEvent(event);
  if (event.EventCode == EventFocus)
    return ControlGotFocus(button, button == GadgetCommentsSave
                                       ? "Save and use your new/changed report Comments/Disclaimers for this session"
                                       : "Discard any changes to your report Comments/Disclaimers");
  int result;
  if (!ButtonClicked(event, result)) return result;
  if (button == GadgetCommentsSave) {
    if (!SaveComments()) return result;
  } else {
    CancelComments();
  }
  FocusChosenStyle();
  return result;
}
