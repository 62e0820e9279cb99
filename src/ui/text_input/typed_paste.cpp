#include "typed_paste.h"

#include <QChar>
#include <QLineEdit>
#include <QPointer>

#include "beep.h"

namespace {

// What typing cannot put into a single line: line and paragraph breaks, tabs
// and the other control characters.
bool IsUntypable(QChar c) {
  const char16_t code = c.unicode();
  return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

struct HeldText {
  QString text;
  int cursor = 0;
  int selectionStart = -1;
  int selectionLength = 0;
};

HeldText Held(const QLineEdit& field) {
  return {field.text(), field.cursorPosition(), field.selectionStart(), field.selectionLength()};
}

// Puts the text back as an edit of the user's, so that what follows the
// field's edits (not only its changes) sees it back too.
void PutBack(QLineEdit& field, const HeldText& held) {
  if (field.text() != held.text) {
    field.selectAll();
    field.insert(held.text);
  }
  if (held.selectionStart < 0) {
    field.setCursorPosition(held.cursor);
  } else if (held.cursor == held.selectionStart) {
    field.setSelection(held.selectionStart + held.selectionLength, -held.selectionLength);
  } else {
    field.setSelection(held.selectionStart, held.selectionLength);
  }
}

}  // namespace

bool TypeAsPasted(QLineEdit& field, const QString& pasted, const TypeCharacter& type) {
  const QString text = pasted.trimmed();
  if (text.isEmpty()) return false;
  for (const QChar c : text) {
    if (IsUntypable(c)) {
      BeepAsterisk();
      return false;
    }
  }
  const HeldText held = Held(field);
  QPointer<QLineEdit> alive(&field);
  for (qsizetype at = 0; at < text.size();) {
    const qsizetype length = text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    const CharFate fate = type(text.mid(at, length));
    if (!alive) return false;
    if (fate != CharFate::Taken) {
      if (fate == CharFate::Refused) BeepAsterisk();
      PutBack(field, held);
      return false;
    }
    at += length;
  }
  return true;
}
