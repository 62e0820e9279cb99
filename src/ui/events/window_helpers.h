#pragma once
// Small helpers every window uses: simulated clicks and keys, text selection,
// the mouse cursor, word wrap and the screen's scale.
#include <QWidget>

#include <string>

struct EventRecord;

// Start-up of the Qt layer, before any window exists: the warning beep sounds
// through the desktop, the program's fonts are loaded, a button's own Alt
// key presses it as a click does and a click answers only the window it began
// on.
void StartUiLayer();

// Presses a control as a mouse click would: the focus moves to it first (so the
// field it leaves runs its lost-focus handler), the control shows pressed for a
// moment, then its click handling and handlers run before the call returns.
void ClickButton(QWidget* control);
// Types the first character of keys into the control that has the focus, as the
// keyboard would; a Tab moves the focus to the next control of that window.
// Characters no key types are ignored.
void SendKeys(const std::string& keys);
// Moves the focus on from the control whose focus-in event `focusIn` is, the
// way it came: back when Shift+Tab brought it, else on as a Tab does. A control
// that only passes the focus on would otherwise send Shift+Tab back where it
// came from, and the focus could never go back past it.
void PassFocusOn(const EventRecord& focusIn);
// Selects the whole text of an entry field or editor, also through the mouse
// click that is giving it the focus; nothing when no such gadget.
void SelectAllText(int gadgetId);
// "normal", "hand", "help", "no", "startup", "wait" in any letter case; anything
// else is "normal". Nothing when no such window.
void SetCursorShape(int windowId, const std::string& shape);
// 1440 over the screen's horizontal dots per inch, truncated: 15 at 96 dpi.
int TwipsPerPixel();
