#pragma once
// A drop-down list's closed box is as wide as the design makes it, and a few
// choices ("360/360 (Equal 30 day mos)" in a box 88 units wide) need more room
// than one line of its field has even at the smallest size the program draws
// text in. The box shows such a choice on two lines instead of cutting it.
class QComboBox;

// From now on the closed box draws a chosen text that one line of its field
// cannot hold in the box's font on two lines, broken at the blank that leaves
// the wider half narrowest, in the largest size from the box's font down to
// kSmallestTextPoints at which both halves fit the field and their letters,
// one row over the other, fit inside the box's frame. Other choices are drawn
// as the style draws them.
void DrawLongChoicesOnTwoLines(QComboBox& combo);
