#pragma once
// Event codes of the binding layer and the Windows message numbers that travel in
// EventRecord::Message. Handlers compare and rewrite these numbers, so they keep the
// values the program's handlers were written against.

// A handler's result that leaves the event to the control's own processing.
constexpr int EventPassThrough = static_cast<int>(0xE0E0E0E1u);

constexpr int EventClose = 1;
constexpr int EventMouseEnter = 2;
constexpr int EventMouseLeave = 3;
constexpr int EventFocus = 4;
constexpr int EventLostFocus = 5;
constexpr int EventMaximize = 6;
constexpr int EventMinimize = 7;
constexpr int EventDragStart = 8;
constexpr int EventDrop = 9;
constexpr int EventDragOver = 10;
constexpr int EventDoubleClick = 11;
constexpr int EventButtonDown = 12;
constexpr int EventMouseMove = 13;
constexpr int EventButtonUp = 14;
constexpr int EventMove = 15;
constexpr int EventPaint = 16;
constexpr int EventSize = 17;
constexpr int EventSelectionChanging = 18;
constexpr int EventSelectionChanged = 19;
constexpr int EventScroll = 20;
constexpr int EventSetCursor = 21;
constexpr int EventMinMaxInfo = 22;
constexpr int EventContextMenu = 24;
constexpr int EventKeyDown = 25;
constexpr int EventChar = 26;
constexpr int EventKeyUp = 27;
constexpr int EventClick = 29;
constexpr int EventTextChanged = 30;
constexpr int EventItemExpanding = 31;
constexpr int EventFilesDropped = 32;
constexpr int EventLinkClick = 33;
constexpr int EventCommand = 34;
constexpr int EventLabelEdit = 35;

// EventRecord::Data1 of a focus-in event: how the keyboard focus came.
constexpr int FocusByTab = 1;
constexpr int FocusByBacktab = 2;
// A key event's Data1 while Shift is held.
constexpr int KeyWithShift = 1;

// Values of EventRecord::Message.
namespace wm {
constexpr int Move = 0x0003;
constexpr int Size = 0x0005;
constexpr int SetFocus = 0x0007;
constexpr int KillFocus = 0x0008;
constexpr int Paint = 0x000F;
constexpr int Close = 0x0010;
constexpr int GetMinMaxInfo = 0x0024;
constexpr int Notify = 0x004E;
constexpr int ContextMenu = 0x007B;
constexpr int KeyDown = 0x0100;
constexpr int KeyUp = 0x0101;
constexpr int Char = 0x0102;
constexpr int Command = 0x0111;
constexpr int SysCommand = 0x0112;
constexpr int HScroll = 0x0114;
constexpr int VScroll = 0x0115;
constexpr int MouseMove = 0x0200;
constexpr int LButtonDown = 0x0201;
constexpr int LButtonUp = 0x0202;
constexpr int LButtonDblClk = 0x0203;
constexpr int RButtonDown = 0x0204;
constexpr int RButtonUp = 0x0205;
constexpr int RButtonDblClk = 0x0206;
constexpr int MButtonDown = 0x0207;
constexpr int MButtonUp = 0x0208;
constexpr int MButtonDblClk = 0x0209;
constexpr int DropFiles = 0x0233;
}  // namespace wm
