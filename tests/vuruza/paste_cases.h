#pragma once
// A paste into a comment or header line as the user makes it: what the
// clipboard offers, the keys pressed in the line, and what the line holds
// then, with the beeps it gave.
#include <QApplication>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "beep.h"

struct PasteCase {
  std::function<void()> offer;
  Qt::Key key;
  Qt::KeyboardModifier modifier;
  std::string kept;
  int beeps;
};

// Pastes into the empty `line`, which has the focus, and checks what it holds.
inline void ExpectPasted(QTextEdit* line, const PasteCase& paste) {
  paste.offer();
  ResetBeepCount();
  QTest::keyClick(line, paste.key, paste.modifier);
  EXPECT_EQ(line->toPlainText().toStdString(), paste.kept);
  EXPECT_EQ(BeepCount(), paste.beeps);
  EXPECT_EQ(QApplication::focusWidget(), line);
}
