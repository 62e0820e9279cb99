#pragma once
// Text pasted or dropped into one of the comment or header lines goes in as
// typing the same characters would put it in: the line takes no character
// there that it refuses from the keyboard. A line break or a tab, which typed
// would move on to the next control, becomes one blank, so that the words on
// either side stay apart.
#include <QString>

struct PastedText {
  QString kept;     // what goes into the line
  QString refused;  // each refused character the text held, once, in the order met
};

// `refusedCharacters`: what the line refuses besides the control characters
// (codes below 32), which no line takes.
PastedText AsTyped(const QString& pasted, const QString& refusedCharacters);
