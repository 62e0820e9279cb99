// The comment lines and their Bold toggles. What is typed is an edited copy of
// the loan's comments; "Save changes to Comments" takes it into them.
#include "comment_lines.h"

#include <QApplication>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <array>

#include "beep.h"
#include "comment_limit.h"
#include "comment_line.h"
#include "editing_shortcut.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_shell.h"
#include "main_window_extras.h"
#include "pasted_text.h"
#include "plain_text_editor.h"
#include "program_state.h"
#include "shown_comments.h"
#include "tab_choice_steps.h"
#include "tab_handlers.h"
#include "unstorable_text.h"
#include "window_helpers.h"

namespace {

std::array<std::string, 5> g_lineSnapshots;

int LineOf(GadgetId gadget, GadgetId first) { return gadget - first; }

QTextEdit* EditorWidget(int line) { return qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(line))); }

void SetBold(int line, bool bold) {
  MainShell& shell = *Shell();
  shell.form.SetState(BoldToggleOf(line), bold ? 1 : 0);
  shell.extras.SetFont(CommentEditorOf(line), bold ? ProgramFont::Arial8Bold : ProgramFont::Arial8);
}

// An empty line has nothing to print in bold.
void ApplyToggleRule(int line) {
  Form& form = Shell()->form;
  const bool empty = form.Text(CommentEditorOf(line)).empty();
  if (empty) SetBold(line, false);
  form.SetEnabled(BoldToggleOf(line), !empty);
}

// A comment is one line, whatever put its text in: a line break becomes a
// blank where it stands, and the caret stays where it was.
void KeepOneLine(QTextEdit* editor) {
  const QString text = editor->toPlainText();
  if (!text.contains('\n')) return;
  const int caret = editor->textCursor().position();
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  editor->setPlainText(QString::fromStdString(OneLineComment(text.toStdString())));
  Program.SuppressEvents = suppressed;
  QTextCursor cursor = editor->textCursor();
  cursor.setPosition(std::min(caret, static_cast<int>(editor->toPlainText().size())));
  editor->setTextCursor(cursor);
}

void CaretTo(QTextEdit* editor, QTextCursor::MoveOperation where) {
  QTextCursor cursor = editor->textCursor();
  cursor.movePosition(where);
  editor->setTextCursor(cursor);
}

int CommentGotFocus(int line) {
  ControlGotFocus(CommentEditorOf(line), "Enter a comment/disclaimer (250 characters maximum)");
  QTextEdit* editor = EditorWidget(line);
  // Back after a refusal, the line keeps the text it had before the edit.
  if (LoanFormWindow().keepSnapshotOf == CommentEditorOf(line))
    LoanFormWindow().keepSnapshotOf = static_cast<GadgetId>(0);
  else
    g_lineSnapshots[line] = editor->toPlainText().toStdString();
  BeginCommentEdit(editor, editor->toPlainText());
  QTextCursor cursor = editor->textCursor();
  cursor.clearSelection();
  editor->setTextCursor(cursor);
  editor->verticalScrollBar()->setValue(0);
  return EventPassThrough;
}

int CommentTyped(const EventRecord& event, int line) {
  Form& form = Shell()->form;
  const GadgetId editor = CommentEditorOf(line);
  switch (event.WParam) {
    case '\t':
      // Tab and Shift+Tab go along the focus chain, which holds the line's
      // Bold toggle between it and the next line.
      CaretTo(EditorWidget(line), QTextCursor::Start);
      return EventPassThrough;
    case '\r':
      CaretTo(EditorWidget(line), QTextCursor::Start);
      form.SetFocus(line < 4 ? CommentEditorOf(line + 1) : GadgetCommentsOnSchedule);
      return 0;
    case 27:
      BeginCommentEdit(EditorWidget(line), QString::fromStdString(g_lineSnapshots[line]));
      form.SetText(editor, g_lineSnapshots[line]);
      form.SetFocus(editor);
      form.SelectAllText(editor);
      return 0;
    case '\b': return EventPassThrough;
    case '"': return RefuseDoubleQuote(editor);
    default: break;
  }
  if (event.WParam < 32 && !IsEditingShortcut(event.WParam)) {
    BeepAsterisk();
    return 0;
  }
  return EventPassThrough;
}

// Pasted text goes in as the same characters typed: a double quote is left
// out and brings its message once the rest is in, the caret staying behind
// what went in; any other character a typed line refuses is left out with the beep.
void PasteIntoLine(int line, const QString& text) {
  QTextEdit* editor = EditorWidget(line);
  const PastedText pasted = AsTyped(text, "\"");
  editor->insertPlainText(pasted.kept);
  if (pasted.refused.contains(u'"')) {
    const int caret = editor->textCursor().position();
    RefuseDoubleQuote(CommentEditorOf(line));
    QTextCursor cursor = editor->textCursor();
    cursor.setPosition(caret);
    editor->setTextCursor(cursor);
  } else if (!pasted.refused.isEmpty()) {
    BeepAsterisk();
  }
}

void CommentLeft(int line) {
  if (SkipChoiceLeft()) return;
  MainShell& shell = *Shell();
  const GadgetId editor = CommentEditorOf(line);
  const std::string text = LeftCommentText(shell.form.Text(editor));
  if (text != shell.form.Text(editor)) shell.form.SetText(editor, text);
  // Save checks every line itself.
  if (QApplication::focusWidget() != GadgetWidget(GadgetCommentsSave) && !StorableFieldText(editor)) return;
  if (text != Session.ScheduleComments[line][0]) {
    Session.DataModified = true;
    shell.engine.updateCommandStates();
    EnableCommentButtons(true);
  }
  ApplyToggleRule(line);
}

}  // namespace

void TakeCommentLinePastes() {
  for (int line = 0; line < CommentLineCount; ++line)
    if (auto* editor = qobject_cast<PlainTextEditor*>(GadgetWidget(CommentEditorOf(line))))
      editor->TakePastesWith([line](const QString& text) { PasteIntoLine(line, text); });
}

void ShowCommentLine(int line, const std::string& text, bool bold) {
  Shell()->form.SetText(CommentEditorOf(line), text);
  SetBold(line, bold);
  ApplyToggleRule(line);
}

int OnCommentTextEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const int line = LineOf(GadgetOfEvent(event), CommentEditorOf(0));
  switch (event.EventCode) {
    case EventFocus: return CommentGotFocus(line);
    case EventTextChanged:
      KeepOneLine(EditorWidget(line));
      KeepCommentWithinLimit(EditorWidget(line));
      ApplyToggleRule(line);
      break;
    case EventChar: return CommentTyped(event, line);
    case EventContextMenu: return 0;
    case EventLostFocus: CommentLeft(line); break;
  }
  return EventPassThrough;
}

int OnCommentBoldEvent(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const GadgetId toggle = GadgetOfEvent(event);
  const int line = LineOf(toggle, BoldToggleOf(0));
  switch (event.EventCode) {
    case EventFocus: return ChoiceGotFocus(toggle, "Click to toggle Bold on/off for this Comment");
    case EventClick:
      SetBold(line, Shell()->form.State(toggle) == 1);
      SendKeys("\t");
      if (ChoiceChanged(toggle)) {
        EnableCommentButtons(true);
        MarkLoanChanged();
      }
      break;
    case EventChar: return EnterMovesOn(event);
  }
  return EventPassThrough;
}
