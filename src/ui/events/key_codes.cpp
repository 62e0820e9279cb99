#include "key_codes.h"

#include <QChar>
#include <QString>

#include "cp1252.h"
#include "event_codes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Keys whose virtual key differs from their Qt key code. Letters and digits are
// the same number in both worlds; printable punctuation goes through kOemKeys.
struct NamedKey {
  int vk;
  Qt::Key key;
  char text;  // what the key types without modifiers, 0 for nothing
};
constexpr std::array<NamedKey, 22> kNamedKeys{{
    {vk::Back, Qt::Key_Backspace, '\b'},
    {vk::Tab, Qt::Key_Tab, '\t'},
    {vk::Return, Qt::Key_Return, '\r'},
    {vk::Shift, Qt::Key_Shift, 0},
    {vk::Control, Qt::Key_Control, 0},
    {vk::Menu, Qt::Key_Alt, 0},
    {0x13, Qt::Key_Pause, 0},
    {0x14, Qt::Key_CapsLock, 0},
    {vk::Escape, Qt::Key_Escape, '\x1b'},
    {vk::Space, Qt::Key_Space, ' '},
    {vk::Prior, Qt::Key_PageUp, 0},
    {vk::Next, Qt::Key_PageDown, 0},
    {vk::End, Qt::Key_End, 0},
    {vk::Home, Qt::Key_Home, 0},
    {vk::Left, Qt::Key_Left, 0},
    {vk::Up, Qt::Key_Up, 0},
    {vk::Right, Qt::Key_Right, 0},
    {vk::Down, Qt::Key_Down, 0},
    {vk::Insert, Qt::Key_Insert, 0},
    {vk::Delete, Qt::Key_Delete, 0},
    {0x5D, Qt::Key_Menu, 0},
    {0x90, Qt::Key_NumLock, 0},
}};

// The US layout's punctuation keys: plain and shifted character.
struct OemKey {
  int vk;
  char plain;
  char shifted;
};
constexpr std::array<OemKey, 11> kOemKeys{{
    {0xBA, ';', ':'}, {0xBB, '=', '+'}, {0xBC, ',', '<'}, {0xBD, '-', '_'},
    {0xBE, '.', '>'}, {0xBF, '/', '?'}, {0xC0, '`', '~'}, {0xDB, '[', '{'},
    {0xDC, '\\', '|'}, {0xDD, ']', '}'}, {0xDE, '\'', '"'},
}};
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

struct KeyPlace {
  int vk;
  bool shift;
};

// Where a printable ASCII character sits on the US keyboard.
std::optional<KeyPlace> PlaceOfChar(char c) {
  if (c >= 'a' && c <= 'z') return KeyPlace{c - 'a' + 'A', false};
  if (c >= 'A' && c <= 'Z') return KeyPlace{c, true};
  if (c >= '0' && c <= '9') return KeyPlace{c, false};
  if (c == ' ') return KeyPlace{vk::Space, false};
  for (int d = 0; d < 10; ++d)
    if (kShiftedDigits[d] == c) return KeyPlace{'0' + d, true};
  for (const OemKey& k : kOemKeys) {
    if (k.plain == c) return KeyPlace{k.vk, false};
    if (k.shifted == c) return KeyPlace{k.vk, true};
  }
  return std::nullopt;
}

int KeypadVirtualKey(int key) {
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return vk::Numpad0 + (key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Asterisk: return 0x6A;
    case Qt::Key_Plus: return 0x6B;
    case Qt::Key_Minus: return 0x6D;
    case Qt::Key_Period:
    case Qt::Key_Comma: return 0x6E;
    case Qt::Key_Slash: return 0x6F;
    case Qt::Key_Enter: return vk::Return;
    default: return 0;
  }
}

QString CharText(int code) {
  const char byte = static_cast<char>(code);
  return QString::fromStdString(Cp1252ToUtf8(std::string_view(&byte, 1)));
}

// Alt without Ctrl: Ctrl with Alt is how AltGr reaches a program.
bool AltHeld(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return (mods & Qt::AltModifier) && !(mods & Qt::ControlModifier);
}

}  // namespace

int VirtualKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  if (event.modifiers() & Qt::KeypadModifier) {
    if (int v = KeypadVirtualKey(key)) return v;
  }
  if (key == Qt::Key_Enter) return vk::Return;
  if (key == Qt::Key_Backtab) return vk::Tab;
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return vk::F1 + (key - Qt::Key_F1);
  for (const NamedKey& k : kNamedKeys)
    if (k.key == key) return k.vk;
  if (key > 0x20 && key < 0x7F) {
    if (auto place = PlaceOfChar(static_cast<char>(key))) return place->vk;
  }
  return 0;
}

bool IsMenuKey(const QKeyEvent& event) {
  const QString text = event.text();
  return AltHeld(event) && !text.isEmpty() && text.at(0).isPrint();
}

int CharCodeOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  const int key = event.key();
  // Alt combinations are menu keys, not typing.
  if (AltHeld(event)) return -1;
  if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return '\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return '\t';
    case Qt::Key_Backspace: return '\b';
    case Qt::Key_Escape: return 0x1B;
    case Qt::Key_Delete: return -1;
    default: break;
  }
  const QString text = event.text();
  if (text.isEmpty() || text.at(0).unicode() < 0x20) return -1;
  const std::string bytes = Utf8ToCp1252(QString(text.at(0)).toStdString());
  return bytes.empty() ? -1 : static_cast<unsigned char>(bytes[0]);
}

std::unique_ptr<QKeyEvent> KeyEventFor(int message, int code, Qt::KeyboardModifiers modifiers) {
  const bool release = message == wm::KeyUp;
  const QEvent::Type type = release ? QEvent::KeyRelease : QEvent::KeyPress;
  auto make = [&](int key, const QString& text, Qt::KeyboardModifiers mods) {
    if (key == Qt::Key_Tab && (mods & Qt::ShiftModifier)) key = Qt::Key_Backtab;
    return std::make_unique<QKeyEvent>(type, key, mods, text);
  };

  if (message == wm::Char) {
    if (code <= 0 || code > 0xFF) return nullptr;
    for (const NamedKey& k : kNamedKeys)
      if (k.text != 0 && k.text == code) return make(k.key, QString(QChar(code)), modifiers);
    if (code >= 1 && code <= 26)
      return make(Qt::Key_A + code - 1, QString(QChar(code)), modifiers | Qt::ControlModifier);
    const QString text = CharText(code);
    if (text.isEmpty() || text.at(0).unicode() < 0x20) return nullptr;
    const char16_t upper = text.at(0).toUpper().unicode();
    return make(upper < 0x100 ? int(upper) : int(Qt::Key_unknown), text, modifiers);
  }

  if (message != wm::KeyDown && message != wm::KeyUp) return nullptr;
  const bool shift = modifiers & Qt::ShiftModifier;
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) {
    QChar c(code);
    if (code >= 'A' && code <= 'Z' && !shift) c = c.toLower();
    if (code >= '0' && code <= '9' && shift) c = QChar(kShiftedDigits[code - '0']);
    return make(code, QString(c), modifiers);
  }
  if (code >= vk::Numpad0 && code <= vk::Numpad0 + 9)
    return make(Qt::Key_0 + code - vk::Numpad0, QString(QChar('0' + code - vk::Numpad0)),
                modifiers | Qt::KeypadModifier);
  if (code >= vk::F1 && code < vk::F1 + 24) return make(Qt::Key_F1 + code - vk::F1, QString(), modifiers);
  for (const NamedKey& k : kNamedKeys)
    if (k.vk == code) return make(k.key, k.text ? QString(QChar(k.text)) : QString(), modifiers);
  for (const OemKey& k : kOemKeys)
    if (k.vk == code) {
      const char c = shift ? k.shifted : k.plain;
      return make(c, QString(QChar(c)), modifiers);
    }
  return nullptr;
}

std::unique_ptr<QKeyEvent> TypedKeyEvent(int charCode, QEvent::Type type) {
  Qt::KeyboardModifiers mods = Qt::NoModifier;
  if (charCode >= 0x7F) return nullptr;  // not on the US keyboard
  if (charCode > 0x20) {
    auto place = PlaceOfChar(static_cast<char>(charCode));
    if (!place) return nullptr;
    if (place->shift) mods = Qt::ShiftModifier;
  }
  auto press = KeyEventFor(wm::Char, charCode, mods);
  if (!press || press->key() == Qt::Key_unknown) return nullptr;
  return std::make_unique<QKeyEvent>(type, press->key(), press->modifiers(), press->text());
}
