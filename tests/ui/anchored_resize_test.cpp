#include "anchored_resize.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <cstddef>
#include <iterator>
#include <vector>

#include "gadget_registry.h"
#include "qt_test_env.h"

namespace {

class AnchoredResize : public QtTest {
 protected:
  void SetUp() override {
    ForgetAnchoredControls();
    window_.resize(790, 564);
    ShowAndActivate(window_);
  }
  void TearDown() override { ForgetAnchoredControls(); }

  QWidget* Control(int gadget, QRect rect, QWidget* parent = nullptr) {
    auto* w = new QWidget(parent ? parent : &window_);
    w->setGeometry(rect);
    RegisterGadget(gadget, w);
    return w;
  }
  void ResizeTo(int width, int height) {
    window_.resize(width, height);
    QApplication::processEvents();
    ASSERT_EQ(window_.size(), QSize(width, height));
  }

  QWidget window_;
};

TEST_F(AnchoredResize, EdgeFlagsMoveOrStretch) {
  struct Case {
    int l, t, r, b;
    QRect after;  // window grown by 100 x 50
  } cases[] = {
      {1, 1, 0, 0, {100, 100, 200, 50}},   // stays
      {1, 1, 1, 0, {100, 100, 300, 50}},   // stretches right
      {0, 1, 0, 0, {200, 100, 200, 50}},   // moves right
      {0, 1, 1, 0, {200, 100, 200, 50}},   // moves right, width kept
      {1, 1, 1, 1, {100, 100, 300, 100}},  // stretches right and down
      {1, 0, 0, 1, {100, 150, 200, 50}},   // keeps its distance to the bottom
      {1, 1, 2, 0, {100, 100, 200, 50}},   // right counts only when exactly 1
  };
  int gadget = 3000;
  std::vector<QWidget*> controls;
  for (const Case& c : cases) {
    controls.push_back(Control(gadget, {100, 100, 200, 50}));
    EXPECT_EQ(ResizeSetGadget(gadget++, c.l, c.t, c.r, c.b), 1);
  }
  ResizeTo(890, 614);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(controls[i]->geometry(), cases[i].after) << "case " << i;
  ResizeTo(790, 564);
  for (QWidget* w : controls) EXPECT_EQ(w->geometry(), QRect(100, 100, 200, 50));
}

TEST_F(AnchoredResize, ProportionalScalingRoundsHalfToEven) {
  QWidget* scaled = Control(3100, {7, 20, 101, 30});
  ResizeSetGadget(3100, 1, 1, 1, 0);
  EXPECT_EQ(ResizeSetScaling(3100, 1, 0), 1);
  QWidget* kept = Control(3101, {7, 60, 101, 30});
  ResizeSetGadget(3101, 1, 1, 1, 0);
  ResizeSetScalingEx(3101, 1, 0, 1, 0);
  ResizeTo(1185, 564);  // width ratio 1.5
  EXPECT_EQ(scaled->geometry(), QRect(10, 20, 152, 30));  // 10.5 -> 10, 151.5 -> 152
  // Width kept: the stretch of the right edge stands, x follows the ratio.
  EXPECT_EQ(kept->geometry(), QRect(10, 60, 1185 - 7 - (790 - 108), 30));
  ResizeTo(395, 564);  // smaller than designed: ratio 0.5
  EXPECT_EQ(scaled->geometry(), QRect(4, 20, 50, 30));  // 3.5 -> 4, 50.5 -> 50
}

TEST_F(AnchoredResize, ScalingNeedsAnEdgeInThatDirection) {
  QWidget* w = Control(3200, {40, 40, 100, 100});
  ResizeSetGadget(3200, 1, 1, 0, 0);
  ResizeSetScaling(3200, 1, 1);
  ResizeSetGadget(3200, 0, 0, 0, 0);  // anchoring again renews the flags, keeps the scaling
  ResizeTo(890, 664);
  EXPECT_EQ(w->geometry(), QRect(140, 140, 100, 100));
}

TEST_F(AnchoredResize, AnchoringTwiceKeepsTheSecondMeasurement) {
  QWidget* w = Control(3300, {100, 100, 50, 50});
  ResizeSetGadget(3300, 0, 1, 0, 0);
  w->move(300, 100);
  ResizeSetGadget(3300, 0, 1, 0, 0);
  ResizeTo(800, 564);
  EXPECT_EQ(w->pos(), QPoint(310, 100));
}

TEST_F(AnchoredResize, UnknownControlsAndScalingWithoutAnchor) {
  Control(3400, {0, 0, 10, 10});
  EXPECT_EQ(ResizeSetScaling(3400, 1, 1), 1);
  EXPECT_EQ(ResizeSetScaling(987654, 1, 1), 2);
  EXPECT_EQ(ResizeSetGadget(987654, 1, 1, 1, 1), 2);
  RegisterGadget(3401, &window_);
  EXPECT_EQ(ResizeSetGadget(3401, 1, 1, 1, 1), 2);
}

TEST_F(AnchoredResize, ControlInsideAContainerFollowsTheWindow) {
  QWidget* panel = Control(3500, {10, 10, 400, 300});
  auto* inner = new QWidget(panel);
  inner->setGeometry(300, 20, 80, 20);
  ResizeSetGadget(3500, 1, 1, 1, 1);
  RegisterGadget(3501, inner);
  EXPECT_EQ(ResizeSetGadget(3501, 0, 1, 0, 0), 1);
  ResizeTo(890, 564);
  EXPECT_EQ(panel->geometry(), QRect(10, 10, 500, 300));
  EXPECT_EQ(inner->geometry(), QRect(400, 20, 80, 20));
}

// A container that gets its size late (a hidden page as it shows) brings no
// new window size: what the program placed after the last layout stays.
TEST_F(AnchoredResize, AContainerSizedLateKeepsWhatWasPlacedAfterTheLayout) {
  auto* page = new QWidget(&window_);
  page->setGeometry(0, 0, 790, 564);
  page->hide();
  QWidget* control = Control(3300, {100, 100, 200, 50}, page);
  ResizeSetGadget(3300, 0, 1, 1, 0);
  ResizeTo(890, 614);
  EXPECT_EQ(control->pos(), QPoint(200, 100));
  control->move(10, 10);
  page->resize(890, 614);
  page->show();
  QApplication::processEvents();
  EXPECT_EQ(control->pos(), QPoint(10, 10));
  ResizeTo(990, 614);
  EXPECT_EQ(control->pos(), QPoint(300, 10));  // a new window size lays it out again
}

TEST_F(AnchoredResize, TinyWindowNeverGivesNegativeSizes) {
  QWidget* w = Control(3600, {100, 100, 600, 400});
  ResizeSetGadget(3600, 1, 1, 1, 1);
  ResizeTo(120, 90);
  EXPECT_EQ(w->size(), QSize(0, 0));
  ResizeTo(790, 564);
  EXPECT_EQ(w->geometry(), QRect(100, 100, 600, 400));
}

TEST_F(AnchoredResize, WindowWithoutSizeTakesNoScaling) {
  QWidget empty;
  auto* w = new QWidget(&empty);
  w->setGeometry(0, 0, 10, 10);
  empty.resize(0, 0);
  RegisterGadget(3700, w);
  ResizeSetGadget(3700, 1, 1, 1, 1);
  ResizeSetScaling(3700, 1, 1);  // would divide by the zero size
  empty.resize(100, 100);
  empty.show();
  QApplication::processEvents();
  EXPECT_EQ(w->geometry(), QRect(0, 0, 110, 110));
}

}  // namespace
