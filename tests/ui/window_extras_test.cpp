#include "window_extras.h"

#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRegion>

#include <gtest/gtest.h>

#include "qt_test_env.h"

namespace {

class WindowShapes : public QtTest {};

TEST_F(WindowShapes, SkinShapesTheWindowIncludingTheLastColumn) {
  QImage picture(20, 10, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  QPainter(&picture).fillRect(5, 2, 15, 6, Qt::blue);  // reaches the last column
  QWidget splash(nullptr, Qt::FramelessWindowHint);
  splash.resize(20, 10);
  EXPECT_EQ(WinExtSetWindowSkin(&splash, picture), 1);
  EXPECT_EQ(WinExtSetWindowSkin(&splash, picture), 1);
  EXPECT_EQ(WinExtSetWindowSkin(nullptr, picture), 0);
  const QRegion shape = splash.mask();
  EXPECT_TRUE(shape.contains(QPoint(19, 5)));
  EXPECT_TRUE(shape.contains(QPoint(5, 2)));
  EXPECT_FALSE(shape.contains(QPoint(4, 5)));
  EXPECT_FALSE(shape.contains(QPoint(10, 8)));
  EXPECT_EQ(splash.grab().toImage().pixelColor(10, 5), QColor(Qt::blue));
}

TEST_F(WindowShapes, MoveLockAndTopmost) {
  QWidget dialog;
  dialog.setGeometry(100, 100, 300, 200);
  ShowAndActivate(dialog);

  const QPoint at = dialog.pos();
  EXPECT_EQ(WinExtMovable(&dialog, 0), 1);
  dialog.move(at + QPoint(40, 30));
  QApplication::processEvents();
  EXPECT_EQ(dialog.pos(), at);
  WinExtMovable(&dialog, 1);
  dialog.move(at + QPoint(40, 30));
  QApplication::processEvents();
  EXPECT_EQ(dialog.pos(), at + QPoint(40, 30));

  EXPECT_EQ(WinExtSetTopmost(&dialog, 1), 1);
  EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(WinExtSetTopmost(nullptr, 1), 0);
  EXPECT_EQ(WinExtMovable(nullptr, 1), 0);
}

}  // namespace
