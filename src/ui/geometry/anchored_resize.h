#pragma once
// Keeps controls of a resizable window attached to its edges, or scaled with its
// size. A window builder anchors each control once, after the controls exist and
// while the window has its design size; every later size change of the window
// (or of a container between it and a control) moves and sizes them all.
//
// Distances and ratios are taken against the size of the control's top-level
// window; positions are set in the control's parent. Edge flags: lockLeft and
// lockTop count when nonzero, lockRight and lockBottom only when exactly 1:
//   left set,   right 1: the control stretches with the right side
//   left set,   right not 1: it stays where it is
//   left 0,     right not 1 or 1: it moves with the right side, width kept
// and the same vertically. Proportional scaling (exactly 1) recomputes position
// and, unless kept, size from the anchored rectangle and the window's size
// ratio, in directions where an edge flag is set.
#include <QWidget>

// 1 anchored (again: the record is renewed); 2 when the number names no control,
// the widget is null, or the widget is a window of its own.
int ResizeSetGadget(int gadget, int lockLeft, int lockTop, int lockRight, int lockBottom);
// 1, also for a control never anchored (then nothing changes); 2 as above.
int ResizeSetScaling(int gadget, int proportionalX, int proportionalY);
int ResizeSetScalingEx(int gadget, int proportionalX, int proportionalY, int keepWidth, int keepHeight);

// Forgets every anchored control, as a new program run starts (tests: the
// controls of one test are gone in the next).
void ForgetAnchoredControls();
