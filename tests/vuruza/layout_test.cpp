// Where the main window's controls stand at the start-up scales, how they follow
// a resize, and the smallest size the window takes.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <QGroupBox>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStyle>
#include <QTabBar>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QWidget>

#include <gtest/gtest.h>

#include "design_geometry.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_bindings.h"
#include "main_window_sizing.h"
#include "program_state.h"
#include "shown_whole.h"
#include "shell_test_env.h"

namespace {

QRect RectOf(int id) { return GadgetWidget(id)->geometry(); }

int ColumnSum(QTableWidget* list) {
  int sum = 0;
  for (int c = 1; c < list->columnCount(); ++c) sum += list->columnWidth(c);
  return sum;
}

int ListBase(QTableWidget* list) {
  return list->width() - list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
}

struct Placement {
  int id;
  QRect at10;  // at scale 1.0
  QRect at15;  // at scale 1.5 (1185 x 846)
};

// The containers and rows whose design positions are fixed, in their parents'
// coordinates: the panel in the client area, the rest in their tab pages.
const Placement kPlacements[] = {
    {212, {1, 28, 790, 2}, {1, 28, 1185, 2}},
    {213, {6, 35, 778, 477}, {6, 52, 1167, 716}},
    {216, {0, 33, 202, 18}, {0, 50, 303, 27}},
    {214, {8, 49, 198, 368}, {8, 74, 297, 552}},
    {268, {8, 425, 90, 20}, {8, 638, 135, 30}},
    {269, {102, 425, 90, 20}, {153, 638, 135, 30}},
    {217, {212, 33, 540, 16}, {318, 50, 810, 24}},
    {215, {212, 49, 550, 368}, {318, 74, 825, 552}},
    {270, {230, 425, 92, 20}, {345, 638, 138, 30}},
    {274, {630, 425, 92, 20}, {945, 638, 138, 30}},
    {306, {16, 21, 140, 109}, {16, 21, 140, 109}},
    {307, {176, 21, 140, 109}, {264, 21, 140, 109}},
    {308, {16, 171, 140, 109}, {16, 256, 140, 109}},
    {309, {176, 171, 140, 109}, {264, 256, 140, 109}},
    {277, {345, 19, 2, 422}, {518, 19, 2, 633}},
    {278, {374, 115, 378, 324}, {561, 172, 567, 486}},
    {318, {16, 14, 379, 422}, {16, 21, 568, 633}},
    {320, {430, 14, 323, 422}, {645, 21, 484, 633}},
    {375, {25, 17, 351, 220}, {25, 17, 526, 330}},
    {377, {25, 260, 351, 168}, {25, 390, 526, 252}},
    {397, {410, 254, 343, 174}, {615, 381, 514, 261}},
};

class LayoutTest : public ShellTest {};

TEST_F(LayoutTest, DesignPositionsAtScaleOne) {
  EXPECT_EQ(Window().Client()->size(), QSize(790, 564 - Window().statusBar()->height()));
  for (const Placement& p : kPlacements) EXPECT_EQ(RectOf(p.id), p.at10) << p.id;
}

TEST_F(LayoutTest, DesignPositionsAtOneAndAHalf) {
  Build(1185, 846);
  EXPECT_DOUBLE_EQ(ScaleX, 1.5);
  for (const Placement& p : kPlacements) EXPECT_EQ(RectOf(p.id), p.at15) << p.id;
  // The style options stand 7 pixels under their unscaled pictures.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(RectOf(300 + k).y(), RectOf(306 + k).bottom() + 1 + 7) << k;
}

TEST_F(LayoutTest, ScheduleColumnsFillTheListAtEverySize) {
  auto* list = qobject_cast<QTableWidget*>(GadgetWidget(GadgetScheduleGrid));
  for (QSize size : {QSize(790, 586), QSize(1185, 900), QSize(1000, 700), QSize(1603, 1001)}) {
    Window().resize(size);
    QApplication::processEvents();
    EXPECT_EQ(ColumnSum(list), ListBase(list)) << size.width();
    EXPECT_EQ(list->columnWidth(1), int(ListBase(list) * 0.136)) << size.width();
    EXPECT_EQ(list->columnWidth(0), 0);
    // The file-name field ends where the list ends.
    EXPECT_EQ(RectOf(GadgetFileNameLabel).right(), list->geometry().right()) << size.width();
  }
}

TEST_F(LayoutTest, WideningStretchesTheListAndKeepsItsMargin) {
  QWidget* page = GadgetWidget(GadgetScheduleGrid)->parentWidget();
  const int margin = page->width() - RectOf(GadgetScheduleGrid).right();
  Window().resize(Window().width() + 395, Window().height());
  QApplication::processEvents();
  EXPECT_EQ(page->width() - RectOf(GadgetScheduleGrid).right(), margin);
  EXPECT_EQ(RectOf(GadgetScheduleGrid).width(), 550 + 395);
}

TEST_F(LayoutTest, MinimumSizeHolds) {
  BindMainHandlers();
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    Build(width, height);
    BindMainHandlers();
    Window().resize(200, 150);
    QApplication::processEvents();
    EXPECT_GE(Window().width(), RoundHalfEven(790 * ScaleX)) << width;
    EXPECT_GE(Window().Client()->height() + Window().statusBar()->height(), height);
    EXPECT_EQ(MinimumOuterWidth(), RoundHalfEven(796 * ScaleX));
    EXPECT_EQ(MinimumOuterHeight(), RoundHalfEven(596 * ScaleY));
  }
}

TEST_F(LayoutTest, MinimumIsLeftToThePlatformWhileEventsAreSuppressed) {
  Program.SuppressEvents = true;
  BindMainHandlers();
  Window().resize(200, 150);
  QApplication::processEvents();
  EXPECT_LT(Window().width(), 790);
}

TEST_F(LayoutTest, ReportOptionsFollowTheirPicturesAfterAResizeElsewhere) {
  BindMainHandlers();
  Window().resize(1185, 900);
  QApplication::processEvents();
  EXPECT_TRUE(ReportTabLayoutPending);
  QTest::mouseClick(Window().TabPanel()->tabBar(), Qt::LeftButton, {},
                    Window().TabPanel()->tabBar()->tabRect(TabReport).center());
  EXPECT_FALSE(ReportTabLayoutPending);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(RectOf(300 + k).y(), RectOf(306 + k).bottom() + 1 + 7) << k;
  EXPECT_EQ(RectOf(408).y(), RectOf(407).y() + 14);
  EXPECT_EQ(RectOf(GadgetFiscalMonth).x(), RectOf(GadgetFiscalYear).right() + 1 + 1);
}

// Siblings on a page must not overlap, except what a frame or box encloses.
TEST_F(LayoutTest, NothingOverlapsOnAnyTab) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    Build(width, height);
    QTabWidget* panel = Window().TabPanel();
    for (int tab = 0; tab < panel->count(); ++tab) {
      panel->setCurrentIndex(tab);
      QApplication::processEvents();
      const QList<QWidget*> children = panel->widget(tab)->findChildren<QWidget*>();
      for (QWidget* a : children) {
        for (QWidget* b : children) {
          if (a >= b || a->parentWidget() != b->parentWidget() || GadgetIdOf(a) < 0 || GadgetIdOf(b) < 0) continue;
          if (a->isHidden() || b->isHidden()) continue;
          const bool framed = qobject_cast<QGroupBox*>(a) || qobject_cast<QGroupBox*>(b);
          if (framed) continue;
          // The input column's caption box reaches 2 design pixels into the area
          // under it; its centred text stays clear of the area.
          const std::set<int> pair{GadgetIdOf(a), GadgetIdOf(b)};
          if (pair == std::set<int>{216, GadgetInputArea}) continue;
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << "tab " << tab << ": " << GadgetIdOf(a) << " and " << GadgetIdOf(b) << " at " << width;
        }
      }
      if (const char* dir = std::getenv("VURUZA_SCREENSHOTS"))
        Window().grab().save(QDir(dir).filePath(QString("tab%1_%2.png").arg(tab).arg(width)));
    }
  }
}

// No control covers a side of a frame on any tab, at either scale.
TEST_F(LayoutTest, EveryFrameOnTheTabsShowsAllFourSides) {
  for (auto [width, height] : shown_whole::kSizesAtBothScales) {
    Build(width, height);
    QTabWidget* panel = Window().TabPanel();
    for (int tab = 0; tab < panel->count(); ++tab) {
      panel->setCurrentIndex(tab);
      QApplication::processEvents();
      EXPECT_EQ(shown_whole::HiddenFrameLines(*panel->widget(tab)), std::vector<std::string>{})
          << "tab " << tab << " at " << width;
    }
  }
}

// Every drop-down list on the tabs shows each of its choices whole in its
// closed box ("360/360 (Equal 30 day mos)" in a box of 88 design units
// included), at the scales of 96, 120 and 144 dots per inch and in a "." and a
// "," locale.
TEST_F(LayoutTest, EveryChoiceShowsWholeInItsClosedBox) {
  const std::pair<const char*, const char*> locales[] = {{".", ","}, {",", "."}};
  for (const auto& [decimal, thousands] : locales) {
    UseLocale(decimal, thousands);
    for (auto [width, height] : {std::pair{790, 564}, std::pair{988, 705}, std::pair{1185, 846}}) {
      SCOPED_TRACE(std::string(decimal) + " at " + std::to_string(width));
      Build(width, height);
      std::vector<std::string> cut;
      QTabWidget* panel = Window().TabPanel();
      for (int tab = 0; tab < panel->count(); ++tab) {
        panel->setCurrentIndex(tab);
        QApplication::processEvents();
        for (QComboBox* combo : panel->widget(tab)->findChildren<QComboBox*>()) shown_whole::ComboCuts(*combo, cut);
        if (tab == TabSchedule) shown_whole::SavePicture(Window(), decimal[0] == '.' ? "choices" : "choices_comma");
      }
      EXPECT_EQ(cut, std::vector<std::string>{});
    }
  }
}

// The interest basis and the payment frequency, whose longest choices
// ("360/360 (Equal 30 day mos)", "Semi-Mthly (10th/25th)") one line of a row's
// box could not hold, show every choice on one line at the column's size, as
// the rate type's box shows "Fixed Rate", at the scales of 96, 120 and 144
// dots per inch.
TEST_F(LayoutTest, TheLongChoicesOfTheInputColumnShowOnOneLine) {
  for (auto [width, height] : {std::pair{790, 564}, std::pair{988, 705}, std::pair{1185, 846}}) {
    SCOPED_TRACE(width);
    Build(width, height);
    QApplication::processEvents();
    auto* rateType = qobject_cast<QComboBox*>(GadgetWidget(GadgetRateType));
    ASSERT_NE(rateType, nullptr);
    const shown_whole::PaintedTexts fixed(*rateType);
    ASSERT_EQ(fixed.Runs().size(), 1u);
    for (int id : {GadgetInterestBasis, GadgetFrequency}) {
      auto* combo = qobject_cast<QComboBox*>(GadgetWidget(id));
      ASSERT_NE(combo, nullptr);
      const QSignalBlocker quiet(combo);
      const int chosen = combo->currentIndex();
      for (int i = 0; i < combo->count(); ++i) {
        combo->setCurrentIndex(i);
        const shown_whole::PaintedTexts painted(*combo);
        ASSERT_EQ(painted.Runs().size(), 1u) << combo->itemText(i).toStdString() << ": not on one line";
        EXPECT_EQ(painted.Runs()[0].text, combo->itemText(i));
        EXPECT_GE(painted.Runs()[0].ink.height(), fixed.Runs()[0].ink.height() - 0.5)
            << combo->itemText(i).toStdString() << ": smaller than the column's size";
      }
      combo->setCurrentIndex(chosen);
    }
  }
}

}  // namespace
