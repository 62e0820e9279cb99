#pragma once
// Text dropped on a field or editor is the user's edit of it, as typing and
// pasting are: it takes the focus before the text goes in, so what checks the
// user's edits while it has the focus, and as it is left, checks the drop too.
// A drop it cannot take the focus for (its window not active) is refused.
class QLineEdit;
class QTextEdit;

void DropTakesFocus(QLineEdit* field);
void DropTakesFocus(QTextEdit* editor);
