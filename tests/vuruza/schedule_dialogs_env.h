#pragma once
// The dialogs the schedule and the loan open, on the real main window with a
// calculated loan: each opened as the user opens it, something done in it,
// and closed again without a change to the loan.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <string>

#include "cell_edit_window_env.h"
#include "date64.h"
#include "date_text.h"
#include "first_payment_window.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "var_rate_window.h"
#include "window_helpers.h"
#include "window_wait.h"

enum class Dialog { InsertPayment, InterestOnly, FirstPayment, VariableRate };

// A date as the user's locale writes it.
inline std::string DateIn(int year, int month, int day) {
  return FormatDate64Locale(Date64Make(year, month, day, 0, 0, 0));
}

// A text of the "." locale in the separators of the locale in use.
inline std::string InLocale(const char* dotted) {
  std::string text = dotted;
  for (char& c : text) c = c == '.' ? DecimalSeparator[0] : c == ',' ? ThousandsSeparator[0] : c;
  return text;
}

class ScheduleDialogsTest : public CellEditWindowTest {
 protected:
  static QLineEdit* Field(int id) { return qobject_cast<QLineEdit*>(GadgetWidget(id)); }
  // Focus in, the text typed over the field's, Tab.
  static void TypeAndLeave(GadgetId id, const std::string& text) {
    Field(id)->setFocus(Qt::TabFocusReason);
    Field(id)->selectAll();
    QTest::keyClicks(Field(id), QString::fromStdString(text));
    QTest::keyClick(Field(id), Qt::Key_Tab);
  }
  // The dialog opened, `act` run in it once it is up, and the dialog closed
  // again without a change to the loan.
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
        FirstPymtModWindow(0);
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
