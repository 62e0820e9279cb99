// Tab changes keep the current tab, move the focus and bring the command
// states up to date once per real change.
#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "command_steps.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_bindings.h"
#include "program_state.h"
#include "tab_changes.h"
#include "shell_test_env.h"

namespace {

class TabChangesTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    PreviousTab = 0;
    BindMainHandlers();
    auto real = shell_->engine.updateCommandStates;
    shell_->engine.updateCommandStates = [this, real] {
      ++runs_;
      real();
    };
  }
  void ClickTab(int tab) {
    QTabBar* bar = Window().TabPanel()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
  }
  int runs_ = 0;
};

TEST_F(TabChangesTest, CommandStatesRunOncePerRealChange) {
  struct Step {
    int tab;
    int runs;  // total so far
    int focus;  // 0: a re-selection, the focus is not looked at
  };
  const Step steps[] = {{0, 0, 0},    {2, 1, GadgetCalcAmount}, {2, 1, 0},
                        {3, 2, GadgetBorrowerName}, {1, 3, GadgetStyleColumnar}, {0, 4, GadgetLoanName}};
  for (const Step& s : steps) {
    ClickTab(s.tab);
    EXPECT_EQ(Session.CurrentTab, s.tab);
    EXPECT_EQ(Session.PendingTab, s.tab);
    EXPECT_EQ(runs_, s.runs) << "to tab " << s.tab;
    if (s.focus) {
      EXPECT_EQ(QApplication::focusWidget(), GadgetWidget(s.focus)) << "to tab " << s.tab;
    }
  }
}

TEST_F(TabChangesTest, CopyCalcValuesOnTheCalculatorsTabOnly) {
  QAction* copy = Window().ToolButton(MenuToolCopyCalcValues);
  ClickTab(2);
  EXPECT_TRUE(copy->isEnabled());
  ClickTab(1);
  EXPECT_FALSE(copy->isEnabled());
}

TEST_F(TabChangesTest, KeyboardSwitchSetsTheSelectedTab) {
  QTabBar* bar = Window().TabPanel()->tabBar();
  bar->setFocus();
  QTest::keyClick(bar, Qt::Key_Right);
  EXPECT_EQ(Window().TabPanel()->currentIndex(), 1);
  EXPECT_EQ(Session.CurrentTab, 1);
  EXPECT_EQ(runs_, 1);
}

// Tab past the last control of a tab goes on to its first, and Shift+Tab past
// the first back to the last: the panel between them keeps neither key.
TEST_F(TabChangesTest, TabAndShiftTabGoRoundEveryTab) {
  const struct {
    int tab;
    GadgetId last;
    GadgetId first;
  } tabs[] = {{TabSchedule, GadgetScheduleGrid, GadgetLoanName},
              {TabReport, GadgetCommentsCancel, GadgetStyleColumnar},
              {TabBorrower, GadgetLateFeePercent, GadgetBorrowerName}};
  for (const auto& t : tabs) {
    SelectTab(t.tab);
    const auto press = [](GadgetId from, Qt::Key key) {
      GadgetWidget(from)->setFocus(Qt::OtherFocusReason);
      QTest::keyClick(QApplication::focusWidget(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
      return QApplication::focusWidget();
    };
    EXPECT_EQ(GadgetIdOf(press(t.last, Qt::Key_Tab)), t.first) << "Tab on tab " << t.tab;
    EXPECT_EQ(GadgetIdOf(press(t.first, Qt::Key_Backtab)), t.last) << "Shift+Tab on tab " << t.tab;
  }
}

TEST_F(TabChangesTest, NothingChangesWhileAFileIsLoading) {
  Session.FormParam = "OPEN";
  ClickTab(3);
  EXPECT_EQ(Session.CurrentTab, 0);
  EXPECT_EQ(runs_, 0);
}

}  // namespace
