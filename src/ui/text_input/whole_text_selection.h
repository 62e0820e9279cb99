#pragma once
// Selecting the whole text of an entry field or editor so that it stays
// selected however the focus came: by Tab, by the program, or by the mouse
// click that gave it the focus (which on its own would drop the selection and
// put the caret where it was clicked, so that typing merges with the old text).
#include <QWidget>

// Selects the whole text of a line edit, text editor, spin box or editable combo
// box; when the call comes from the focus change of a mouse press on the field,
// selects it again once that click is over, unless the press dragged out a
// selection of its own. Nothing for any other widget or nullptr.
void SelectWholeText(QWidget* field);
