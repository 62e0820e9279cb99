#pragma once
// Text dropped on an editor is the user's edit of it, as typing and pasting
// are: the editor takes the focus before the text goes in, so what checks the
// user's edits while the editor has the focus checks the drop too. A drop the
// editor cannot take the focus for (its window not active) is refused.
class QTextEdit;

void DropTakesFocus(QTextEdit* editor);
