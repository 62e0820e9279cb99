#pragma once
// A field pasted into under a real X server (x_server.h) by every way the user
// has: what another program, built on Tk, copied (Shift+Insert, Ctrl+V) or
// selected (the middle button), and a text dragged with the server's own
// pointer and dropped.
#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "beep.h"
#include "clipboard_owner.h"
#include "qt_test_env.h"

enum class Way { ShiftInsert, CtrlV, MiddleButton, Drop };

inline constexpr Way kEveryWay[] = {Way::ShiftInsert, Way::CtrlV, Way::MiddleButton, Way::Drop};

inline const char* WayName(Way way) {
  switch (way) {
    case Way::ShiftInsert: return "Shift+Insert";
    case Way::CtrlV: return "Ctrl+V";
    case Way::MiddleButton: return "middle button";
    case Way::Drop: return "drop";
  }
  return "";
}

// Where the pointer of the X server is over a point of the widget: the
// toolkit's positions are scaled by the screen factor.
inline QString PointerAt(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  const qreal ratio = widget->devicePixelRatioF();
  return QString("%1 %2").arg(qRound(global.x() * ratio)).arg(qRound(global.y() * ratio));
}

// Seconds the pointer rests between the steps of a drag, as a user's hand
// does. The server keeps the steps in order whatever the rests: a test of
// many drops may make them shorter.
inline constexpr double kHandsDragPause = 0.3;

// A text dragged by the X server's own pointer (its test extension, driven
// by xdotool) from a field beside the window's own, where it is selected,
// and dropped at the start of `target`.
inline void DragWithThePointer(QWidget& window, QLineEdit* target, const QString& text,
                               double pause = kHandsDragPause) {
  QLineEdit source(&window);
  source.setGeometry(4, 4, 160, 24);
  source.setDragEnabled(true);
  source.setFocusPolicy(Qt::NoFocus);  // the field dropped on keeps its edit
  source.setText(text);
  source.show();
  source.raise();
  source.selectAll();
  QTest::qWait(50);
  // Pressed on the selected text itself, which a drag then carries: a text
  // wider than the field shows its end, all of it selected.
  const int middle = std::min(source.contentsRect().left() + 3 + source.fontMetrics().horizontalAdvance(text) / 2,
                              source.width() / 2);
  const QString from = PointerAt(&source, QPoint(middle, 12));
  const QString onTheWay = PointerAt(&source, QPoint(middle + 30, 14));
  const QString to = PointerAt(target, QPoint(3, target->height() / 2));
  const QString to2 = PointerAt(target, QPoint(4, target->height() / 2));
  QProcess drag;
  drag.start("sh", {"-c", QString("xdotool mousemove %1 mousedown 1 sleep %5 mousemove %2 sleep %5 mousemove %3 "
                                  "sleep %5 mousemove %4 sleep %5 mouseup 1")
                              .arg(from, onTheWay, to, to2, QString::number(pause))});
  for (int waited = 0; drag.state() != QProcess::NotRunning && waited < 10000; waited += 20) QTest::qWait(20);
  QTest::qWait(100);
}

// `text` pasted into `field` by `way`: the clipboard or the selection taken
// by the other program first. Keys go over the field's whole text; the middle
// button and a drop go in at the field's start, where they are pressed.
inline void PasteInto(QLineEdit* field, const QString& text, Way way, double dragPause = kHandsDragPause) {
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
  switch (way) {
    case Way::ShiftInsert:
    case Way::CtrlV:
      Owner().Take(text);
      ASSERT_TRUE(Owner().Answered("owned"));
      if (way == Way::CtrlV) QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      else QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::MiddleButton:
      Owner().Select(text);
      ASSERT_TRUE(Owner().Answered("selected"));
      QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(3, field->height() / 2));
      break;
    case Way::Drop: DragWithThePointer(*field->window(), field, text, dragPause); break;
  }
}

// `text` pasted into `field` by `way` (into it emptied when `intoEmpty`, as a
// drop always is): the field holds `held` then, with not a word to the user;
// or, with no `held`, the text is refused whole, the field keeps what it held
// and the user hears the beep or reads a message. The field keeps the focus.
inline void ExpectPasted(QLineEdit* field, const QString& text, Way way, const std::optional<QString>& held,
                         bool intoEmpty = false, double dragPause = kHandsDragPause) {
  SCOPED_TRACE(testing::Message() << WayName(way) << ", \"" << text.left(20).toStdString() << "\"");
  field->setFocus(Qt::OtherFocusReason);
  if (intoEmpty || way == Way::Drop) field->setText("");
  const std::string before = field->text().toStdString();
  CountedBoxes boxes;
  ResetBeepCount();
  PasteInto(field, text, way, dragPause);
  EXPECT_EQ(field->text().toStdString(), held ? held->toStdString() : before);
  EXPECT_EQ(BeepCount() + static_cast<long long>(boxes.Asked().size()) > 0, !held) << "a word when refused only";
  EXPECT_EQ(QApplication::focusWidget(), field);
}
