#pragma once
// Per-control text and background colours, addressed by control number.
// Colours travel as 0x00BBGGRR numbers (red in the low byte), as the rest of the
// program stores them; ColorDefault, ColorTransparent and ColorKeep are orders.
#include <QColor>

#include "colours.h"

class QWidget;

using ColorRef = Colour;

// Parts of a control that ColorSetGadgetCore colours (bits, combined in the result).
constexpr int ColorPartPlain = 1;         // the control itself
constexpr int ColorPartItems = 2;         // list: alternating row backgrounds
constexpr int ColorPartTreeState4 = 4;    // tree: stored only
constexpr int ColorPartTreeState8 = 8;    // tree: stored only
constexpr int ColorPartTreeSelected = 16; // tree: the selected item

QColor ToQColor(ColorRef colour);  // an ordinary colour (not one of the special values)
ColorRef FromQColor(const QColor& colour);

void ColorLibInit();
// Gives every coloured control, list and window its own look back and forgets all colours.
int ColorLibEnd();
// Returns the control's parts coloured so far; 0 when no control has the number.
int ColorSetGadget(int gadget, ColorRef text, ColorRef back);
int ColorSetGadgetCore(int gadget, ColorRef text, ColorRef back, ColorRef extra, int part);
// -1 gives the standard dialog face. 1, or 0 when no window has the number.
int ColorSetWindowBack(int window, ColorRef colour);

// Used by the list colours when a list is emptied: the list's own colours go too.
void ColorForgetControl(QWidget* control);
