#pragma once
// A text pasted or dropped into a field against the same text typed into it:
// what typing takes whole the paste puts in as typing leaves it; a text of
// which typing refuses a character (with the beep or a message) is refused
// whole, and the field keeps its text and selection.
#include <QApplication>
#include <QChar>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointF>
#include <QString>
#include <QTest>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "beep.h"
#include "clipboard_offers.h"
#include "qt_test_env.h"

// The texts copied from elsewhere that a number field must take only as typed:
// a decimal comma and point, both groupings, letters, a trailing letter, a
// sign, an exponent and thirty digits; then what only text fields take, or
// refuse: a double quote, a blank inside, a long line.
inline std::vector<QString> PastedNumberTexts() {
  return {"7,5", "7.5", "1,234.56", "1.234,56", "abc", "12a", "-5", "1e3", "123456789012345678901234567890"};
}
inline std::vector<QString> PastedTexts() {
  std::vector<QString> texts = PastedNumberTexts();
  texts.insert(texts.end(), {"Jo \"Jo\"", "Ann Lee", QString(300, QChar('x'))});
  return texts;
}

// What the field holds and what the user was told after one entry.
struct EntryOutcome {
  QString text;
  int selectionMoved = 0;  // how far the selection's start moved
  int selectionLength = 0;
  long long beeps = 0;
  size_t boxes = 0;
  bool refused() const { return beeps > 0 || boxes > 0; }
};

// Runs `entry` on the focused field as it holds `held` with the whole text
// selected (as the field protocol leaves it on focus), and restores that
// state afterwards. `fill` puts a text in without the field's rules.
inline EntryOutcome EntryOver(QLineEdit* field, const QString& held, const std::function<void()>& entry,
                              const std::function<void(const QString&)>& fill) {
  fill(held);
  field->selectAll();
  const int selectionStart = field->selectionStart();
  CountedBoxes boxes;
  ResetBeepCount();
  entry();
  EntryOutcome outcome{field->text(), field->selectionStart() - selectionStart, field->selectionLength(), BeepCount(),
                       boxes.Asked().size()};
  fill(held);
  field->selectAll();
  return outcome;
}

// The focused `field`: `text` typed over its whole text, then pasted over it
// by `paste`. A date field (`steps`) takes "+" and "-" as steps of its date,
// which no paste types.
inline void ExpectPastedAsTyped(QLineEdit* field, const QString& text, const std::function<void()>& paste,
                                const std::function<void(const QString&)>& fill, bool steps = false) {
  const QString held = field->text();
  const std::string name = field->objectName().isEmpty() ? std::to_string(reinterpret_cast<std::uintptr_t>(field))
                                                          : field->objectName().toStdString();
  SCOPED_TRACE("field " + name + " holding \"" + held.toStdString() + "\", text \"" + text.left(20).toStdString() +
               "\"");
  const EntryOutcome typed = EntryOver(field, held, [&] { QTest::keyClicks(field, text); }, fill);
  const bool stepped = steps && (text.contains('+') || text.contains('-'));
  const EntryOutcome pasted = EntryOver(field, held, paste, fill);
  if (typed.refused() || stepped) {
    EXPECT_EQ(pasted.text.toStdString(), held.toStdString());
    EXPECT_EQ(pasted.selectionMoved, 0);
    EXPECT_EQ(pasted.selectionLength, held.size());
    EXPECT_TRUE(pasted.refused()) << "refused without a word";
  } else {
    EXPECT_EQ(pasted.text.toStdString(), typed.text.toStdString());
    EXPECT_FALSE(pasted.refused());
  }
  EXPECT_EQ(QApplication::focusWidget(), field);
}

// The text dropped where the field's text begins, as another program's drag
// drops it.
inline void DropText(QLineEdit* field, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(2, field->height() / 2.0);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(field, &drop);
}
