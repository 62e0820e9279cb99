// The number and name fields of the main window's tabs, of the dialogs the
// schedule and the loan open and of the preferences window, pasted into
// under a real X server by every way the user has: what another program,
// built on Tk, copied (Shift+Insert, Ctrl+V) or selected (the middle button),
// and a text dragged with the pointer and dropped. Each paste goes in as the
// same characters typed or not at all; the field tables offscreen
// (pasted_as_typed_test.cpp) try every text in every field.
#include <QApplication>
#include <QProcess>

#include "beep.h"
#include "both_locales.h"
#include "clipboard_owner.h"
#include "pasted_as_typed.h"
#include "preferences_window.h"
#include "preferences_window_env.h"
#include "schedule_dialogs_env.h"

namespace {

enum class Way { ShiftInsert, CtrlV, MiddleButton, Drop };

const char* WayName(Way way) {
  switch (way) {
    case Way::ShiftInsert: return "Shift+Insert";
    case Way::CtrlV: return "Ctrl+V";
    case Way::MiddleButton: return "middle button";
    case Way::Drop: return "drop";
  }
  return "";
}

// Where the pointer of the X server is over a point of the widget: the
// toolkit's positions are scaled by the screen factor.
QString Native(QWidget* widget, QPoint at) {
  const QPoint global = widget->mapToGlobal(at);
  const qreal ratio = widget->devicePixelRatioF();
  return QString("%1 %2").arg(qRound(global.x() * ratio)).arg(qRound(global.y() * ratio));
}

// A text dragged by the X server's own pointer (its test extension, driven
// by xdotool) from a field beside the window's own, where it is selected,
// and dropped at the start of `target`.
void DragWithThePointer(QWidget& window, QLineEdit* target, const QString& text) {
  QLineEdit source(&window);
  source.setGeometry(4, 4, 160, 24);
  source.setDragEnabled(true);
  source.setFocusPolicy(Qt::NoFocus);  // the field dropped on keeps its edit
  source.setText(text);
  source.show();
  source.raise();
  source.selectAll();
  QTest::qWait(50);
  // Pressed on the selected text itself, which a drag then carries.
  const int middle = source.contentsRect().left() + 3 + source.fontMetrics().horizontalAdvance(text) / 2;
  const QString from = Native(&source, QPoint(middle, 12));
  const QString onTheWay = Native(&source, QPoint(middle + 30, 14));
  const QString to = Native(target, QPoint(3, target->height() / 2));
  const QString to2 = Native(target, QPoint(4, target->height() / 2));
  QProcess drag;
  drag.start("sh", {"-c", QString("xdotool mousemove %1 mousedown 1 sleep 0.3 mousemove %2 sleep 0.3 mousemove %3 "
                                  "sleep 0.3 mousemove %4 sleep 0.3 mouseup 1")
                              .arg(from, onTheWay, to, to2)});
  for (int waited = 0; drag.state() != QProcess::NotRunning && waited < 10000; waited += 20) QTest::qWait(20);
  QTest::qWait(100);
}

// `text` pasted into `field` by `way`: the clipboard or the selection taken
// by the other program first. Keys and the middle button go over the field's
// whole text or into it emptied; a drop goes where it is dropped, into the
// field emptied.
void PasteInto(QLineEdit* field, const QString& text, Way way) {
  field->setFocus(Qt::OtherFocusReason);
  field->selectAll();
  switch (way) {
    case Way::ShiftInsert:
    case Way::CtrlV:
      Owner().Take(text);
      ASSERT_TRUE(Owner().Answered("owned"));
      if (way == Way::CtrlV) QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      else QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
      break;
    case Way::MiddleButton:
      Owner().Select(text);
      ASSERT_TRUE(Owner().Answered("selected"));
      QTest::mouseClick(field, Qt::MiddleButton, {}, QPoint(3, field->height() / 2));
      break;
    case Way::Drop: DragWithThePointer(*field->window(), field, text); break;
  }
}

// One paste of the cases: into which field, by which way, what.
struct Pasted {
  GadgetId field;
  Way way;
  const char* text;    // in the "." locale's separators
  const char* held;    // what the field holds then: "" for what it held before (refused)
  bool intoEmpty = false;
};

// The cases' texts in the locale in use: "." and "," trade places in the
// "," locale, so that a refused text stays refused there too.
QString Localised(const char* dotted) { return QString::fromStdString(InLocale(dotted)); }

void ExpectPasted(const Pasted& c) {
  QLineEdit* field = qobject_cast<QLineEdit*>(GadgetWidget(c.field));
  ASSERT_NE(field, nullptr);
  SCOPED_TRACE(testing::Message() << "field " << c.field << ", " << WayName(c.way) << ", \"" << c.text << "\"");
  field->setFocus(Qt::OtherFocusReason);
  if (c.intoEmpty || c.way == Way::Drop) field->setText("");
  const std::string before = field->text().toStdString();
  CountedBoxes boxes;
  ResetBeepCount();
  PasteInto(field, Localised(c.text), c.way);
  const bool refused = *c.held == '\0';
  EXPECT_EQ(field->text().toStdString(), refused ? before : Localised(c.held).toStdString());
  EXPECT_EQ(BeepCount() + static_cast<long long>(boxes.Asked().size()) > 0, refused) << "a word when refused only";
  EXPECT_EQ(QApplication::focusWidget(), field);
}

class XFieldPasteTest : public ScheduleDialogsTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScheduleDialogsTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
    guard_.reset();  // every box is counted by the case it comes in
  }
  void ShowTab(int tab) { Window().TabPanel()->setCurrentIndex(tab); }
};

TEST_P(XFieldPasteTest, TheMainWindowsTabs) {
  CountedBoxes leaving;  // a field left emptied may still ask
  const Pasted loanForm[] = {
      {GadgetInterestRate, Way::ShiftInsert, "7,5", ""},
      {GadgetInterestRate, Way::ShiftInsert, " 8.25\n", "8.25"},
      {GadgetInterestRate, Way::CtrlV, "9", ""},  // the rate refuses the key, as any control character
      {GadgetLoanName, Way::CtrlV, "Jo \"Jo\"", ""},
      {GadgetLoanName, Way::CtrlV, "Ann Lee", "Ann Lee"},
      {GadgetLoanAmount, Way::MiddleButton, "1e3", "", true},
      {GadgetLoanAmount, Way::MiddleButton, "1500", "1500", true},
      {GadgetLoanAmount, Way::Drop, "12a", ""},
      {GadgetLoanAmount, Way::Drop, "2500.5", "2500.5"},
      {GadgetTermYears, Way::Drop, "7.5", ""},
  };
  for (const Pasted& c : loanForm) ExpectPasted(c);
  ShowTab(TabCalculators);
  for (const Pasted& c : {Pasted{GadgetCalcAmount, Way::ShiftInsert, "12a", ""},
                          Pasted{GadgetCalcRate, Way::MiddleButton, "-5", "", true},
                          Pasted{GadgetCalcYears, Way::Drop, "1e3", ""},
                          Pasted{GadgetBreakevenCost1, Way::Drop, "1,234.56", ""}})
    ExpectPasted(c);
  ShowTab(TabBorrower);
  if (shell_->form.State(GadgetLateFee) != 1) ClickButton(GadgetWidget(GadgetLateFee));
  for (const Pasted& c : {Pasted{GadgetLateFeePercent, Way::MiddleButton, "7,5", "", true},
                          Pasted{GadgetLateFeeDays, Way::ShiftInsert, "-5", ""},
                          Pasted{GadgetLateFeeAmount, Way::Drop, "12.5", "12.5"},
                          Pasted{GadgetBorrowerName, Way::MiddleButton, "Jo \"Jo\"", "", true}})
    ExpectPasted(c);
}

TEST_P(XFieldPasteTest, TheScheduleDialogs) {
  Calculate(0, 2);
  CountedBoxes leaving;  // a field left emptied may still ask
  InDialog(Dialog::InsertPayment, [] {
    for (const Pasted& c : {Pasted{GadgetInsRate, Way::CtrlV, "7,5", ""},
                            Pasted{GadgetInsPayment, Way::MiddleButton, "1e3", "", true},
                            Pasted{GadgetInsEscrow, Way::Drop, "12a", ""},
                            Pasted{GadgetInsOther, Way::ShiftInsert, "25.5", "25.5"}})
      ExpectPasted(c);
  });
  InDialog(Dialog::InterestOnly, [] {
    for (const Pasted& c : {Pasted{GadgetIntOnlyPaid, Way::ShiftInsert, "12a", ""},
                            Pasted{GadgetIntOnlyPaid, Way::Drop, "600.25", "600.25"}})
      ExpectPasted(c);
  });
  InDialog(Dialog::FirstPayment, [] {
    ClickButton(GadgetWidget(GadgetFirstPymtNewOdd));
    for (const Pasted& c : {Pasted{GadgetFirstPymtOddDays, Way::MiddleButton, "1e3", "", true},
                            Pasted{GadgetFirstPymtOddDays, Way::ShiftInsert, "-5", "-5"}})
      ExpectPasted(c);
  });
  InDialog(Dialog::VariableRate, [] {
    for (const Pasted& c : {Pasted{GadgetVarFirstYears, Way::ShiftInsert, "7.5", ""},
                            Pasted{GadgetVarEveryYears, Way::MiddleButton, "2", "2", true},
                            Pasted{GadgetVarFirstMonths, Way::Drop, "6", "6"}})
      ExpectPasted(c);
  });
}

INSTANTIATE_TEST_SUITE_P(BothLocales, XFieldPasteTest, testing::Bool(), LocaleCaseName);

class XPreferencesPasteTest : public PreferencesWindowTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PreferencesWindowTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
  }
};

// A default rate pasted as "7,5" was saved as 75 % for every new loan.
TEST_P(XPreferencesPasteTest, TheDefaultRateAndTheLendersName) {
  Open([&](QWidget&) {
    CountedBoxes leaving;  // a field left emptied may still ask
    SelectPrefsSection(3);
    for (const Pasted& c : {Pasted{GadgetPrefRate, Way::ShiftInsert, "7,5", ""},
                            Pasted{GadgetPrefRate, Way::MiddleButton, "8.5", "8.5", true}})
      ExpectPasted(c);
    SelectPrefsSection(1);
    for (const Pasted& c : {Pasted{GadgetPrefName, Way::Drop, "A \"B\"", ""},
                            Pasted{GadgetPrefName, Way::CtrlV, "Lee & Co", "Lee & Co"}})
      ExpectPasted(c);
    ScriptedMessageBoxes discard({mb::IdYes}, [](const AskedMessageBox&, const std::string&) {});
    Press(GadgetPrefsCancel);
  });
}

INSTANTIATE_TEST_SUITE_P(BothLocales, XPreferencesPasteTest, testing::Bool(), LocaleCaseName);

}  // namespace
