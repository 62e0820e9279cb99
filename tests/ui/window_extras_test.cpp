#include "window_extras.h"

#include <QAction>
#include <QBitmap>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include "event_binding.h"
#include "qt_test_env.h"

namespace {

// A strip of n solid images of 16 x 16, each a colour of its own.
QImage Strip(int n) {
  QImage strip(16 * n, 16, QImage::Format_RGB32);
  for (int i = 0; i < n; ++i) QPainter(&strip).fillRect(16 * i, 0, 16, 16, QColor::fromHsv(i * 40, 255, 255));
  return strip;
}

class Toolbars : public QtTest {
 protected:
  void SetUp() override {
    WinExtInit();
    window_.resize(400, 200);
    ShowAndActivate(window_);
  }
  void TearDown() override { WinExtEnd(); }
  QWidget window_;
};

TEST_F(Toolbars, NothingWithoutAToolbar) {
  EXPECT_EQ(WinExtToolbarHeight(), 0);
  EXPECT_EQ(WinExtToolbarButton(1, -2, 0), 0);
  EXPECT_EQ(WinExtToolbarImages(Strip(2), QImage(), ToolbarImagesNormal), 0);
  EXPECT_EQ(WinExtCreateToolbar(1, nullptr, 16, 16, -1), nullptr);
}

TEST_F(Toolbars, StripIsCutIntoNumberedImages) {
  QToolBar* bar = WinExtCreateToolbar(787, &window_, 16, 16, -1);
  ASSERT_NE(bar, nullptr);
  ASSERT_EQ(WinExtToolbarImages(Strip(6), QImage(), ToolbarImagesNormal), 1);
  EXPECT_EQ(WinExtToolbarButton(501, 1, 0), 1);
  EXPECT_EQ(WinExtToolbarButton(506, 6, 0), 1);
  EXPECT_EQ(WinExtToolbarButton(507, 7, 0), 0);
  EXPECT_EQ(WinExtToolbarButton(508, -2, 0), 1);
  EXPECT_EQ(WinExtToolbarButton(100, StandardImage | 6, 0), 1);  // "new"
  EXPECT_EQ(WinExtToolbarButton(109, StandardImage | 15, 0), 0);
  const QImage sixth = bar->actions()[1]->icon().pixmap(16, 16).toImage();
  EXPECT_EQ(sixth.pixel(8, 8), QColor::fromHsv(200, 255, 255).rgb());
  EXPECT_GT(WinExtToolbarHeight(), 16);
}

TEST_F(Toolbars, StateStripsMustMatchTheNormalOne) {
  QToolBar* bar = WinExtCreateToolbar(1, &window_, 16, 16, -1);
  WinExtToolbarImages(Strip(3), QImage(), ToolbarImagesNormal);
  WinExtToolbarButton(10, 1, 0);
  EXPECT_EQ(WinExtToolbarImages(Strip(3), QImage(), ToolbarImagesDisabled), 1);
  EXPECT_EQ(WinExtToolbarImages(Strip(2), QImage(), ToolbarImagesDisabled), 0);
  const QIcon icon = bar->actions()[0]->icon();
  EXPECT_FALSE(icon.pixmap(16, 16, QIcon::Disabled).isNull());
}

TEST_F(Toolbars, MaskMakesPixelsSeeThrough) {
  QToolBar* bar = WinExtCreateToolbar(1, &window_, 16, 16, -1);
  QImage mask(32, 16, QImage::Format_RGB32);
  mask.fill(Qt::black);
  QPainter(&mask).fillRect(0, 0, 4, 16, Qt::white);
  WinExtToolbarImages(Strip(2), mask, ToolbarImagesNormal);
  WinExtToolbarButton(10, 1, 0);
  const QImage image = bar->actions()[0]->icon().pixmap(16, 16).toImage();
  EXPECT_EQ(qAlpha(image.pixel(1, 8)), 0);
  EXPECT_EQ(qAlpha(image.pixel(8, 8)), 255);
}

TEST_F(Toolbars, ButtonsFireTheirCommandOnTheWindow) {
  QToolBar* bar = WinExtCreateToolbar(1, &window_, 16, 16, -1);
  WinExtToolbarButton(777, -2, 0);
  EXPECT_EQ(WinExtToolbarButtonText(777, "Print"), 1);
  EXPECT_EQ(WinExtToolbarToolTip(777, "Print the report"), 1);
  EXPECT_EQ(WinExtToolbarButtonWidth(777, 90), 1);
  EXPECT_EQ(WinExtToolbarButtonText(0, "x"), 0);
  EXPECT_EQ(WinExtToolbarButtonText(778, "x"), 0);
  int fired = 0;
  SetEventHandler(&window_, EventCommand, [&](EventRecord& r) {
    fired = r.Data2;
    return 0;
  }, 777);
  QAction* action = bar->actions()[0];
  EXPECT_EQ(action->text(), "Print");
  EXPECT_EQ(action->toolTip(), "Print the report");
  EXPECT_EQ(bar->widgetForAction(action)->width(), 90);
  action->trigger();
  EXPECT_EQ(fired, 777);
}

TEST_F(Toolbars, ControlsSitOnTheToolbarAndRefreshFitsTheWindow) {
  QToolBar* bar = WinExtCreateToolbar(5, &window_, 16, 16, -1);
  auto* panel = new QWidget(&window_);
  panel->resize(60, 20);
  EXPECT_EQ(WinExtToolbarAddControl(panel, 200, 2), 1);
  EXPECT_EQ(panel->parentWidget(), bar);
  EXPECT_EQ(panel->geometry(), QRect(200, 2, 60, 20));
  window_.resize(600, 200);
  WinExtToolbarRefresh(5);
  EXPECT_EQ(bar->width(), 600);
}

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
  WinExtSkinEnd();
}

TEST_F(WindowShapes, SizeAndMoveLocks) {
  QWidget dialog;
  dialog.setMinimumSize(50, 40);
  dialog.setGeometry(100, 100, 300, 200);
  ShowAndActivate(dialog);
  EXPECT_EQ(WinExtSizeable(&dialog, 0), 1);
  dialog.resize(500, 500);
  EXPECT_EQ(dialog.size(), QSize(300, 200));
  WinExtSizeable(&dialog, 1);
  EXPECT_EQ(dialog.minimumSize(), QSize(50, 40));
  dialog.resize(500, 400);
  EXPECT_EQ(dialog.size(), QSize(500, 400));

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
  EXPECT_EQ(WinExtToolWindow(&dialog, 1), 1);
  EXPECT_EQ(dialog.windowType(), Qt::Tool);
  WinExtToolWindow(&dialog, 0);
  EXPECT_NE(dialog.windowType(), Qt::Tool);
  EXPECT_EQ(WinExtSetTopmost(nullptr, 1), 0);
  EXPECT_EQ(WinExtMovable(nullptr, 1), 0);
}

}  // namespace
