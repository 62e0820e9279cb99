// Every number field of the dialogs the schedule and the loan open, typed into
// on the real dialog: the widest value it takes is shown whole, and one digit
// more is refused with the message every number field gives and left whole
// for correction, with the focus back in the field; never taken, nor cut.
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <string>

#include "cell_edit_window_env.h"
#include "date_text.h"
#include "first_payment_window.h"
#include "numeric_entry.h"
#include "shown_whole.h"
#include "var_rate_window.h"
#include "window_wait.h"

namespace {

enum class Dialog { InsertPayment, InterestOnly, FirstPayment, VariableRate };

// A number field and what it takes, in the "." locale's separators.
struct DialogField {
  Dialog dialog;
  GadgetId field;
  const char* widest;  // as typed; nullptr when another rule of the dialog stands in the way
  const char* shown;   // once left
  const char* wider;   // one digit more than the field holds
};

const DialogField kDialogFields[] = {
    {Dialog::InsertPayment, GadgetInsRate, "999.9999", "999.9999", "1000"},
    {Dialog::InsertPayment, GadgetInsPayment, nullptr, nullptr, "1000000000"},
    {Dialog::InsertPayment, GadgetInsInterest, nullptr, nullptr, "1000000000"},
    {Dialog::InsertPayment, GadgetInsPrincipal, nullptr, nullptr, "-1000000000"},
    {Dialog::InsertPayment, GadgetInsEscrow, "999999999.99", "999,999,999.99", "999999999.995"},
    {Dialog::InsertPayment, GadgetInsOther, "-999999999.99", "-999,999,999.99", "12345678901234567890"},
    {Dialog::InterestOnly, GadgetIntOnlyPaid, "999999999.99", "999,999,999.99", "1000000000"},
    {Dialog::FirstPayment, GadgetFirstPymtOddDays, "-360", "-360", "-1000"},
    {Dialog::FirstPayment, GadgetFirstPymtOddDays, "999", "999", "1000"},
    {Dialog::VariableRate, GadgetVarFirstYears, "9999", "9999", "10000"},
    {Dialog::VariableRate, GadgetVarEveryYears, "9999", "9999", "10000"},
    {Dialog::VariableRate, GadgetVarCap, "99.9999", "99.9999", "100"},
    {Dialog::VariableRate, GadgetVarMaxChange, "99.9999", "99.9999", "100"},
};

// A date as the user's locale writes it.
std::string DateIn(int year, int month, int day) { return FormatDate64Locale(Date64Make(year, month, day, 0, 0, 0)); }

// A text of the cases in the separators of the locale in use.
std::string InLocale(const char* dotted) {
  std::string text = dotted;
  for (char& c : text) c = c == '.' ? DecimalSeparator[0] : c == ',' ? ThousandsSeparator[0] : c;
  return text;
}

class DialogFieldWidthsTest : public CellEditWindowTest {
 protected:
  static QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  // Focus in, the text typed over the field's, Tab.
  static void TypeAndLeave(GadgetId id, const std::string& text) {
    Field(id)->setFocus(Qt::TabFocusReason);
    Field(id)->selectAll();
    QTest::keyClicks(Field(id), QString::fromStdString(text));
    QTest::keyClick(Field(id), Qt::Key_Tab);
  }
  // The dialog of the case opened, `act` run in it once it is up, and the
  // dialog closed again without a change to the loan.
  void InDialog(Dialog dialog, const std::function<void()>& act) {
    switch (dialog) {
      case Dialog::InsertPayment:
        SelectRow(3);
        WhenActive(WindowInsertPayment, [&](QWidget&) {
          // Past the calendar button, whose leaving checks the date and opens the figures.
          TypeAndLeave(GadgetInsDate, DateIn(2024, 4, 15));
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
          act();
          QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
        });
        QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton);
        break;
      case Dialog::InterestOnly: {
        Answers interestOnly({mb::IdYes});  // yes, the interest-only payment is to be changed
        WhenActive(WindowIntOnlyPayment, [&](QWidget&) {
          act();
          QTest::mouseClick(GadgetWidget(GadgetIntOnlyCancel), Qt::LeftButton);
        });
        RightClick(0, 3);
        break;
      }
      case Dialog::FirstPayment: {
        // On a loan paid yearly, whose first period has the most days to give up.
        const int frequency = shell_->form.State(GadgetFrequency);
        shell_->form.SetState(GadgetFrequency, FreqAnnual);
        shell_->engine.state.OddDays = 5;
        Session.SelectedRow = 0;
        WhenActive(WindowFirstPaymentMod, [&](QWidget&) {
          act();
          ClickButton(GadgetWidget(GadgetFirstPymtCancel));
        });
        FirstPymtModWindow();
        shell_->form.SetState(GadgetFrequency, frequency);
        break;
      }
      case Dialog::VariableRate:
        shell_->engine.state.VarRateOpts = {"5", "0", "1", "0", InLocale("8.0000"), InLocale("1.0000"), "1"};
        WhenActive(WindowVarRateOptions, [&](QWidget&) {
          act();
          ClickButton(GadgetWidget(GadgetVarCancel));
        });
        VarRateWindow();
        break;
    }
    for (int window : {WindowInsertPayment, WindowIntOnlyPayment, WindowFirstPaymentMod, WindowVarRateOptions})
      if (QWidget* open = WindowWidget(window)) open->close();
    QTest::qWait(1);
  }
};

TEST_F(DialogFieldWidthsTest, EachFieldTakesItsWidestValueWholeAndRefusesADigitMore) {
  for (const char* locale : {"en_US", "de_DE"}) {
    const ScopedUserLocale user{QLocale(locale)};
    Calculate(0, 2, InLocale("175,080.00").c_str());
    for (const DialogField& c : kDialogFields) {
      SCOPED_TRACE(testing::Message() << locale << " field " << c.field << ": " << c.wider);
      std::vector<AskedMessageBox> asked;
      std::string left, widest;
      bool focusBack = false, cut = true;
      InDialog(c.dialog, [&] {
        {
          ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
          TypeAndLeave(c.field, InLocale(c.wider));
          asked = boxes.Asked();
        }
        left = Field(c.field)->text().toStdString();
        focusBack = QApplication::focusWidget() == Field(c.field);
        if (!c.widest) return;
        TypeAndLeave(c.field, InLocale(c.widest));
        widest = Field(c.field)->text().toStdString();
        cut = shown_whole::LineEditCut(*Field(c.field));
      });
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].title, "Illegal entry...");
      EXPECT_EQ(asked[0].text, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
      EXPECT_EQ(left, InLocale(c.wider)) << "left whole for correction";
      EXPECT_TRUE(focusBack);
      if (!c.widest) continue;
      EXPECT_EQ(widest, InLocale(c.shown));
      EXPECT_FALSE(cut) << "shown whole on the screen too";
    }
  }
}

}  // namespace
