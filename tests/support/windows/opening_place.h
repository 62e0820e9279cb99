#pragma once
// Where a window opened, as a window test sees it once the window is up:
// centred on its owner's frame (or on the screen's available area), and
// wholly on that area, moved onto it where centring would leave part of it
// off. A window larger than the area starts at the area's top-left corner.
// The test program runs at the scale the process was started with
// (QT_SCALE_FACTOR, see scaled_run.h), and the message names it.
#include <QApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace opening_place {

// The place `frame` should have, centred on `over` and kept on `area`.
inline QRect Expected(QSize frame, const QRect& over, const QRect& area) {
  int left = over.left() + (over.width() - frame.width()) / 2;
  int top = over.top() + (over.height() - frame.height()) / 2;
  left = std::max(area.left(), std::min(left, area.left() + area.width() - frame.width()));
  top = std::max(area.top(), std::min(top, area.top() + area.height() - frame.height()));
  return QRect(QPoint(left, top), frame);
}

inline std::string Scale() {
  const char* scale = std::getenv("QT_SCALE_FACTOR");
  return scale ? scale : "1";
}

// The available area of the screen that holds the centre of `rect`.
inline QRect AreaAt(const QRect& rect) {
  const QScreen* screen = QGuiApplication::screenAt(rect.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen->availableGeometry();
}

// Lets a window that has just shown settle where the program puts it.
inline void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// `window` opened centred on `owner`'s frame, or on the screen without one.
// Within a pixel: a centre halfway between two pixels may go either way.
inline void ExpectCentredOn(const QWidget& window, const QWidget* owner) {
  Settle();
  const QRect frame = window.frameGeometry();
  const QRect area = owner ? AreaAt(owner->frameGeometry()) : AreaAt(frame);
  const QRect expected = Expected(frame.size(), owner ? owner->frameGeometry() : area, area);
  const std::string what = window.windowTitle().toStdString() + " at scale " + Scale();
  EXPECT_NEAR(frame.left(), expected.left(), 1) << what << ": frame at x " << frame.left();
  EXPECT_NEAR(frame.top(), expected.top(), 1) << what << ": frame at y " << frame.top();
  if (frame.width() <= area.width() && frame.height() <= area.height()) {
    EXPECT_TRUE(area.contains(frame)) << what << " leaves the screen's available area";
  }
}

// `window` lies wholly on the screen's available area (a window placed at a
// field, not centred).
inline void ExpectOnScreen(const QWidget& window) {
  Settle();
  const QRect frame = window.frameGeometry();
  EXPECT_TRUE(AreaAt(frame).contains(frame))
      << window.windowTitle().toStdString() << " (" << window.metaObject()->className() << ") at scale " << Scale()
      << " leaves the screen's available area: " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
      << frame.height();
}

}  // namespace opening_place
