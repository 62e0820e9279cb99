// The please-wait window: its size and layout, and one window however many
// callers open it.
#include <QApplication>
#include <QProgressBar>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <gtest/gtest.h>

#include "gadget_registry.h"
#include "ids.h"
#include "please_wait_window.h"
#include "shell_test_env.h"

namespace {

class PleaseWaitWindowTest : public ShellTest {
 protected:
  void TearDown() override {
    ClosePleaseWaitWindow();
    ShellTest::TearDown();
  }
};

TEST_F(PleaseWaitWindowTest, InnerSizeAndBarAtScaleOne) {
  ShowHoldItWindow();
  QWidget* window = WindowWidget(WindowPleaseWait);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->size(), QSize(382, 168));
  EXPECT_EQ(GadgetWidget(GadgetWaitProgress)->geometry(), QRect(14, 122, 352, 22));
  EXPECT_EQ(window->windowTitle(), "Please Wait ...");
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST_F(PleaseWaitWindowTest, ASecondOpeningKeepsTheOpenWindow) {
  ShowHoldItWindow();
  QWidget* first = WindowWidget(WindowPleaseWait);
  qobject_cast<QProgressBar*>(GadgetWidget(GadgetWaitProgress))->setValue(40);
  ShowHoldItWindow();
  EXPECT_EQ(WindowWidget(WindowPleaseWait), first);
  EXPECT_EQ(qobject_cast<QProgressBar*>(GadgetWidget(GadgetWaitProgress))->value(), 40);
  int windows = 0;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->windowTitle() == "Please Wait ..." && top->isVisible()) ++windows;
  EXPECT_EQ(windows, 1);
}

}  // namespace
