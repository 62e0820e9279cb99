// The default comments window's editors, bold toggles and buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>
#include <string>

#include "beep.h"
#include "comment_limit.h"
#include "comment_line.h"
#include "default_comments_state.h"
#include "editing_shortcut.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "pasted_text.h"
#include "plain_text_editor.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "unstorable_text.h"
#include "window_helpers.h"

namespace {

constexpr const char* kEntryHelp = "Enter a comment/disclaimer (250 characters maximum)";

QTextEdit* Editor(int row) { return qobject_cast<QTextEdit*>(GadgetWidget(DefCommentEditor(row))); }
QWidget* Gadget(int id) { return GadgetWidget(id); }
bool Silent() { return Program.SuppressEvents || Session.FormParam == FormParamValue::ModeOpen; }
int RowOf(const EventRecord& event, int first) { return GadgetIdOf(event.Window) - first; }

void FocusDefaultComments(int gadget) {
  if (QWidget* widget = Gadget(gadget)) widget->setFocus(Qt::OtherFocusReason);
}

void EnableSaveAndCancel() {
  for (int id : {GadgetDefCommentsSave, GadgetDefCommentsCancel})
    if (QWidget* button = Gadget(id)) button->setEnabled(true);
}

void MarkChanged() {
  DefCommentsChanged = 1;
  EnableSaveAndCancel();
}

// An empty row has nothing to print in bold.
void ApplyDefaultToggleRule(int row) {
  const bool empty = Editor(row)->toPlainText().isEmpty();
  if (QWidget* toggle = Gadget(DefCommentToggle(row))) toggle->setEnabled(!empty);
  if (empty) ShowRowBold(row, false);
}

void PutCaretAt(QTextEdit* editor, int position) {
  QTextCursor cursor = editor->textCursor();
  cursor.setPosition(std::clamp(position, 0, static_cast<int>(editor->toPlainText().size())));
  editor->setTextCursor(cursor);
}

// A comment is one line of at most 250 characters that its row separator
// cannot split, whatever put its text in: line breaks become blanks, a "~" a
// "-", and what goes beyond the limit is taken out again with a beep.
void KeepStorable(QTextEdit* editor) {
  const QString text = editor->toPlainText();
  const QString kept = QString::fromStdString(OneLineComment(text.toStdString())).replace('~', '-');
  if (kept != text) {
    const int caret = editor->textCursor().position();
    const bool suppressed = Program.SuppressEvents;
    Program.SuppressEvents = true;
    editor->setPlainText(kept);
    Program.SuppressEvents = suppressed;
    PutCaretAt(editor, caret);
  }
  if (KeepCommentWithinLimit(editor)) ShowDefCommentsHelp("A comment/disclaimer holds 250 characters at most");
}

int DefaultCommentTyped(const EventRecord& event, int row) {
  QTextEdit* editor = Editor(row);
  switch (event.WParam) {
    case '\t':
      // Tab and Shift+Tab go along the focus chain, which holds the row's
      // bold toggle between it and the next row.
      PutCaretAt(editor, 0);
      return EventPassThrough;
    case '\r':
      PutCaretAt(editor, 0);
      FocusDefaultComments(row < 4 ? DefCommentEditor(row + 1) : GadgetDefCommentsSave);
      return 0;
    case 27:
      BeginCommentEdit(editor, QString::fromStdString(DefCommentsOldText));
      editor->setPlainText(QString::fromStdString(DefCommentsOldText));
      FocusDefaultComments(DefCommentEditor(row));
      editor->selectAll();
      return 0;
    case '\b': return EventPassThrough;
    case '"':
      AskOverDefComments("The double-quote character cannot be used in this field.", "Please note...",
                         mb::Ok | mb::IconInformation);
      FocusDefaultComments(DefCommentEditor(row));
      PutCaretAt(editor, static_cast<int>(editor->toPlainText().size()));
      return 0;
    case '~':
      BeepAsterisk();
      ShowDefCommentsHelp("The '~' character cannot be used in a comment/disclaimer");
      return 0;
    default: break;
  }
  if (event.WParam < 32 && !IsEditingShortcut(event.WParam)) {
    BeepAsterisk();
    return 0;
  }
  return EventPassThrough;
}

// What a typed comment refuses is left out of a pasted one: a double quote
// brings its message once the rest is in, the caret staying behind what went
// in; a "~" the beep and its help line, any other the beep.
void PasteIntoRow(int row, const QString& text) {
  QTextEdit* editor = Editor(row);
  const PastedText pasted = AsTyped(text, "\"~");
  editor->insertPlainText(pasted.kept);
  if (pasted.refused.contains(u'"')) {
    const int caret = editor->textCursor().position();
    AskOverDefComments("The double-quote character cannot be used in this field.", "Please note...",
                       mb::Ok | mb::IconInformation);
    FocusDefaultComments(DefCommentEditor(row));
    PutCaretAt(editor, caret);
    return;
  }
  if (pasted.refused.isEmpty()) return;
  BeepAsterisk();
  if (pasted.refused.contains(u'~')) ShowDefCommentsHelp("The '~' character cannot be used in a comment/disclaimer");
}

// False after telling the user which characters of the line the file cannot
// hold; the line keeps its text and gets the focus.
bool StorableLine(int row) {
  const std::string refusal = UnstorableTextMessage(Editor(row)->toPlainText().toStdString());
  if (refusal.empty()) return true;
  AskOverDefComments(refusal, IllegalEntryTitle, mb::Ok | mb::IconStop);
  FocusDefaultComments(DefCommentEditor(row));
  return false;
}

void EntryLeft(int row) {
  QTextEdit* editor = Editor(row);
  const std::string text = LeftCommentText(editor->toPlainText().toStdString());
  if (QString::fromStdString(text) != editor->toPlainText()) {
    const bool suppressed = Program.SuppressEvents;
    Program.SuppressEvents = true;
    editor->setPlainText(QString::fromStdString(text));
    Program.SuppressEvents = suppressed;
  }
  // A row of blanks left empty is the same row: the comparison is of trimmed texts.
  if (text != LeftCommentText(DefCommentsOldText)) MarkChanged();
  ApplyDefaultToggleRule(row);
  // Cancel is never blocked, and Save checks every line itself.
  QWidget* going = QApplication::focusWidget();
  if (going != Gadget(GadgetDefCommentsCancel) && going != Gadget(GadgetDefCommentsSave)) StorableLine(row);
}

void SaveDefaultComments() {
  for (int row = 0; row < 5; ++row)
    if (!StorableLine(row)) return;
  if (DefCommentsChanged == 0) {
    AskOverDefComments("There are no changes to save...\r\n\r\n... click the Cancel button to close this window.",
                       "Please note...", mb::Ok | mb::IconInformation);
    FocusDefaultComments(GadgetDefCommentsCancel);
    return;
  }
  Session.FormParam = FormParamValue::ModeSave;
  EndDefComments();
}

void CancelDefaultComments() {
  if (DefCommentsChanged == 1 &&
      AskOverDefComments("Do you want to discard any changes made?", "Please confirm action...",
                         mb::YesNo | mb::IconQuestion | mb::DefButton2) != mb::IdYes) {
    FocusDefaultComments(DefCommentEditor(0));
    return;
  }
  DefCommentsChanged = 0;
  Session.FormParam = FormParamValue::ModeCancel;
  EndDefComments();
}

}  // namespace

void TakeDefaultCommentPastes() {
  for (int row = 0; row < 5; ++row)
    if (auto* editor = qobject_cast<PlainTextEditor*>(Editor(row)))
      editor->TakePastesWith([row](const QString& text) { PasteIntoRow(row, text); });
}

int OnCommentEntry(EventRecord& event) {
  if (Silent()) return EventPassThrough;
  const int row = RowOf(event, GadgetDefCommentText);
  QTextEdit* editor = Editor(row);
  switch (event.EventCode) {
    case EventFocus: {
      DefCommentsFocusGadget = DefCommentEditor(row);
      DefCommentsOldText = editor->toPlainText().toStdString();
      BeginCommentEdit(editor, editor->toPlainText());
      QTextCursor cursor = editor->textCursor();
      cursor.clearSelection();
      editor->setTextCursor(cursor);
      editor->verticalScrollBar()->setValue(0);
      ShowDefCommentsHelp(kEntryHelp);
      break;
    }
    case EventTextChanged:
      KeepStorable(editor);
      ApplyDefaultToggleRule(row);
      break;
    case EventChar: return DefaultCommentTyped(event, row);
    case EventLostFocus: EntryLeft(row); break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}

int OnCommentBoldToggled(EventRecord& event) {
  if (Silent()) return EventPassThrough;
  const int row = RowOf(event, GadgetDefCommentBold);
  const auto* toggle = qobject_cast<QAbstractButton*>(Gadget(DefCommentToggle(row)));
  const int state = toggle && toggle->isChecked() ? 1 : 0;
  switch (event.EventCode) {
    case EventFocus:
      DefCommentsFocusGadget = DefCommentToggle(row);
      DefCommentsOldBold = state;
      ShowDefCommentsHelp("Click to toggle Bold on/off for this Comment");
      break;
    case EventClick:
      ShowRowBold(row, state == 1);
      SendKeys("\t");
      if (state != DefCommentsOldBold) EnableSaveAndCancel();
      break;
    case EventChar:
      if (event.WParam != '\r') break;
      SendKeys("\t");
      return 0;
    case EventLostFocus:
      if (Program.IgnoreLostFocus) {
        Program.IgnoreLostFocus = false;
        break;
      }
      if (QuitRequested) break;
      if (state != (textkit::Trim(DefCommentRows[row][1]) == "1" ? 1 : 0)) MarkChanged();
      break;
  }
  return EventPassThrough;
}

int OnCommentsButton(EventRecord& event) {
  if (Silent()) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  switch (event.EventCode) {
    case EventFocus:
      DefCommentsFocusGadget = button;
      ShowDefCommentsHelp(button == GadgetDefCommentsSave     ? "Save changes to your default Comments/Disclaimers"
                          : button == GadgetDefCommentsCancel ? "Discard any changes to your default Comments/Disclaimers"
                                                              : "View the program's Help file topic for this form");
      break;
    case EventClick:
      if (button == GadgetDefCommentsSave) SaveDefaultComments();
      else if (button == GadgetDefCommentsCancel) CancelDefaultComments();
      else OpenHelpTopic("Pref_Headers.htm");
      break;
    case EventChar:
      if (event.WParam != '\r') break;
      ClickButton(event.Window);
      return 0;
  }
  return EventPassThrough;
}
