#pragma once
// Keeping a window within reach: a remembered place may come from a larger
// screen or from a screen that is gone, and a window opened beside another may
// find no room there.
#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

// What the window manager's frame adds around the client area; nothing is
// known before the window has shown once, nor while the window manager is
// still making the frame.
QMargins FrameMargins(const QWidget& window);

// `frame` moved, and first shrunk where it is larger, so that it lies wholly
// inside `area`; unchanged when it already does.
QRect FitInside(QRect frame, const QRect& area);

// The available area (the screen less its panels) of the screen that holds
// the centre of `frame`; of the primary screen when none does.
QRect AvailableAreaAt(const QRect& frame);

// Moves and shrinks a window that is not maximized so that its frame lies on
// the available area of its screen. A window cannot become smaller than its
// minimum size; it then starts at the area's top-left corner.
void FitOnScreen(QWidget& window);

// Places a window that is about to open beside `owner`: to its right, else to
// its left, where the window fits on the owner's screen, level with the owner's
// top; over the owner's right part when neither side has room. The result is
// fitted onto the screen.
void PlaceBeside(QWidget& window, const QWidget& owner);

// Where a window whose frame is `size` goes so that it leaves `keepInSight` (a
// rectangle on the screen: a part of another window that shows what is going
// on) uncovered: beside it on the right, else on the left, else below, else
// above, centred on it along the other side, fitted onto its screen; where
// every such place covers part of it, the place that covers the least.
QRect PlaceClearOf(QSize size, const QRect& keepInSight);
