// The window as the user sees it: each tab at start, and the restore tab after
// a backup run and after a restore run. Set PELMORA_SHOTS to a folder to keep
// the pictures.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTabWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_test_env.h"
#include "utility_window.h"

namespace {

class ScreenshotsTest : public UtilityTest {
 protected:
  void Shot(const QString& name) {
    QApplication::processEvents();
    const QPixmap shot = Window().grab();
    EXPECT_EQ(shot.size(), QSize(574, 431));
    if (const char* out = std::getenv("PELMORA_SHOTS")) shot.save(QString("%1/%2.png").arg(out, name));
  }
  QString Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo)->toPlainText(); }
};

TEST_F(ScreenshotsTest, TabsABackupRunAndARestoreRun) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  for (const char* name : {"smith.vnx", "Adams.vnx", "jones.vnx"})
    WriteFile(Path(std::string("Data/") + name), std::string(3000, name[0]));
  Start();
  for (int tab : {TabBackup, TabRestore, TabDefaults}) {
    ShowTab(tab);
    Shot(QString("tab%1").arg(tab));
  }

  ShowTab(TabBackup);
  {
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    QTest::mouseClick(GadgetWidget(GadgetBackupGo), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Operation successful!");
  }
  ShowTab(TabRestore);
  EXPECT_TRUE(Box().contains("Number Of Files    : 4"));
  Shot("after_backup");

  WriteFile(Path("Data/jones.vnx"), "changed");
  // Go keeps its state after a backup; leaving the name field lists the archive and enables it.
  EXPECT_FALSE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  GadgetWidget(GadgetRestoreName)->setFocus();
  GadgetWidget(GadgetArchiveInfo)->setFocus();
  ASSERT_TRUE(GadgetWidget(GadgetRestoreGo)->isEnabled());
  {
    ScriptedMessageBoxes boxes({mb::IdYes, mb::IdYes, mb::IdYes, mb::IdYes, mb::IdOk}, FailOnUnexpectedBox());
    QTest::mouseClick(GadgetWidget(GadgetRestoreGo), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 5u);
    EXPECT_EQ(boxes.Asked()[4].title, "Restore complete!");
  }
  EXPECT_EQ(ReadFile(Path("Data/jones.vnx")), std::string(3000, 'j'));
  EXPECT_TRUE(Box().contains("Restore results:"));
  Shot("after_restore");
}

// Each framed control shows its frame on all four sides at the scale the
// screen is set to (the test below runs this at 1.25 and 1.5).
TEST_F(ScreenshotsTest, FramesShowAtTheScreensScale) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  WriteFile(Path("Data/a.vnx"), "a");
  Start();
  for (int tab : {TabBackup, TabRestore, TabDefaults}) {
    ShowTab(tab);
    QApplication::processEvents();
    const QImage drawn = Window().grab().toImage();
    const double scale = drawn.devicePixelRatio();
    for (int id : {GadgetDataFileList, GadgetExtraFileList, GadgetArchiveInfo, GadgetDefaultPathTree}) {
      QWidget* control = GadgetWidget(id);
      if (!control->isVisible()) continue;
      const QRect at(control->mapTo(&Window(), QPoint(0, 0)), control->size());
      // The outermost rows and columns of pixels the control covers whole.
      const int top = static_cast<int>(std::ceil(at.top() * scale));
      const int bottom = static_cast<int>(std::floor((at.bottom() + 1) * scale)) - 1;
      const int left = static_cast<int>(std::ceil(at.left() * scale));
      const int right = static_cast<int>(std::floor((at.right() + 1) * scale)) - 1;
      // The page beside the control.
      const QColor background = drawn.pixelColor(left - static_cast<int>(std::ceil(4 * scale)), (top + bottom) / 2);
      const auto framed = [&](int x, int y) {
        const QColor c = drawn.pixelColor(x, y);
        return c != background && c != QColor(Qt::white);
      };
      // A frame two units wide: its dark line lies within that many pixels of the edge.
      const int depth = static_cast<int>(std::ceil(2 * scale));
      const auto framedWithin = [&](int x, int y, int dx, int dy) {
        for (int step = 0; step < depth; ++step)
          if (framed(x + step * dx, y + step * dy)) return true;
        return false;
      };
      const int x = (left + right) / 2;
      const int y = (top + bottom) / 2;
      const std::string where = "gadget " + std::to_string(id) + " at " + std::to_string(scale) + ": ";
      EXPECT_TRUE(framedWithin(x, top, 0, 1)) << where << "top";
      EXPECT_TRUE(framedWithin(x, bottom, 0, -1)) << where << "bottom";
      EXPECT_TRUE(framedWithin(left, y, 1, 0)) << where << "left";
      EXPECT_TRUE(framedWithin(right, y, -1, 0)) << where << "right";
    }
    if (const char* out = std::getenv("PELMORA_SHOTS"))
      drawn.save(QString("%1/tab%2-at-%3.png").arg(out).arg(tab).arg(scale));
  }
}

// The same on screens scaled by 1.25 and 1.5, which the toolkit takes at start:
// this test program runs that test again on such a screen.
TEST(ScaledFramesTest, FramesShowAtOneAndAQuarterAndOneAndAHalf) {
  for (const char* scale : {"1.25", "1.5"})
    EXPECT_EQ(RunScaled(scale, "ScreenshotsTest.FramesShowAtTheScreensScale"), 0) << "the frames at " << scale;
}

// A queue of 10,001 files shows its count whole.
TEST_F(ScreenshotsTest, TheQueueCountShowsWhole) {
  WriteIni("[Prefs]\r\nddir=\r\n");
  for (int i = 0; i < 10000; ++i) WriteFile(Path("Data/f" + std::to_string(i) + ".vnx"), "");
  Start();
  auto* count = Gadget<QLabel>(GadgetQueueCount);
  ASSERT_EQ(count->text(), "10001");
  EXPECT_GE(count->contentsRect().width(), count->fontMetrics().horizontalAdvance("10001"));
  // It grows to the right, clear of the button beside it.
  EXPECT_EQ(count->x(), GadgetWidget(GadgetQueueCountLabel)->geometry().right() + 3);
  EXPECT_LT(count->geometry().right(), GadgetWidget(GadgetAddFiles)->x());
  Shot("queue_count_10001");
}

}  // namespace
