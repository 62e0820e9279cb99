// The calculators tab on the real window: the loan calculator typed into and
// calculated, its options and lists, Copy Values into a loan that calculates
// to the same payment, and the breakeven calculator with its print button.
#include <QAbstractButton>
#include <QApplication>
#include <QChar>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "beep.h"
#include "command_steps.h"
#include "event_deadline.h"
#include "form_fields_env.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_loop.h"
#include "main_window.h"
#include "message_box_codes.h"
#include "preview_closer.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "shown_whole.h"
#include "test_locales.h"
#include "window_helpers.h"

namespace {

class CalculatorsTabTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    Program.SuppressEvents = true;
    ResetLoanForm(shell_->bench);
    ResetLoanCalculator(shell_->bench);
    Program.SuppressEvents = false;
    Session.DataModified = false;
    SelectTab(TabCalculators);
    ResetBeepCount();
  }

  static void TypeInto(GadgetId field, const char* text) {
    Focus(field);
    Type(text);
  }
  // Replaces the field's text as a paste would and leaves the field.
  static void Paste(GadgetId field, const char* text) {
    Focus(field);
    Edit(field)->setText(text);
    Focus(GadgetCalcNonCdn);
  }
  // Cancels the modal dialog with this title once it opens.
  static void CancelDialogTitled(const QString& title, bool& seen) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, title, &seen] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = dialog->windowTitle() == title;
      dialog->reject();
      poll->deleteLater();
    });
    poll->start(20);
  }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
  static QAbstractButton* Option(GadgetId id) { return qobject_cast<QAbstractButton*>(GadgetWidget(id)); }
  static void Pick(GadgetId list, int item) {
    Focus(list);
    auto* combo = qobject_cast<QComboBox*>(GadgetWidget(list));
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  void Look(const char* name) {
    QWidget* tab = qobject_cast<QTabWidget*>(Window().TabPanel())->currentWidget();
    tab->grab().save(QDir::temp().filePath(name));
  }
  bool Enabled(GadgetId id) { return shell_->form.Enabled(id); }
};

TEST_F(CalculatorsTabTest, RateSolveTypedAndCalculated) {
  TypeInto(GadgetCalcAmount, "100000");
  TypeInto(GadgetCalcRate, "0");
  TypeInto(GadgetCalcYears, "30");
  TypeInto(GadgetCalcPayment, "599.55");
  Press(GadgetCalcButtonCalc);
  EXPECT_EQ(Text(GadgetCalcRate), "6.0000");
  EXPECT_EQ(Text(GadgetCalcAmount), "100,000.00");
  EXPECT_EQ(Text(GadgetCalcPayment), "599.55");
  EXPECT_EQ(Text(GadgetCalcYears), "30");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcAmount));
  EXPECT_EQ(Program.LastFocusGadget, GadgetCalcAmount);
  Look("calculators_rate_solve.png");
}

TEST_F(CalculatorsTabTest, FieldsFilterTypingAndRewriteTheirNumber) {
  TypeInto(GadgetCalcYears, "3.5");
  EXPECT_EQ(Text(GadgetCalcYears), "35");
  EXPECT_EQ(BeepCount(), 1);
  TypeInto(GadgetCalcAmount, "1234.5.6");
  EXPECT_EQ(Text(GadgetCalcAmount), "1234.56");
  EXPECT_EQ(BeepCount(), 2);
  Focus(GadgetCalcRate);
  EXPECT_EQ(Text(GadgetCalcAmount), "1,234.56");

  {
    Answers boxes({mb::IdOk});
    TypeInto(GadgetCalcPayment, "12\"");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The double-quote character cannot be used in this field.");
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  }
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcPayment));
  Focus(GadgetCalcRate);
  EXPECT_EQ(Text(GadgetCalcPayment), "12.00");

  // Pasted text is only rewritten: the term drops its decimals, the rate gets four.
  Paste(GadgetCalcMonths, "7.9");
  EXPECT_EQ(Text(GadgetCalcMonths), "7");
  Paste(GadgetCalcRate, " 6.5 ");
  EXPECT_EQ(Text(GadgetCalcRate), "6.5000");
}

TEST_F(CalculatorsTabTest, NumbersTooWideForTheirFieldAreRefusedWhole) {
  struct Case {
    GadgetId field;
    const char* tooWide;
    const char* widest;
    const char* widestShown;
  };
  const Case cases[] = {
      {GadgetCalcAmount, "1234567890", "123456789", "123,456,789.00"},
      {GadgetCalcPayment, "2500000000", "250000000", "250,000,000.00"},
      {GadgetCalcRate, "1250", "125", "125.0000"},
      {GadgetCalcYears, "123456", "12345", "12345"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooWide);
    {
      Answers boxes({mb::IdOk});
      TypeInto(c.field, c.tooWide);
      Focus(GadgetCalcNonCdn);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].text, "Your entry has more digits than this field can hold... please try again.");
    }
    EXPECT_EQ(Focused(), GadgetWidget(c.field));
    EXPECT_EQ(Text(c.field), c.tooWide);
    Edit(c.field)->selectAll();
    Type(c.widest);
    Focus(GadgetCalcNonCdn);
    EXPECT_EQ(Text(c.field), c.widestShown);
  }

  // Calculate, clicked while a refused number is being left, does not solve with it.
  TypeInto(GadgetCalcRate, "6");
  TypeInto(GadgetCalcYears, "30");
  {
    Answers boxes({mb::IdOk});
    TypeInto(GadgetCalcAmount, "1234567890");
    QTest::mouseClick(GadgetWidget(GadgetCalcButtonCalc), Qt::LeftButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
  }
  EXPECT_EQ(Text(GadgetCalcPayment), "250,000,000.00");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcAmount));
}

// A result the calculator may not show, typed and calculated: the message
// says why and which field, and the fields stay as the user left them.
TEST_F(CalculatorsTabTest, AResultItsFieldCannotHoldIsRefusedWithItsReason) {
  const char* const cannot = "Your current input prevents me from completing the calculation.\r\n\r\n";
  const struct {
    int frequency;  // item of the frequency list
    GadgetId basis;
    const char* amount;
    const char* rate;
    const char* years;
    const char* months;
    const char* payment;
    const char* title;
    const char* reason;
  } cases[] = {
      {3, GadgetCalcBasis360x360, "999999999.99", "25", "0", "3", "0", "Unable to proceed...",
       "(The calculated Periodic Payment is larger than its field can hold.)"},
      {2, GadgetCalcBasis360x360, "0", "1", "50", "0", "99999999.99", "Unable to proceed...",
       "(The calculated Loan Amount is larger than its field can hold.)"},
      {2, GadgetCalcBasis365x360, "1000", "0", "1", "0", "999999", "Unable to proceed...",
       "(The calculated Nominal Interest Rate is larger than its field can hold.)"},
      {2, GadgetCalcBasis360x360, "100000", "6", "0", "0", "500", "Unable To proceed...",
       "(At the existing Rate your Payment must be at least 501.00)"},
      {2, GadgetCalcBasis360x360, "100000", "6", "0", "0", "500.01", "Unable to proceed...",
       "(At the existing Rate and Payment the Loan Term would be longer than the maximum of 50 years.)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    Pick(GadgetCalcFrequency, c.frequency);
    Option(c.basis)->click();
    TypeInto(GadgetCalcAmount, c.amount);
    TypeInto(GadgetCalcRate, c.rate);
    TypeInto(GadgetCalcYears, c.years);
    TypeInto(GadgetCalcMonths, c.months);
    TypeInto(GadgetCalcPayment, c.payment);
    Focus(GadgetCalcNonCdn);
    const std::string left[] = {Text(GadgetCalcAmount), Text(GadgetCalcRate), Text(GadgetCalcYears),
                                Text(GadgetCalcMonths), Text(GadgetCalcPayment)};
    {
      Answers boxes({mb::IdOk});
      Press(GadgetCalcButtonCalc);
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, c.title);
      EXPECT_EQ(boxes.Asked()[0].text, cannot + std::string(c.reason));
    }
    const std::string after[] = {Text(GadgetCalcAmount), Text(GadgetCalcRate), Text(GadgetCalcYears),
                                 Text(GadgetCalcMonths), Text(GadgetCalcPayment)};
    EXPECT_TRUE(std::equal(std::begin(left), std::end(left), std::begin(after)));
    EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcAmount));
  }
}

TEST_F(CalculatorsTabTest, AccrualOptionsNameTheRateAndWrapWithArrows) {
  Option(GadgetCalcBasis365x360)->click();
  EXPECT_EQ(shell_->form.Text(GadgetCalcRateLabel), "Nominal Interest Rate:");
  Focus(GadgetCalcBasis365x360);
  Key(Qt::Key_Right);
  EXPECT_TRUE(Option(GadgetCalcBasis360x360)->isChecked());
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcBasis360x360));
  EXPECT_EQ(shell_->form.Text(GadgetCalcRateLabel), "Annual Interest Rate:");
  Key(Qt::Key_Up);
  EXPECT_TRUE(Option(GadgetCalcBasis365x360)->isChecked());
  EXPECT_EQ(shell_->form.Text(GadgetCalcRateLabel), "Nominal Interest Rate:");
}

TEST_F(CalculatorsTabTest, KindsOfFrequencyMoveTheTerm) {
  TypeInto(GadgetCalcYears, "1");
  TypeInto(GadgetCalcMonths, "6");
  {
    Answers boxes({mb::IdOk});
    Pick(GadgetCalcFrequency, 6);  // Weekly
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Please enter (or verify) the number of weeks for this loan term.");
  }
  EXPECT_EQ(Text(GadgetCalcWeeks), "78");
  EXPECT_FALSE(Enabled(GadgetCalcYears));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcWeeks));

  // Canadian monthly through the arrow key on the option: back to years and months.
  shell_->form.SetState(GadgetCalcFrequencyCdn, 2);
  {
    Answers boxes({mb::IdOk});
    Focus(GadgetCalcNonCdn);
    Key(Qt::Key_Down);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "Please enter (or verify) the 'Years/Mths.' for this loan term.");
  }
  EXPECT_TRUE(Option(GadgetCalcCdn)->isChecked());
  EXPECT_TRUE(Enabled(GadgetCalcFrequencyCdn));
  EXPECT_FALSE(Enabled(GadgetCalcFrequency));
  EXPECT_EQ(Text(GadgetCalcYears), "1");
  EXPECT_EQ(Text(GadgetCalcMonths), "6");
  EXPECT_EQ(Text(GadgetCalcWeeks), "0");
}

TEST_F(CalculatorsTabTest, ClearValuesEmptiesBothCalculators) {
  TypeInto(GadgetCalcAmount, "5000");
  TypeInto(GadgetBreakevenCost1, "700");
  Focus(GadgetBreakevenCost2);
  EXPECT_EQ(Text(GadgetBreakevenTotal), "700.00");
  Press(GadgetCalcButtonClear);
  EXPECT_EQ(Text(GadgetCalcAmount), "0.00");
  EXPECT_EQ(Text(GadgetBreakevenCost1), "0.00");
  EXPECT_EQ(Text(GadgetBreakevenTotal), "0.00");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcAmount));
}

TEST_F(CalculatorsTabTest, CopiedLoanCalculatesToTheCalculatorsPayment) {
  MainLoop loop(*shell_);
  TypeInto(GadgetCalcAmount, "100000");
  TypeInto(GadgetCalcRate, "6");
  TypeInto(GadgetCalcYears, "30");
  TypeInto(GadgetCalcPayment, "0");
  Press(GadgetCalcButtonCalc);
  ASSERT_EQ(Text(GadgetCalcPayment), "599.55");
  Press(GadgetCalcButtonCopy);
  EXPECT_EQ(Session.CurrentTab, TabSchedule);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanName));
  EXPECT_EQ(Text(GadgetLoanAmount), "100,000.00");
  EXPECT_TRUE(Session.DataModified);

  Window().Shortcut(KeyCalcSchedule)->trigger();
  ASSERT_EQ(ListRows(), 360);
  EXPECT_EQ(shell_->form.ListCell(GadgetScheduleGrid, 0, 3), "599.55");
}

TEST_F(CalculatorsTabTest, BreakevenRunAndItsPrintRequest) {
  TypeInto(GadgetBreakevenCost1, "1500");
  TypeInto(GadgetBreakevenCost2, "500");
  TypeInto(GadgetBreakevenPaymentNow, "1200");
  TypeInto(GadgetBreakevenPaymentNew, "1100");
  Focus(GadgetBreakevenCost3);
  EXPECT_EQ(Text(GadgetBreakevenTotal), "2,000.00");
  EXPECT_EQ(Text(GadgetBreakevenSavings), "100.00");
  ASSERT_TRUE(Enabled(GadgetBreakevenCalc));
  Press(GadgetBreakevenCalc);
  EXPECT_EQ(Text(GadgetBreakevenMonths), "20");
  EXPECT_TRUE(Enabled(GadgetBreakevenPrint));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBreakevenCost1));
  Look("calculators_breakeven.png");

  // The name dialog cancelled: the report goes without a name and the mode is idle again.
  bool asked = false;
  CancelDialogTitled("Include a name?", asked);
  const PreviewCloser closer;
  Press(GadgetBreakevenPrint);
  // The please-wait window goes, and the main window comes back, with the next events.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  WaitUntil([&] { return !shell_->ui.PleaseWaitOpen() && Focused() == GadgetWidget(GadgetBreakevenCost1); });
  EXPECT_TRUE(asked);
  EXPECT_EQ(Session.FormParam, "");
  EXPECT_FALSE(shell_->ui.PleaseWaitOpen());
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBreakevenCost1));

  TypeInto(GadgetBreakevenCost1, "1600");
  Focus(GadgetBreakevenCost2);
  EXPECT_EQ(Text(GadgetBreakevenMonths), "- - - ");
  EXPECT_FALSE(Enabled(GadgetBreakevenPrint));
}

// The widest months the calculator can give, in either locale: the field
// shows every digit and the decimals, none of them cut off by its edge.
TEST_F(CalculatorsTabTest, TheWidestMonthsShowWholeInTheirField) {
  struct Case {
    const char* lastCost;
    const char* newPayment;
    const char* months;
  };
  const Case cases[] = {
      {"999999999.99", "1000", "499999999995"},
      {"999999999.98", "999.98", "166666666664.67"},
  };
  for (const char* locale : {"en_US", "de_DE"}) {
    const ScopedUserLocale user{QLocale(locale)};
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << locale << " " << c.months);
      for (GadgetId cost : {GadgetBreakevenCost1, GadgetBreakevenCost2, GadgetBreakevenCost3, GadgetBreakevenCost4})
        TypeInto(cost, InLocale("999999999.99").c_str());
      TypeInto(GadgetBreakevenCost5, InLocale(c.lastCost).c_str());
      TypeInto(GadgetBreakevenPaymentNow, InLocale("1000.01").c_str());
      TypeInto(GadgetBreakevenPaymentNew, InLocale(c.newPayment).c_str());
      Focus(GadgetBreakevenCost1);
      ASSERT_TRUE(Enabled(GadgetBreakevenCalc));
      Press(GadgetBreakevenCalc);
      ASSERT_EQ(Text(GadgetBreakevenMonths), InLocale(c.months));
      EXPECT_FALSE(shown_whole::LineEditCut(*Edit(GadgetBreakevenMonths)));
    }
    Look((std::string("calculators_breakeven_widest_") + locale + ".png").c_str());
  }
}

// The name asked for the breakeven report goes into an 8-bit file: a name it
// cannot hold is refused with one message naming the characters, and the
// prompt stays with the name for correction.
TEST_F(CalculatorsTabTest, BreakevenReportNameTheFileCannotHoldIsRefusedInThePrompt) {
  TypeInto(GadgetBreakevenCost1, "1500");
  TypeInto(GadgetBreakevenPaymentNow, "1200");
  TypeInto(GadgetBreakevenPaymentNew, "1100");
  Focus(GadgetBreakevenCost3);
  Press(GadgetBreakevenCalc);
  ASSERT_TRUE(Enabled(GadgetBreakevenPrint));

  guard_.reset();
  Answers boxes({mb::IdOk});
  QString keptAfterRefusal;
  bool stayedOpen = false;
  std::string reportParam;
  QTimer driver;
  int step = 0;
  QObject::connect(&driver, &QTimer::timeout, [&] {
    if (QWidget* preview = WindowWidget(WindowReportPreview); preview && preview->isVisible()) {
      reportParam = Session.FormParam;
      preview->close();
      return;
    }
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || dialog->windowTitle() != "Include a name?") return;
    auto* field = dialog->findChild<QLineEdit*>();
    if (step == 0) {
      field->selectAll();
      // Typed as a keyboard with these letters types them.
      for (QChar letter : QString::fromUtf8("Familie \u017B\u00F3\u0142ta"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
      QTest::keyClick(field, Qt::Key_Return);
      stayedOpen = dialog->isVisible();
      keptAfterRefusal = field->selectedText();
      dialog->grab().save(QDir::temp().filePath("breakeven_name_refused.png"));
      step = 1;
      // The correction types over the selected name.
      for (QChar letter : QString::fromUtf8("Familie Z\u00F3lta"))
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
      QTest::keyClick(field, Qt::Key_Return);
    }
  });
  driver.start(10);
  Press(GadgetBreakevenPrint);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  driver.stop();
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(keptAfterRefusal.toStdString(), "Familie \u017B\u00F3\u0142ta");
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
  EXPECT_EQ(boxes.Asked()[0].text,
            "These characters cannot be saved:  \u017B \u0142\r\n\r\nPlease replace or remove them.");
  EXPECT_EQ(reportParam, "99~Refinancing Breakeven Report~Familie Z\u00F3lta");
}

TEST_F(CalculatorsTabTest, BreakevenButtonsAskForWhatIsMissing) {
  // Left enabled by an earlier run; the costs are gone since.
  shell_->form.SetEnabled(GadgetBreakevenCalc, true);
  shell_->form.SetEnabled(GadgetBreakevenPrint, true);
  {
    Answers boxes({mb::IdOk});
    Focus(GadgetBreakevenCalc);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Please complete Steps 1 and 2 before attempting to calculate the breakeven period.");
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed");
  }
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBreakevenCost1));
  EXPECT_FALSE(Enabled(GadgetBreakevenCalc));
  EXPECT_FALSE(Enabled(GadgetBreakevenPrint));

  // A new payment of zero enables the button, but nothing is calculated.
  TypeInto(GadgetBreakevenCost1, "900");
  TypeInto(GadgetBreakevenPaymentNow, "800");
  Focus(GadgetBreakevenCost2);
  ASSERT_TRUE(Enabled(GadgetBreakevenCalc));
  {
    Answers boxes({mb::IdOk});
    Press(GadgetBreakevenCalc);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  }
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBreakevenPaymentNew));
  EXPECT_EQ(Text(GadgetBreakevenMonths), "- - - ");
}

TEST_F(CalculatorsTabTest, ResultsPassTheFocusOn) {
  Focus(GadgetBreakevenMonths);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBreakevenCost1));
  Focus(GadgetBreakevenTotal);
  EXPECT_NE(Focused(), GadgetWidget(GadgetBreakevenTotal));
  // Tab and Shift+Tab pass over the total and the savings both ways.
  const struct {
    GadgetId from;
    Qt::Key key;
    GadgetId to;
  } steps[] = {{GadgetBreakevenCost5, Qt::Key_Tab, GadgetBreakevenPaymentNow},
               {GadgetBreakevenPaymentNow, Qt::Key_Backtab, GadgetBreakevenCost5},
               {GadgetBreakevenPaymentNew, Qt::Key_Backtab, GadgetBreakevenPaymentNow}};
  for (const auto& step : steps) {
    Focus(step.from);
    Key(step.key);
    EXPECT_EQ(Focused(), GadgetWidget(step.to)) << step.from << " " << step.key;
  }
}

// After Clear Values from a Canadian calculation the list of the choice
// Clear Values ticks can be used: its item is picked with the mouse and the
// next calculation takes it. Both lists stayed greyed.
TEST_F(CalculatorsTabTest, ClearValuesLeavesTheTickedChoicesListUsable) {
  Option(GadgetCalcCdn)->click();
  ASSERT_TRUE(Enabled(GadgetCalcFrequencyCdn));
  TypeInto(GadgetCalcAmount, "100000");
  TypeInto(GadgetCalcRate, "6");
  TypeInto(GadgetCalcYears, "25");
  TypeInto(GadgetCalcPayment, "0");
  Press(GadgetCalcButtonCalc);
  ASSERT_EQ(Text(GadgetCalcPayment), "639.81");
  Press(GadgetCalcButtonClear);
  EXPECT_TRUE(Option(GadgetCalcNonCdn)->isChecked());
  EXPECT_TRUE(Enabled(GadgetCalcFrequency));
  EXPECT_FALSE(Enabled(GadgetCalcFrequencyCdn));

  auto* list = qobject_cast<QComboBox*>(GadgetWidget(GadgetCalcFrequency));
  QTest::mouseClick(list, Qt::LeftButton);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  ASSERT_EQ(list->currentIndex(), 0);  // Annual
  TypeInto(GadgetCalcAmount, "100000");
  TypeInto(GadgetCalcRate, "6");
  TypeInto(GadgetCalcYears, "30");
  TypeInto(GadgetCalcPayment, "0");
  Press(GadgetCalcButtonCalc);
  EXPECT_EQ(Text(GadgetCalcPayment), "7,264.89");
}

// A solved rate above what the loan form's Interest Rate can hold: Copy
// Values names that field, the value and the most it holds, copies nothing,
// and leaves the focus on the calculator's rate.
TEST_F(CalculatorsTabTest, CopyValuesNamesTheLoanFieldThatCannotHoldTheValue) {
  TypeInto(GadgetCalcAmount, "1000000");
  TypeInto(GadgetCalcRate, "0");
  TypeInto(GadgetCalcYears, "1");
  TypeInto(GadgetCalcPayment, "200000");
  Press(GadgetCalcButtonCalc);
  ASSERT_EQ(Text(GadgetCalcRate), "203.3106");
  const std::string loanRate = shell_->form.Text(GadgetInterestRate);
  {
    Answers boxes({mb::IdOk});
    Press(GadgetCalcButtonCopy);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
    EXPECT_EQ(boxes.Asked()[0].text,
              "The loan form's 'Interest Rate' field cannot hold 203.3106 (the most it holds is 99.9999)... nothing "
              "has been copied.\r\n\r\nPlease change the value in the calculator and try again.");
  }
  EXPECT_EQ(shell_->form.Text(GadgetInterestRate), loanRate);
  EXPECT_EQ(Session.CurrentTab, TabCalculators);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcRate));
}

}  // namespace
