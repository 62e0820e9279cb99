#include "shown_comments.h"

#include <string>

#include "comment_line.h"
#include "form.h"
#include "ids.h"
#include "main_shell.h"
#include "program_state.h"
#include "unstorable_text.h"

void EnableCommentButtons(bool enabled) {
  Form& form = Shell()->form;
  form.SetEnabled(GadgetCommentsSave, enabled);
  form.SetEnabled(GadgetCommentsCancel, enabled);
}

CommentsTaken TakeShownComments() {
  Form& form = Shell()->form;
  for (int line = 0; line < CommentLineCount; ++line)
    if (!StorableFieldText(CommentEditorOf(line))) return CommentsTaken::Refused;
  bool changed = false;
  bool anyText = false;
  for (int line = 0; line < CommentLineCount; ++line) {
    const std::string text = LeftCommentText(form.Text(CommentEditorOf(line)));
    const bool bold = form.State(BoldToggleOf(line)) == 1;
    auto& comment = Session.ScheduleComments[line];
    // A line kept with blanks around it, or an empty flag for "not bold", is the same line.
    changed = changed || text != LeftCommentText(comment[0]) || bold != (comment[1] == "1");
    comment = {text, bold ? "1" : "0"};
    anyText = anyText || !text.empty();
  }
  // Without a line there is nothing to include; the ticks stay for later lines.
  form.SetEnabled(GadgetCommentsOnSchedule, anyText);
  form.SetEnabled(GadgetCommentsOnSummary, anyText);
  EnableCommentButtons(false);
  return changed ? CommentsTaken::Changed : CommentsTaken::Unchanged;
}
