#include "event_codes.h"
#include "key_codes.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QKeyEvent>
#include <QString>

namespace {

TEST(KeyCodes, QtKeysGiveWindowsVirtualKeysAndCharacters) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int virtualKey;
    int charCode;
  };
  const Case cases[] = {
      {Qt::Key_A, Qt::NoModifier, "a", 0x41, 'a'},
      {Qt::Key_A, Qt::ShiftModifier, "A", 0x41, 'A'},
      {Qt::Key_A, Qt::ControlModifier, "", 0x41, 1},
      {Qt::Key_A, Qt::AltModifier, "a", 0x41, -1},
      {Qt::Key_Return, Qt::NoModifier, "\r", vk::Return, 13},
      {Qt::Key_Enter, Qt::KeypadModifier, "\r", vk::Return, 13},
      {Qt::Key_Tab, Qt::NoModifier, "\t", vk::Tab, 9},
      {Qt::Key_Backtab, Qt::ShiftModifier, "", vk::Tab, 9},
      {Qt::Key_Delete, Qt::NoModifier, "\x7f", vk::Delete, -1},
      {Qt::Key_Left, Qt::NoModifier, "", vk::Left, -1},
      {Qt::Key_F1, Qt::NoModifier, "", vk::F1, -1},
      {Qt::Key_5, Qt::KeypadModifier, "5", vk::Numpad0 + 5, '5'},
      {Qt::Key_Semicolon, Qt::NoModifier, ";", 0xBA, ';'},
      {Qt::Key_Exclam, Qt::ShiftModifier, "!", '1', '!'},
      {Qt::Key_Eacute, Qt::NoModifier, "\u00e9", 0, 0xE9},
      {Qt::Key_Space, Qt::NoModifier, " ", vk::Space, ' '},
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
    EXPECT_EQ(VirtualKeyOf(e), c.virtualKey) << c.key;
    EXPECT_EQ(CharCodeOf(e), c.charCode) << c.key;
  }
}

TEST(KeyCodes, RewrittenMessagesBecomeQtKeys) {
  struct Case {
    int message;
    int code;
    Qt::KeyboardModifiers mods;
    int key;
    const char* text;
  };
  const Case cases[] = {
      {wm::Char, '\t', Qt::NoModifier, Qt::Key_Tab, "\t"},
      {wm::Char, '\t', Qt::ShiftModifier, Qt::Key_Backtab, "\t"},
      {wm::Char, '\r', Qt::NoModifier, Qt::Key_Return, "\r"},
      {wm::Char, 'b', Qt::NoModifier, Qt::Key_B, "b"},
      {wm::Char, 0xE9, Qt::NoModifier, Qt::Key_Eacute, "\u00e9"},
      {wm::KeyDown, 0x41, Qt::NoModifier, Qt::Key_A, "a"},
      {wm::KeyDown, 0x41, Qt::ShiftModifier, Qt::Key_A, "A"},
      {wm::KeyDown, vk::Tab, Qt::NoModifier, Qt::Key_Tab, "\t"},
      {wm::KeyUp, vk::F1 + 1, Qt::NoModifier, Qt::Key_F2, ""},
      {wm::KeyDown, 0xBD, Qt::ShiftModifier, Qt::Key_Underscore, "_"},
  };
  for (const Case& c : cases) {
    auto e = KeyEventFor(c.message, c.code, c.mods);
    ASSERT_TRUE(e) << c.code;
    EXPECT_EQ(e->key(), c.key) << c.code;
    EXPECT_EQ(e->text(), QString::fromUtf8(c.text)) << c.code;
    EXPECT_EQ(e->type(), c.message == wm::KeyUp ? QEvent::KeyRelease : QEvent::KeyPress);
  }
  EXPECT_FALSE(KeyEventFor(wm::Close, 'a', Qt::NoModifier));
  EXPECT_FALSE(KeyEventFor(wm::KeyDown, 0xFF, Qt::NoModifier));
}

TEST(KeyCodes, TypedCharactersHoldShiftWhereTheKeyboardNeedsIt) {
  auto upper = TypedKeyEvent('G', QEvent::KeyPress);
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->key(), Qt::Key_G);
  EXPECT_EQ(upper->modifiers(), Qt::ShiftModifier);
  auto tab = TypedKeyEvent('\t', QEvent::KeyRelease);
  ASSERT_TRUE(tab);
  EXPECT_EQ(tab->key(), Qt::Key_Tab);
  EXPECT_EQ(tab->modifiers(), Qt::NoModifier);
  EXPECT_FALSE(TypedKeyEvent(0xE9, QEvent::KeyPress));  // no key of the US keyboard types it
}

TEST(KeyCodes, AMenuKeyIsAltWithAKeyThatCarriesACharacter) {
  struct Case {
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
    bool menuKey;
  };
  const Case cases[] = {
      {Qt::Key_Q, Qt::AltModifier, "q", true},
      {Qt::Key_K, Qt::AltModifier | Qt::ShiftModifier, "K", true},
      {Qt::Key_5, Qt::AltModifier, "5", true},
      {Qt::Key_Comma, Qt::AltModifier, ",", true},
      {Qt::Key_Q, Qt::NoModifier, "q", false},
      {Qt::Key_Q, Qt::AltModifier | Qt::ControlModifier, "@", false},  // AltGr types
      {Qt::Key_Down, Qt::AltModifier, "", false},                       // a list opens
      {Qt::Key_Backspace, Qt::AltModifier, "\b", false},
      {Qt::Key_F4, Qt::AltModifier, "", false},
  };
  for (const Case& c : cases) {
    const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf8(c.text));
    EXPECT_EQ(IsMenuKey(e), c.menuKey) << c.key << " " << c.text;
  }
}

}  // namespace
