// The coupon style dialog on the real widgets: its answers, the arrows between
// the two orders, and a fresh start on every opening.
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "coupon_style_window.h"
#include "gadget_registry.h"
#include "ids.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "window_wait.h"

namespace {

class CouponStyleWindowTest : public ShellTest {
 protected:
  // Opens the dialog as the Payment Coupons command does and ends it with `act`.
  std::string Run(const std::function<void(QWidget&)>& act) {
    Session.FormParam = "-9";
    WhenActive(WindowCouponStyle, [&](QWidget& window) {
      ownerDisabled = !Window().isEnabled();
      startedReady = Option(GadgetCouponReadyToCut)->isChecked() && Option(GadgetCouponReadyToCut)->hasFocus();
      startedCutLines = qobject_cast<QCheckBox*>(GadgetWidget(GadgetCouponCutLines))->isChecked();
      act(window);
    });
    CouponStyleWindow();
    if (QWidget* window = WindowWidget(WindowCouponStyle)) window->close();
    return Session.FormParam;
  }
  static QRadioButton* Option(int id) { return qobject_cast<QRadioButton*>(GadgetWidget(id)); }
  static void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
  }
  bool ownerDisabled = false;
  bool startedReady = false;
  bool startedCutLines = false;
};

TEST_F(CouponStyleWindowTest, AnswersOrderAndCutLines) {
  struct Case {
    const char* what;
    std::function<void(QWidget&)> act;
    const char* answer;
  };
  const Case cases[] = {
      {"Enter on Okay at once",
       [](QWidget&) {
         GadgetWidget(GadgetCouponStyleOkay)->setFocus();
         Key(Qt::Key_Return);
       },
       "1|1"},
      {"sequential without cut lines",
       [](QWidget&) {
         QTest::mouseClick(GadgetWidget(GadgetCouponSequential), Qt::LeftButton);
         QTest::mouseClick(GadgetWidget(GadgetCouponCutLines), Qt::LeftButton);
         QTest::mouseClick(GadgetWidget(GadgetCouponStyleOkay), Qt::LeftButton);
       },
       "0|0"},
      {"mnemonics", [](QWidget&) {
         Key(Qt::Key_S, Qt::AltModifier);
         Key(Qt::Key_O, Qt::AltModifier);
       },
       "0|1"},
      {"down arrow then Enter moves on to the cut-lines box",
       [](QWidget&) {
         Key(Qt::Key_Down);
         EXPECT_TRUE(Option(GadgetCouponSequential)->isChecked());
         EXPECT_TRUE(Option(GadgetCouponSequential)->hasFocus());
         Key(Qt::Key_Right);
         EXPECT_TRUE(Option(GadgetCouponReadyToCut)->hasFocus());
         Key(Qt::Key_Up);
         Key(Qt::Key_Return);
         EXPECT_EQ(GadgetIdOf(QApplication::focusWidget()), GadgetCouponCutLines);
         QTest::mouseClick(GadgetWidget(GadgetCouponStyleOkay), Qt::LeftButton);
       },
       "0|1"},
      {"Cancel", [](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetCouponStyleCancel), Qt::LeftButton); }, "-9"},
      {"Alt+C", [](QWidget&) { Key(Qt::Key_C, Qt::AltModifier); }, "-9"},
      {"close box", [](QWidget& w) { w.close(); }, "-9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.act), c.answer) << c.what;
    // Every opening starts afresh, whatever the last one chose.
    EXPECT_TRUE(startedReady) << c.what;
    EXPECT_TRUE(startedCutLines) << c.what;
    EXPECT_TRUE(ownerDisabled) << c.what;
    EXPECT_TRUE(Window().isEnabled()) << c.what;
  }
}

TEST_F(CouponStyleWindowTest, StatusBarNamesTheFocusedControl) {
  std::vector<std::string> hints;
  Run([&](QWidget&) {
    auto* bar = qobject_cast<QStatusBar*>(GadgetWidget(StatusBarCouponStyle));
    for (int id : {GadgetCouponSequential, GadgetCouponCutLines, GadgetCouponStyleOkay, GadgetCouponStyleCancel,
                   GadgetCouponReadyToCut}) {
      GadgetWidget(id)->setFocus(Qt::TabFocusReason);
      hints.push_back(bar->currentMessage().toStdString());
    }
    QTest::mouseClick(GadgetWidget(GadgetCouponStyleCancel), Qt::LeftButton);
  });
  EXPECT_EQ(hints, (std::vector<std::string>{"Mark to print the coupons in consecutive order",
                                             "Mark to print 'cut-lines' between Coupons (for manual cutting)",
                                             "Accept the chosen style and prepare Payment Coupons for printing",
                                             "Click to cancel the printing procedure and close this form",
                                             "Mark to print the coupons in 'collated' order"}));
}

}  // namespace
