#pragma once
// A text box that scrolls by lines shows only whole lines: one cut at its
// bottom edge hides the end of a path, the folder or file chosen, behind a
// half line, and one cut at its top shows the bottom of a line that scrolled
// away. The box is made as high as the whole lines that fit the room it is
// given, whatever the font's height at the screen's scale.
class QPlainTextEdit;

// Sets the box's height (its frame and document margin set already) to the
// whole lines of its font that fit in `height` pixels, one line at least; its
// top stays where it is. With a document margin, a sliver of a line scrolled
// past shows in it.
void FitToWholeLines(QPlainTextEdit* box, int height);
