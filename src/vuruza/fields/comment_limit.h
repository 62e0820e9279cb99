#pragma once
// A comment line takes no more than the 250 characters its help line names,
// typed or pasted, in the loan's comment lines and the default comments
// editor alike. A longer line that came from a file is shown and kept as it
// is; an edit can only make it shorter.
#include <QString>

class QTextEdit;

inline constexpr int CommentLineLimit = 250;

// The text the user's edit of the editor starts from: as it gets the focus,
// and the text Escape puts back, before it is put back.
void BeginCommentEdit(QTextEdit* editor, const QString& text);
// After a change of the text while the editor has the focus: what the change
// added beyond the limit (beyond the line's length before it, for a longer
// line) is taken out again with the warning beep, the caret after what was
// kept. True when something was taken out.
bool KeepCommentWithinLimit(QTextEdit* editor);
