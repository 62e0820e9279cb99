// The loan options: equalize and extend refuse the focus while they do not
// apply, the rate type runs the variable-rate options, and the schedule list
// offers its buttons while it has rows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "event_binding.h"
#include "event_codes.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "var_rate_window.h"
#include "window_helpers.h"

namespace {

class OptionCombosTest : public FormFieldsTest {
 protected:
  static QComboBox* Combo(GadgetId id) { return qobject_cast<QComboBox*>(GadgetWidget(id)); }
  static QLineEdit* VarField(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  void ChooseRateType(int item) {
    Focus(GadgetRateType);
    Combo(GadgetRateType)->setCurrentIndex(item);
    emit Combo(GadgetRateType)->activated(item);
  }
  // The dialog's fields as the user leaves them, then a press of its button.
  static void InDialog(std::vector<std::pair<int, const char*>> fields, int button) {
    QTimer::singleShot(0, [fields, button] { FillVarRateOptions(fields, button); });
  }
  // After a dialog the main window is active again only once the platform says so.
  void Reactivate() {
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  }
  static bool DialogShown() {
    QWidget* dialog = WindowWidget(WindowVarRateOptions);
    return dialog && dialog->isVisible();
  }
  const std::array<std::string, 7>& Opts() { return shell_->engine.state.VarRateOpts; }
};

TEST_F(OptionCombosTest, EqualizeAndExtendRefuseTheFocus) {
  Fill(GadgetInterestFreeCount, "3");
  Fill(GadgetPeriodicPayment, "0.00");
  Focus(GadgetCalcIfZero);
  Leave();
  EXPECT_TRUE(GadgetWidget(GadgetEqualize)->isEnabled());
  Fill(GadgetPeriodicPayment, "512.40");
  Focus(GadgetCalcIfZero);
  Leave();
  EXPECT_FALSE(GadgetWidget(GadgetEqualize)->isEnabled());

  struct Case {
    bool onlyCountOn;
    GadgetId to;
  };
  for (const Case& c : {Case{false, GadgetLoanAmount}, Case{true, GadgetInterestOnlyCount}}) {
    Leave();
    shell_->form.SetEnabled(GadgetEqualize, true);
    shell_->form.SetEnabled(GadgetInterestOnlyCount, c.onlyCountOn);
    Focus(GadgetEqualize);
    EXPECT_EQ(Focused(), GadgetWidget(c.to)) << c.onlyCountOn;
    EXPECT_FALSE(GadgetWidget(GadgetEqualize)->isEnabled());
  }

  Leave();
  shell_->form.SetEnabled(GadgetExtend, true);
  Focus(GadgetExtend);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
  EXPECT_FALSE(GadgetWidget(GadgetExtend)->isEnabled());
  Fill(GadgetInterestOnlyCount, "2");
  shell_->form.SetEnabled(GadgetExtend, true);
  Focus(GadgetExtend);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetExtend));
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
}

TEST_F(OptionCombosTest, VariableRateTakesTheDialogsOptions) {
  InDialog({{GadgetVarFirstYears, "5"}, {GadgetVarEveryYears, "1"}}, GadgetVarAccept);
  ChooseRateType(RateVariable);
  EXPECT_EQ(Opts()[0], "5");
  EXPECT_EQ(Opts()[2], "1");
  EXPECT_EQ(Opts()[6], "0");
  EXPECT_EQ(shell_->form.State(GadgetRateType), RateVariable);
  EXPECT_FALSE(DialogShown()) << "closed by the rate type";
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(Session.FormParam, "");

  // Reviewed by a right click under a schedule: a change must be confirmed.
  ShowSchedule(3);
  Reactivate();
  Focus(GadgetRateType);
  InDialog({{GadgetVarEveryYears, "2"}}, GadgetVarAccept);
  Answers boxes({mb::IdNo});
  EventRecord rightClick;
  rightClick.Window = GadgetWidget(GadgetRateType);
  rightClick.EventCode = EventContextMenu;
  EXPECT_EQ(OnRateTypeEvent(rightClick), 0);
  EXPECT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(Opts()[2], "1");
  EXPECT_EQ(ListRows(), 3);
}

TEST_F(OptionCombosTest, CancelledWithoutAdjustmentIsFixedAgain) {
  InDialog({}, GadgetVarCancel);
  ChooseRateType(RateVariable);
  EXPECT_EQ(shell_->form.State(GadgetRateType), RateFixed);
  const std::array<std::string, 7> zero{"0", "0", "0", "0", "0.0000", "0.0000", "0"};
  EXPECT_EQ(Opts(), zero);

  // A right click on a fixed rate opens nothing.
  EventRecord rightClick;
  rightClick.Window = GadgetWidget(GadgetRateType);
  rightClick.EventCode = EventContextMenu;
  Reactivate();
  EXPECT_EQ(OnRateTypeEvent(rightClick), 0);
  EXPECT_FALSE(DialogShown());
}

TEST_F(OptionCombosTest, DialogChecks) {
  // Thirty months fold into years; a blank first adjustment asks, and Yes makes the rate fixed.
  Answers boxes({mb::IdYes});
  QTimer::singleShot(0, [] {
    // A tool window counts as active along with its owner: wait for the dialog itself.
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == WindowWidget(WindowVarRateOptions); }));
    VarField(GadgetVarFirstMonths)->setFocus();
    VarField(GadgetVarFirstMonths)->setText("30");
    VarField(GadgetVarEveryYears)->setFocus();
    EXPECT_EQ(VarField(GadgetVarFirstYears)->text(), "2");
    EXPECT_EQ(VarField(GadgetVarFirstMonths)->text(), "6");
    EXPECT_FALSE(VarField(GadgetVarCap)->isEnabled());
    qobject_cast<QCheckBox*>(GadgetWidget(GadgetVarWorstCase))->click();
    EXPECT_TRUE(VarField(GadgetVarCap)->isEnabled());
    VarField(GadgetVarFirstYears)->setText("0");
    VarField(GadgetVarFirstMonths)->setText("0");
    ClickButton(GadgetWidget(GadgetVarAccept));
  });
  ChooseRateType(RateVariable);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please verify entries...");
  EXPECT_TRUE(boxes.Asked()[0].text.starts_with("The 'First rate adjustment due' fields are blank"));
  EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
  EXPECT_EQ(shell_->form.State(GadgetRateType), RateFixed);
  EXPECT_EQ(Opts()[0], "0");
}

// A rate below zero is refused even when its whole part is zero.
TEST_F(OptionCombosTest, DialogRefusesANegativeRate) {
  Answers boxes({mb::IdOk});
  QTimer::singleShot(0, [] {
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeWindow() == WindowWidget(WindowVarRateOptions); }));
    qobject_cast<QCheckBox*>(GadgetWidget(GadgetVarWorstCase))->click();
    VarField(GadgetVarCap)->setFocus();
    VarField(GadgetVarCap)->setText("-0.5");
    VarField(GadgetVarMaxChange)->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), VarField(GadgetVarCap));
    EXPECT_EQ(VarField(GadgetVarCap)->text(), "-0.5");
    VarField(GadgetVarCap)->setText("0.5");
    ClickButton(GadgetWidget(GadgetVarCancel));
  });
  ChooseRateType(RateVariable);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
  EXPECT_EQ(boxes.Asked()[0].text, "A negative number cannot be entered into this field... please try again.");
}

TEST_F(OptionCombosTest, ScheduleListOffersItsButtons) {
  Focus(GadgetScheduleGrid);
  EXPECT_EQ(Window().StatusText().toStdString(), "Complete your data input & click 'Calc' button to populate the grid");
  for (int id = GadgetInsertButton; id <= GadgetResetButton; ++id) EXPECT_FALSE(GadgetWidget(id)->isEnabled()) << id;

  Leave();
  ShowSchedule(4);
  shell_->form.SelectListRow(GadgetScheduleGrid, 2);
  Focus(GadgetScheduleGrid);
  EXPECT_TRUE(Window().StatusText().startsWith("{Pymt #3}  Use scrollbar"));
  for (int id = GadgetInsertButton; id < GadgetResetButton; ++id) EXPECT_TRUE(GadgetWidget(id)->isEnabled()) << id;
  EXPECT_FALSE(GadgetWidget(GadgetResetButton)->isEnabled());
  Leave();
  EXPECT_FALSE(GadgetWidget(GadgetInsertButton)->isEnabled());
  EXPECT_TRUE(GadgetWidget(GadgetPrintButton)->isEnabled());
  EXPECT_TRUE(GadgetWidget(GadgetExportButton)->isEnabled());
}

}  // namespace
