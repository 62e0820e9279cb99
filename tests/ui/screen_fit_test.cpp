// Placing a window beside a part of another that must stay in sight.
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSize>

#include <gtest/gtest.h>

#include "qt_test_env.h"
#include "screen_fit.h"

namespace {

class PlaceClearOfTest : public QtTest {};

// Beside the part on the right where there is room, else on the left, else
// below, else above, centred on it the other way; the window always on the
// screen, and clear of the part wherever the screen leaves room for that.
TEST_F(PlaceClearOfTest, TakesTheFirstSideWithRoomAndStaysOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_GE(area.width(), 640);
  ASSERT_GE(area.height(), 480);
  const QSize box(300, 120);
  const int left = area.left();
  const int top = area.top();
  struct Case {
    const char* where;
    QRect sight;
    QRect placed;
  };
  const QRect panel(left + 10, top + 100, 280, 174);
  const QRect rightPanel(area.right() - 300, top + 100, 280, 174);
  const QRect band(left, top + 10, area.width(), 100);
  const QRect lowBand(left, area.bottom() - 100, area.width(), 100);
  const Case cases[] = {
      {"room on the right", panel, QRect(panel.right() + 9, panel.center().y() - 60, 300, 120)},
      {"room on the left only", rightPanel, QRect(rightPanel.left() - 308, rightPanel.center().y() - 60, 300, 120)},
      {"as wide as the screen, room below", band, QRect(band.center().x() - 150, band.bottom() + 9, 300, 120)},
      {"as wide as the screen, room above only", lowBand,
       QRect(lowBand.center().x() - 150, lowBand.top() - 128, 300, 120)},
      // Near the right edge of the screen: moved onto it, still clear of the part.
      {"low on the left, room on the right", QRect(left, area.bottom() - 50, 200, 40),
       QRect(left + 208, area.bottom() + 1 - 120, 300, 120)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const QRect placed = PlaceClearOf(box, c.sight);
    EXPECT_EQ(placed, c.placed);
    EXPECT_TRUE(area.contains(placed));
    EXPECT_FALSE(placed.intersects(c.sight));
  }
}

// With no room anywhere around the part, the window covers as little of it as
// any side allows, and stays on the screen.
TEST_F(PlaceClearOfTest, WithoutRoomItCoversTheLeast) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect sight = area.adjusted(0, 0, 0, -60);  // all but 60 rows at the bottom
  const QRect placed = PlaceClearOf(QSize(300, 120), sight);
  EXPECT_TRUE(area.contains(placed));
  EXPECT_EQ(placed.bottom(), area.bottom());
  EXPECT_EQ(placed.intersected(sight).height(), 60);
}

}  // namespace
