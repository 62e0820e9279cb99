#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringLiteral>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

#include "colours.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "item_colours.h"
#include "qt_test_env.h"

namespace {

constexpr ColorRef kWhite = 0xFFFFFF;
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kYellow = 0x00FFFF;
constexpr ColorRef kGrey = 0xE0E0E0;
constexpr int kList = 215;

bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 &&
         std::abs(a.blue() - b.blue()) < 24;
}

// True when some pixel of the area passes the test (text is drawn anti-aliased).
bool AnyPixel(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (test(image.pixelColor(x, y))) return true;
  return false;
}

bool Reddish(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool Bluish(QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }

class ScheduleColours : public QtTest {
 protected:
  void SetUp() override {
    ColorLibInit();
    table_.setRowCount(6);
    table_.setColumnCount(4);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < 4; ++c) table_.setItem(r, c, new QTableWidgetItem(QString("%1,%2").arg(r).arg(c)));
    table_.resize(420, 240);
    RegisterGadget(kList, &table_);
    ShowAndActivate(table_);
  }
  void TearDown() override { ColorLibEnd(); }

  QImage Shot() {
    QApplication::processEvents();
    return table_.grab().toImage();
  }
  // The cell's rectangle in the grabbed image.
  QRect Cell(int row, int column) {
    const QRect r = table_.visualRect(table_.model()->index(row, column));
    return r.translated(table_.viewport()->mapTo(&table_, QPoint(0, 0))).adjusted(1, 1, -2, -2);
  }

  QTableWidget table_;
};

TEST_F(ScheduleColours, ScreenshotShowsBlueCellRedRowAndYellowEditedCell) {
  ASSERT_EQ(ColorSetCellColor(kList, 0, 1, kBlue, kWhite), 1);  // a changed payment
  ASSERT_EQ(ColorSetRow(kList, 2, kRed, kWhite), 1);             // an inserted payment
  ASSERT_EQ(ColorSetCellColor(kList, 4, 2, 0, kYellow), 1);      // the cell being edited

  const QImage shot = Shot();
  // Kept where a person can look at it after the run.
  ASSERT_TRUE(shot.save(QDir::temp().filePath(QStringLiteral("schedule_colours.png"))));
  EXPECT_TRUE(AnyPixel(shot, Cell(0, 1), Bluish));
  EXPECT_FALSE(AnyPixel(shot, Cell(0, 2), Bluish));
  for (int c = 0; c < 4; ++c) EXPECT_TRUE(AnyPixel(shot, Cell(2, c), Reddish)) << "column " << c;
  EXPECT_FALSE(AnyPixel(shot, Cell(3, 0), Reddish));
  const QRect edited = Cell(4, 2);
  EXPECT_TRUE(Near(shot.pixelColor(edited.topLeft() + QPoint(1, 1)), Qt::yellow));
  EXPECT_TRUE(Near(shot.pixelColor(Cell(4, 1).topLeft() + QPoint(1, 1)), Qt::white));
}

TEST_F(ScheduleColours, ColoursFollowInsertedAndDeletedRows) {
  ColorSetRow(kList, 3, kRed, kWhite);
  ColorSetCellColor(kList, 4, 2, kBlue, kWhite);

  table_.insertRow(1);  // a payment inserted above both
  EXPECT_EQ(ColorGetCell(kList, 4, 0, 1), kRed);
  EXPECT_EQ(ColorGetCell(kList, 5, 2, 1), kBlue);
  EXPECT_EQ(ColorGetCell(kList, 3, 0, 1), ColorTransparent);

  table_.removeRow(0);  // a payment deleted above both
  EXPECT_EQ(ColorGetCell(kList, 3, 0, 1), kRed);
  EXPECT_EQ(ColorGetCell(kList, 4, 2, 1), kBlue);

  table_.removeRow(3);  // the red payment itself: its colour goes with it
  EXPECT_EQ(ColorGetCell(kList, 2, 0, 1), ColorTransparent);
  EXPECT_EQ(ColorGetCell(kList, 3, 0, 1), ColorTransparent);
  EXPECT_EQ(ColorGetCell(kList, 3, 2, 1), kBlue);
  EXPECT_TRUE(AnyPixel(Shot(), Cell(3, 2), Bluish));
  EXPECT_FALSE(AnyPixel(Shot(), Cell(2, 0), Reddish));
}

TEST_F(ScheduleColours, ColumnChangesMoveCellColours) {
  ColorSetCellColor(kList, 1, 2, kBlue, kWhite);
  table_.insertColumn(0);
  EXPECT_EQ(ColorGetCell(kList, 1, 3, 1), kBlue);
  table_.removeColumn(3);
  EXPECT_EQ(ColorGetCell(kList, 1, 3, 1), ColorTransparent);
  EXPECT_EQ(ColorGetCell(kList, 1, 2, 1), ColorTransparent);
}

TEST_F(ScheduleColours, GetCellLooksAtCellThenRow) {
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 1), ColorTransparent);
  ColorSetRow(kList, 1, kRed, kWhite);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 1), kRed);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 2), kWhite);
  ColorSetCellColor(kList, 1, 1, kBlue, kYellow);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 1), kBlue);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 2), kYellow);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 3), ColorTransparent);
  EXPECT_EQ(ColorClearCell(kList, 1, 1), 0);
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 1), kRed);
  ColorSetRow(kList, 1, kBlue, kWhite);  // setting again updates the one record
  EXPECT_EQ(ColorGetCell(kList, 1, 1, 1), kBlue);
}

TEST_F(ScheduleColours, DefaultsResolveToTheListColours) {
  ColorSetCellColor(kList, 0, 0, ColorDefault, ColorDefault);
  EXPECT_EQ(ColorGetCell(kList, 0, 0, 1), FromQColor(QApplication::palette().color(QPalette::Text)));
  EXPECT_EQ(ColorGetCell(kList, 0, 0, 2), FromQColor(QApplication::palette().color(QPalette::Base)));
}

TEST_F(ScheduleColours, EmptiedListForgetsEveryColour) {
  ColorSetGadgetCore(kList, 0, kWhite, kGrey, ColorPartItems);
  ColorSetRow(kList, 1, kRed, kWhite);
  ColorSetCellColor(kList, 2, 2, kBlue, kWhite);
  table_.setRowCount(0);
  table_.setRowCount(4);
  EXPECT_EQ(ColorGetCell(kList, 1, 0, 1), ColorTransparent);
  EXPECT_EQ(ColorGetCell(kList, 2, 2, 1), ColorTransparent);
  EXPECT_FALSE(table_.alternatingRowColors());
  ColorSetRow(kList, 1, kRed, kWhite);  // colours set afterwards work again
  table_.insertRow(0);
  EXPECT_EQ(ColorGetCell(kList, 2, 0, 1), kRed);
}

TEST_F(ScheduleColours, AlternatingRowsStartWithTheBackground) {
  ColorSetGadgetCore(kList, 0, kWhite, kGrey, ColorPartItems);
  const QImage shot = Shot();
  EXPECT_TRUE(Near(shot.pixelColor(Cell(0, 1).topLeft() + QPoint(1, 1)), Qt::white));
  EXPECT_TRUE(Near(shot.pixelColor(Cell(1, 1).topLeft() + QPoint(1, 1)), QColor(224, 224, 224)));
}

TEST_F(ScheduleColours, OnlyTableListsTakeItemColours) {
  QComboBox combo;
  RegisterGadget(700, &combo);
  EXPECT_EQ(ColorSetCellColor(700, 0, 0, kRed, kWhite), 0);
  EXPECT_EQ(ColorSetRow(700, 0, kRed, kWhite), 0);
  EXPECT_EQ(ColorGetCell(700, 0, 0, 1), ColorTransparent);
  EXPECT_EQ(ColorSetRow(9999, 0, kRed, kWhite), 0);
}

class GadgetColours : public QtTest {
 protected:
  void SetUp() override {
    ColorLibInit();
    auto* layout = new QVBoxLayout(&window_);
    layout->addWidget(edit_ = new QLineEdit("1,000.00"));
    layout->addWidget(label_ = new QLabel("Amount:"));
    window_.resize(200, 100);
    RegisterWindow(900, &window_);
    RegisterGadget(901, edit_);
    RegisterGadget(902, label_);
    ShowAndActivate(window_);
  }
  void TearDown() override { ColorLibEnd(); }

  QColor BackOf(QWidget* w) {
    QApplication::processEvents();
    // Grabbed with the window, so that what shows through a control is there too.
    const QImage image = window_.grab().toImage();
    return image.pixelColor(w->mapTo(&window_, QPoint(w->width() - 5, w->height() / 2)));
  }

  QWidget window_;
  QLineEdit* edit_;
  QLabel* label_;
};

TEST_F(GadgetColours, RefusedEntryTurnsRedAndBack) {
  EXPECT_EQ(ColorSetGadget(901, kWhite, kRed), ColorPartPlain);
  EXPECT_TRUE(Near(BackOf(edit_), Qt::red));
  EXPECT_EQ(edit_->palette().color(QPalette::Text), Qt::white);
  ColorSetGadget(901, 0, kWhite);
  EXPECT_TRUE(Near(BackOf(edit_), Qt::white));
  EXPECT_EQ(edit_->palette().color(QPalette::Text), Qt::black);
}

TEST_F(GadgetColours, DefaultTextDependsOnTheKindOfControl) {
  ColorSetGadget(901, ColorDefault, ColorDefault);
  ColorSetGadget(902, ColorDefault, ColorDefault);
  const QPalette system = QApplication::palette();
  EXPECT_EQ(edit_->palette().color(QPalette::Text), system.color(QPalette::Text));
  EXPECT_EQ(edit_->palette().color(QPalette::Base), system.color(QPalette::Base));
  EXPECT_EQ(label_->palette().color(QPalette::WindowText), system.color(QPalette::ButtonText));
  EXPECT_EQ(label_->palette().color(QPalette::Window), system.color(QPalette::Button));
}

TEST_F(GadgetColours, KeepLeavesTheBackgroundAndDefaultsOnFirstUse) {
  ColorSetGadget(901, kBlue, ColorKeep);
  EXPECT_EQ(edit_->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  ColorSetGadget(901, kBlue, kYellow);
  ColorSetGadget(901, kRed, ColorKeep);
  EXPECT_EQ(edit_->palette().color(QPalette::Base), Qt::yellow);
  EXPECT_EQ(edit_->palette().color(QPalette::Text), Qt::red);
}

TEST_F(GadgetColours, TransparentLabelShowsTheWindowBackground) {
  EXPECT_EQ(ColorSetWindowBack(900, 0xC0FFFF), 1);  // light yellow
  ColorSetGadget(902, 0, ColorTransparent);
  EXPECT_TRUE(Near(BackOf(label_), QColor(255, 255, 192)));
  ColorSetGadget(902, 0, kBlue);
  EXPECT_TRUE(Near(BackOf(label_), Qt::blue));
}

TEST_F(GadgetColours, WindowBackDefaultIsTheDialogFace) {
  ColorSetWindowBack(900, kRed);
  ColorSetWindowBack(900, ColorDefault);
  EXPECT_EQ(window_.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
  EXPECT_EQ(ColorSetWindowBack(12345, kRed), 0);
}

TEST_F(GadgetColours, UnknownNumberChangesNothing) { EXPECT_EQ(ColorSetGadget(4242, kRed, kRed), 0); }

TEST_F(GadgetColours, PartsAccumulateAndTreeSelectionIsColoured) {
  QTreeWidget tree;
  RegisterGadget(576, &tree);
  EXPECT_EQ(ColorSetGadget(576, 0, kWhite), 1);
  EXPECT_EQ(ColorSetGadgetCore(576, 0, kWhite, 0, ColorPartItems), 3);
  EXPECT_EQ(ColorSetGadgetCore(576, kWhite, 0x808080, 0, ColorPartTreeSelected), 19);
  EXPECT_EQ(tree.palette().color(QPalette::Active, QPalette::Highlight), QColor(128, 128, 128));
  EXPECT_EQ(tree.palette().color(QPalette::Active, QPalette::HighlightedText), Qt::white);
}

TEST_F(GadgetColours, LibraryEndGivesTheOriginalLookBack) {
  const QPalette before = edit_->palette();
  ColorSetGadget(901, kWhite, kRed);
  ColorSetWindowBack(900, kRed);
  ColorLibEnd();
  EXPECT_EQ(edit_->palette().color(QPalette::Base), before.color(QPalette::Base));
  EXPECT_EQ(window_.palette().color(QPalette::Window), QApplication::palette().color(QPalette::Window));
}

}  // namespace

// A schedule list that still carries colours can be destroyed, as the main
// window's list is when the program ends.
TEST(ListColoursLifetime, DestroyingAColouredListIsSafe) {
  TestApp();
  ColorLibInit();
  {
    auto* table = new QTableWidget(3, 2);
    RegisterGadget(4711, table);
    ColorSetRow(4711, 0, 0x0000FF, 0xFFFFFF);
    ColorSetCellColor(4711, 1, 1, 0xFF0000, 0x00FFFF);
    delete table;
  }
  EXPECT_EQ(ColorSetRow(4711, 0, 0x0000FF, 0xFFFFFF), 0);
  ColorLibEnd();
}
