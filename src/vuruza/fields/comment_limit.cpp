#include "comment_limit.h"

#include <QTextCursor>
#include <QTextEdit>
#include <QVariant>

#include <algorithm>

#include "beep.h"
#include "program_state.h"

namespace {

// The editor's text as the limit last left it.
constexpr const char* kKeptText = "commentKeptText";

}  // namespace

void BeginCommentEdit(QTextEdit* editor, const QString& text) { editor->setProperty(kKeptText, text); }

bool KeepCommentWithinLimit(QTextEdit* editor) {
  // The program's own changes of an editor the user is not in are its to make.
  if (!editor->hasFocus()) return false;
  const QString now = editor->toPlainText();
  const QString before = editor->property(kKeptText).toString();
  const qsizetype allowed = std::max<qsizetype>(CommentLineLimit, before.size());
  if (now.size() <= allowed) {
    BeginCommentEdit(editor, now);
    return false;
  }
  // What the change put in lies between the start and the end the two texts share.
  qsizetype start = 0;
  while (start < before.size() && before[start] == now[start]) ++start;
  qsizetype end = 0;
  while (end < before.size() - start && before[before.size() - 1 - end] == now[now.size() - 1 - end]) ++end;
  const qsizetype insertedEnd = now.size() - end;
  const qsizetype excess = now.size() - allowed;
  QTextCursor cursor = editor->textCursor();
  cursor.setPosition(static_cast<int>(insertedEnd - excess));
  cursor.setPosition(static_cast<int>(insertedEnd), QTextCursor::KeepAnchor);
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  cursor.removeSelectedText();
  Program.SuppressEvents = suppressed;
  editor->setTextCursor(cursor);
  BeginCommentEdit(editor, editor->toPlainText());
  BeepAsterisk();
  return true;
}
