// The first-payment modification dialog: how it opens, its options, arrow
// keys and odd-days field, its answers, and the way the cell editor uses it.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "beep.h"
#include "first_payment_window.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "main_bindings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "odd_days.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "schedule_grid.h"
#include "shown_whole.h"
#include "window_wait.h"

namespace {

class FirstPaymentWindowTest : public FormFieldsTest {
 protected:
  static QRadioButton* Option(int id) { return qobject_cast<QRadioButton*>(GadgetWidget(id)); }
  static QLineEdit* OddDays() { return qobject_cast<QLineEdit*>(GadgetWidget(GadgetFirstPymtOddDays)); }
  static QCheckBox* Adjust() { return qobject_cast<QCheckBox*>(GadgetWidget(GadgetFirstPymtAdjust)); }
  static std::string Label(int id) { return qobject_cast<QLabel*>(GadgetWidget(id))->text().toStdString(); }

  // Runs the dialog offering `offered` new odd days and acts on it once it
  // is up; the answer left in FormParam.
  std::string Run(const std::function<void(QWidget&)>& act, int offered = 0) {
    WhenActive(WindowFirstPaymentMod, act);
    FirstPymtModWindow(offered);
    const std::string answer = Session.FormParam;
    if (QWidget* window = WindowWidget(WindowFirstPaymentMod)) window->close();
    return answer;
  }
};

// The new odd days offered are those the new date implies.
TEST_F(FirstPaymentWindowTest, OpensOnTheNewOddDaysWithTheBoxTicked) {
  Fill(GadgetContractDate, "1/1/2024");
  AmortizationGrid& grid = shell_->engine.state.ScheduleGrid;
  grid[0][ColDate] = "02/01/2024";
  Session.SelectedRow = 0;
  shell_->engine.state.OddDays = 5;
  std::vector<std::string> shown;
  bool selected = false, fieldFocused = false, ticked = false;
  QString title;
  const std::string answer = Run([&](QWidget& window) {
    title = window.windowTitle();
    for (int id : {GadgetFirstPymtFunded, GadgetFirstPymtPrevDate, GadgetFirstPymtPrevOdd}) shown.push_back(Label(id));
    selected = Option(GadgetFirstPymtNewOdd)->isChecked();
    fieldFocused = QApplication::focusWidget() == OddDays() && OddDays()->text() == "-9";
    ticked = Adjust()->isChecked();
    QTest::mouseClick(GadgetWidget(GadgetFirstPymtOkay), Qt::LeftButton);
  }, -9);
  EXPECT_EQ(answer, "OKAY");
  EXPECT_EQ(title, "  Options for first payment modification");
  EXPECT_EQ(shown, (std::vector<std::string>{"Loan was originally funded on:  1/1/2024",
                                             "Previous 1st payment date:  02/01/2024",
                                             "Previous 'Odd Days' to above payment date:  5"}));
  EXPECT_TRUE(selected);
  EXPECT_TRUE(fieldFocused);
  EXPECT_TRUE(ticked);
}

TEST_F(FirstPaymentWindowTest, OptionsAndArrowKeysSwitchTheOddDaysField) {
  std::vector<bool> enabled;
  std::vector<int> walked;
  Run([&](QWidget&) {
    QTest::mouseClick(Option(GadgetFirstPymtNoOdd), Qt::LeftButton);
    enabled.push_back(OddDays()->isEnabled());
    QTest::mouseClick(Option(GadgetFirstPymtKeepOdd), Qt::LeftButton);
    enabled.push_back(OddDays()->isEnabled());
    QTest::mouseClick(Option(GadgetFirstPymtNewOdd), Qt::LeftButton);
    enabled.push_back(OddDays()->isEnabled());
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Up, Qt::Key_Left, Qt::Key_Up}) {
      QTest::keyClick(QApplication::focusWidget(), key);
      walked.push_back(GadgetIdOf(QApplication::focusWidget()));
      EXPECT_TRUE(Option(walked.back())->isChecked());
      EXPECT_EQ(OddDays()->isEnabled(), walked.back() == GadgetFirstPymtNewOdd);
    }
    QTest::mouseClick(GadgetWidget(GadgetFirstPymtCancel), Qt::LeftButton);
  });
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(walked, (std::vector<int>{852, 853, 854, 853, 852, 854}));
}

TEST_F(FirstPaymentWindowTest, OddDaysFieldTakesWholeNumbersOnly) {
  // A year's first period has room for 300 days off it.
  shell_->form.SetState(GadgetFrequency, FreqAnnual);
  std::vector<std::string> texts;
  int64_t beeps = 0;
  bool leftByTab = false, backByShiftTab = false;
  Run([&](QWidget& window) {
    ResetBeepCount();
    QTest::keyClicks(OddDays(), "12a.");
    beeps = BeepCount();
    texts.push_back(OddDays()->text().toStdString());
    OddDays()->selectAll();
    QTest::keyClicks(OddDays(), "-5");
    Adjust()->setFocus(Qt::TabFocusReason);
    texts.push_back(OddDays()->text().toStdString());
    OddDays()->setFocus(Qt::TabFocusReason);
    OddDays()->clear();
    QTest::keyClick(OddDays(), Qt::Key_Escape);
    texts.push_back(OddDays()->text().toStdString());
    OddDays()->clear();
    Adjust()->setFocus(Qt::TabFocusReason);
    texts.push_back(OddDays()->text().toStdString());
    // Past three digits the number stays whole, sign and all.
    OddDays()->setFocus(Qt::TabFocusReason);
    OddDays()->selectAll();
    QTest::keyClicks(OddDays(), "-300");
    // Tab leaves the field as any other key that moves does, and Shift+Tab comes back.
    QTest::keyClick(OddDays(), Qt::Key_Tab);
    leftByTab = QApplication::focusWidget() != OddDays();
    texts.push_back(OddDays()->text().toStdString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    backByShiftTab = QApplication::focusWidget() == OddDays();
    window.close();
  });
  EXPECT_EQ(beeps, 2);
  EXPECT_EQ(texts, (std::vector<std::string>{"12", "-5", "-5", "0", "-300"}));
  EXPECT_TRUE(leftByTab);
  EXPECT_TRUE(backByShiftTab);
}

// More days off the new first period than the loan's period has would leave
// its interest below zero: refused as the field is left and as Okay answers,
// and left for correction.
TEST_F(FirstPaymentWindowTest, OddDaysTakeNoMoreThanTheLoansPeriod) {
  struct Case {
    int frequency, periodsCode;
    const char* beyond;
    const char* least;
  };
  for (const Case& c : {Case{FreqMonthly, 12, "-31", "-30"}, Case{FreqSemiMonthly5th20th, 24, "-16", "-15"},
                        Case{FreqWeeklyCdn, 52, "-8", "-7"}}) {
    SCOPED_TRACE(c.beyond);
    shell_->form.SetState(GadgetFrequency, c.frequency);
    const std::string refusal = OddDaysBeyondPeriodText(std::stoi(c.beyond), c.periodsCode);
    ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk}, FailOnUnexpectedBox());
    std::vector<std::string> kept;
    bool refocused = false;
    const std::string answer = Run([&](QWidget&) {
      QTest::keyClicks(OddDays(), c.beyond);
      QTest::keyClick(OddDays(), Qt::Key_Tab);
      refocused = QApplication::focusWidget() == OddDays();
      kept.push_back(OddDays()->text().toStdString());
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtOkay), Qt::LeftButton);
      kept.push_back(OddDays()->text().toStdString());
      OddDays()->selectAll();
      QTest::keyClicks(OddDays(), c.least);
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtOkay), Qt::LeftButton);
    });
    EXPECT_EQ(answer, "OKAY");
    EXPECT_TRUE(refocused);
    EXPECT_EQ(kept, (std::vector<std::string>{c.beyond, c.beyond}));
    ASSERT_EQ(boxes.Asked().size(), 2u);
    for (const AskedMessageBox& box : boxes.Asked()) {
      EXPECT_EQ(box.text, refusal);
      EXPECT_EQ(box.title, "Illegal entry...");
    }
  }
}

TEST_F(FirstPaymentWindowTest, CloseBoxCancels) {
  EXPECT_EQ(Run([](QWidget& window) { window.close(); }), "CANCEL");
  EXPECT_EQ(Run([](QWidget&) { QTest::mouseClick(GadgetWidget(GadgetFirstPymtCancel), Qt::LeftButton); }),
            "CANCEL");
  EXPECT_EQ(Run([](QWidget&) {
              GadgetWidget(GadgetFirstPymtOkay)->setFocus(Qt::TabFocusReason);
              QTest::keyClick(GadgetWidget(GadgetFirstPymtOkay), Qt::Key_Return);
            }),
            "OKAY");
}

TEST_F(FirstPaymentWindowTest, EveryTextShowsWholeAtBothScales) {
  for (const int width : {790, 1185}) {
    SCOPED_TRACE(width);
    Build(width, width * 564 / 790);
    BindMainHandlers();
    Fill(GadgetContractDate, "1/1/2024");
    shell_->engine.state.ScheduleGrid[0][ColDate] = "02/01/2024";
    Session.SelectedRow = 0;
    shell_->engine.state.OddDays = 5;
    std::vector<std::string> cut;
    Run([&](QWidget& window) {
      cut = shown_whole::CutTexts(window);
      shown_whole::SavePicture(window, "first_payment_window");
      QTest::mouseClick(GadgetWidget(GadgetFirstPymtCancel), Qt::LeftButton);
    });
    EXPECT_EQ(cut, std::vector<std::string>{});
  }
}

}  // namespace
