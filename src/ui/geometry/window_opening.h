#pragma once
// Where a window opens: centred on the window it belongs to or on the screen,
// or at a place the user had it, and always wholly on a screen. A place is the
// frame's, in the toolkit's units at every screen scale.
//
// A window's final size is known only once it shows, and its frame only once
// the window manager has framed it, which may come after the show; and a
// window manager may put a new window where its own rules say rather than
// where it was asked to: the place is worked out before the window shows, as
// it shows, and again, with its own frame, once it is on the screen. A window
// manager honours a move of a window it already shows. A window without a
// frame (the About box) is placed by its client area.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QDialog;
class QWidget;

// The frame `size` centred on `over` and moved onto `area`: shrunk first where
// it is larger, so that its top-left corner is then the area's.
QRect CentredFrame(QSize size, const QRect& over, const QRect& area);

// The frame margins a window will have, from those the toolkit reads of it,
// `own`, and those of a window framed like it, `like`: `like`'s until the
// window manager has made the window's own. A frame still being made reads
// smaller than the one it gets (none at all, or without its title bar): the
// window's own counts once its title bar is as tall as `like`'s. Its sides
// and foot may stay smaller for good: a window of a fixed size gets no grip
// along its foot.
QMargins ExpectedFrameMargins(const QMargins& own, const QMargins& like);

// Opens `window`, hidden and at its size, centred on the frame of `owner` and
// owned by it: it stays above the owner and goes with it. With no owner, or
// one that is hidden or minimized, it is centred on the available area of the
// screen instead (the primary screen's when there is no owner).
void OpenCentredOn(QWidget& window, QWidget* owner);
// The same for a dialog run modally without a parent, which the toolkit gives
// its owner as it shows: only placed, centred on `over` (or the screen).
void OpenCentredOver(QWidget& window, const QWidget* over);

// Opens a dialog of the toolkit's own (the print, print preview and font
// dialogs) as OpenCentredOn does. The dialogs it opens of its own from its
// controls (the printer's properties, the page set-up, its questions), which
// the toolkit places by a guess at the frame they will get, are centred on
// the window they belong to likewise as they show, each time they show.
void OpenToolkitDialogCentredOn(QDialog& dialog, QWidget* owner);

// Opens `window`, hidden and at its size, with its frame's top-left corner at
// `topLeft`, moved onto the screen where it would not lie wholly on it, and
// shrunk where it is larger and may be; owned by `owner` when there is one.
void OpenAt(QWidget& window, QPoint topLeft, QWidget* owner = nullptr);
