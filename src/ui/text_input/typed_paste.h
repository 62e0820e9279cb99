#pragma once
// A text pasted or dropped into a single-line field whose typing is filtered
// goes in as its characters typed one after another, each through the field's
// own rule for a typed character, so that no way in takes what the keyboard
// cannot put there. The text goes in whole or not at all: a character the rule
// refuses refuses the text, and the field keeps what it held, its text and its
// selection, with the beep or the rule's own message for the user. Blanks and
// line breaks around the text are left out (a line copied from a document ends
// in one); a line break, a tab or another control character inside it, which
// typed would move on or type nothing, refuses it.
#include <QString>

#include <functional>

class QLineEdit;

// What the field's rule made of one character typed.
enum class CharFate {
  Taken,     // it is in the field now
  Answered,  // refused, and the rule has told the user (its beep or message)
  Refused,   // refused with nothing said yet
};

// Types one character (one code point, a surrogate pair included) into the field.
using TypeCharacter = std::function<CharFate(const QString& character)>;

// True when the whole text went in; false when there was nothing to type or
// the text was refused.
bool TypeAsPasted(QLineEdit& field, const QString& pasted, const TypeCharacter& type);
