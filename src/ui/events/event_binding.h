#pragma once
// Handlers are attached to single controls and windows by event code. A handler
// receives an EventRecord and returns EventPassThrough to let the control go on
// with the event, or any other value to stop it there.
//
// Qt equivalents of the codes (the record's Window is the bound widget unless noted):
//   1 close request of a window (handled: the window stays open)
//   2, 3 the mouse enters / leaves the widget (result ignored)
//   4, 5 keyboard focus in / out; for widgets with a focus proxy (tab widget,
//        editable combo box) the proxy's focus counts. Focus moves caused by a
//        popup (menus, drop-down lists) do not count. Focus in: Data1 FocusByTab
//        or FocusByBacktab when Tab or Shift+Tab brought it, else -1.
//   6, 7 the window becomes maximized / minimized (handled: the change is undone)
//   8, 9, 10 text drag: a handler of 8 that sets Text starts a drag whose image
//        follows the mouse; 10 fires over bound widgets while dragging, 9 on release.
//        Data2 is the source's gadget number.
//   11, 12, 14 mouse double click / press / release, Data1 0 left 1 middle 2 right;
//        a left press reaches the control before event 12 (result then ignored)
//   13 mouse move while no drag runs (binding turns mouse tracking on)
//   15 move, 16 paint, 17 resize
//   18 a tab is about to be selected by the user (mouse, keys, wheel) on a
//      QTabWidget or QTabBar; Data2 the tab being selected; handled: no change
//   19 selection changed: the user picked a combo box item (Data2 index); a list's
//      current row (Data2 row); a table row became selected (Data2 row, Data3 1) or
//      lost its selection (Data3 0); a tree's current item (Data2 its Qt::UserRole
//      value); the user selected a tab (Data2 the tab)
//   20 a slider, scroll bar (also a scroll area's own) or spin box changed value (Data2)
//   22 before the window shows and on every resize; LParam points to a MinMaxInfo
//      that the handler may change; the window's minimum/maximum size follow it
//   24 context-menu request (Data1 2; handled: no menu)
//   25, 26, 27 key down (WParam Windows virtual key), character (WParam Windows-1252
//      code), key up; Data1 KeyWithShift while Shift is held. A handler may rewrite Message
//      and WParam and pass the event through: the control then receives the
//      rewritten key. On an editable combo box the binding goes to its line
//      edit, which is then the record's Window. A text pasted into a line edit
//      with a handler of 26 (the paste keys, the Paste of its own context menu,
//      the middle button) or dropped on it goes in as its characters typed one
//      after another, each through that handler as code 26 (typed_paste.h).
//   29 a button, check box or option button was clicked (Data1 0, Data2 its gadget
//      number); other widgets refuse the binding
//   30 the text of a line edit, text editor or editable combo box changed
//   31 a tree item was expanded (Data2 its Qt::UserRole value, Data3 2; handled:
//      collapsed again); trees only
//   32 files dropped on the widget: Data2 their number, Text their paths, one a line
//   33 left or right click on a link of a QTextEdit/QTextBrowser: Data1 0/2,
//      Data2/Data3 first and end character position, Text the link
//   34 a QAction with a command id (SetCommandId) was triggered; bound on the
//      action's window under the command id (Data1 0, Data2 the id)
// Never fired (accepted, no Qt source): 0, 21. Refused like unknown codes: 35
// (tree label editing is not offered by the program's trees).
#include "event_codes.h"

#include <QAction>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>

class QAction;

struct EventRecord {
  QWidget* Window = nullptr;
  int EventCode = 0;
  int MouseX = 0;  // in Window's coordinates
  int MouseY = 0;
  int Data1 = -1;
  int Data2 = -1;
  int Data3 = -1;
  std::string Text;  // UTF-8
  int Message = 0;   // a wm:: value
  int WParam = 0;
  std::intptr_t LParam = 0;
};

using EventHandler = std::function<int(EventRecord&)>;

// What a handler of EventMinMaxInfo may change; sizes are the window's client size.
struct MinMaxInfo {
  int MinTrackX = 0;
  int MinTrackY = 0;
  int MaxTrackX = 0;
  int MaxTrackY = 0;
};

// One handler per widget, code and (for EventCommand) command id; binding again
// replaces it. subId is -1 except for EventCommand. Returns nonzero when bound,
// 0 when the widget is null, the code unknown or the widget's kind does not fit.
// A binding lives as long as its widget.
int SetEventHandler(QWidget* window, int event, EventHandler handler, int subId = -1);

// Gives a menu or toolbar action its command id. When triggered it fires
// EventCommand on the window of the action's parent widget.
void SetCommandId(QAction* action, int commandId);
// -1 when the action carries none.
int CommandIdOf(const QAction* action);
