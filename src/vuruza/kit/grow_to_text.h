#pragma once
// A note at the foot of a dialog is laid out in design units, but its font is
// sized by the screen's dots per inch: at a larger font the wrapped text needs
// more lines than its box holds. The note then grows down, and the dialog with it.
class QLabel;

// Makes the word-wrapped `label` tall enough for its whole text at its width;
// its top edge stays. Returns its bottom edge in its parent's coordinates.
int GrowToText(QLabel& label);
