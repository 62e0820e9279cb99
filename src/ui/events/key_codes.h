#pragma once
// Between Qt key events and the Windows key and character codes that handlers read
// and rewrite in EventRecord::WParam.
#include <QEvent>
#include <QKeyEvent>

#include <memory>

namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Menu = 0x12;
constexpr int Escape = 0x1B;
constexpr int Space = 0x20;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int Numpad0 = 0x60;
constexpr int F1 = 0x70;
}  // namespace vk

// The Windows virtual key of the event's key (US layout); 0 when it has none.
int VirtualKeyOf(const QKeyEvent& event);
// The Windows-1252 character code the key types, as a Windows edit control would
// receive it (Ctrl+letter gives 1-26); -1 when the key types no character.
int CharCodeOf(const QKeyEvent& event);
// Alt (without Ctrl, which with Alt makes AltGr) and a key that carries a
// character: a menu key, which types nothing into a control. Qt's own fields
// would type its character when no menu or button takes the key.
bool IsMenuKey(const QKeyEvent& event);
// The key event that a key-down, key-up or character message (wm::KeyDown,
// wm::KeyUp, wm::Char) with the given code stands for; null for other messages
// or codes that name no key.
std::unique_ptr<QKeyEvent> KeyEventFor(int message, int code, Qt::KeyboardModifiers modifiers);

// The key event that typing the character on the US keyboard sends (Shift held
// where the character needs it); null when no key types it.
std::unique_ptr<QKeyEvent> TypedKeyEvent(int charCode, QEvent::Type type);
