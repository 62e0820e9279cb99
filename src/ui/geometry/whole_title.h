#pragma once
// A window manager draws a window's title in its title bar beside the
// window's icon and its buttons, in a bold font of its own, and cuts a title
// the bar cannot hold ("-->  Options... Rate loans"). A narrow dialog is made
// wide enough for its title to show whole in a title bar as wide as the
// dialog.
class QWidget;

// The width `window` (its client area) needs for its title to show whole: the
// title in a bold face of the title bar's font (the toolkit's guess at it,
// the application's font where it has none), and room for an icon and three
// buttons as wide as the bar is tall, and for the bar's margins.
int WholeTitleWidth(const QWidget& window);

// Widens `window`, a dialog not shown yet (or showing, before it appears), to
// WholeTitleWidth where it is narrower: one of a fixed size stays fixed at
// its height, the controls of one laid out by hand moving over to stay
// centred in it; another cannot be made narrower than that.
void KeepTitleWhole(QWidget& window);
