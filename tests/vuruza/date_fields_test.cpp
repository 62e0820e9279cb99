// The contract and first payment dates, the calendar buttons, and the odd days
// with the button that computes them.
#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QPalette>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "attention_colour.h"
#include "beep.h"
#include "date64.h"
#include "end_field_edit.h"
#include "field_protocol.h"
#include "first_payment_dates.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "locale_settings.h"
#include "locale_source.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "window_helpers.h"

namespace {

class DateFieldsTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    ResetBeepCount();
  }
  void Loan(int frequency, int basis, const char* contract, const char* first, const char* oddDays = "0") {
    shell_->form.SetState(GadgetFrequency, frequency);
    shell_->form.SetState(GadgetInterestBasis, basis);
    Fill(GadgetContractDate, contract);
    Fill(GadgetFirstPaymentDate, first);
    Fill(GadgetOddDays, oddDays);
    ClearAttention(GadgetFirstPaymentDate);
    ClearAttention(GadgetOddDays);
  }
  static bool Yellow(GadgetId field) { return Edit(field)->palette().color(QPalette::Base) == QColor(255, 255, 0); }
  static void Press(GadgetId button) { ClickButton(GadgetWidget(button)); }
};

TEST_F(DateFieldsTest, ContractDateFollowUps) {
  struct Case {
    int frequency, basis;
    const char *first, *oddDays, *contract;
    const char* title;  // "" when nothing is said
    int flags;
    std::string text;
    const char* firstAfter;
    bool firstYellow, oddYellow;
  };
  const std::string consider = OddDaysConsiderNote;
  const std::string check = OddDaysCheckNote;
  const Case cases[] = {
      {FreqMonthly, 0, "1/10/2024", "0", "1/15/2024", "ADJUSTMENT MADE...", mb::Ok | mb::IconInformation,
       "Please verify or correct the NEW 'calculated' 'First payment due' date.", "2/15/2024", true, false},
      {FreqSemiMonthly1st16th, 0, "3/1/2024", "0", "3/10/2024", "ADJUSTMENT MADE...", mb::Ok | mb::IconInformation,
       "Please verify or correct the NEW calculated 'First payment due' date." + consider, "3/16/2024", true, true},
      {FreqSemiMonthly1st16th, 0, "3/1/2024", "-9", "3/10/2024", "ADJUSTMENT MADE...", mb::Ok | mb::IconInformation,
       "Please verify or correct the NEW calculated 'First payment due' date.", "3/16/2024", true, false},
      {FreqWeekly, 1, "3/1/2024", "0", "3/5/2024", "WARNING", mb::Ok | mb::IconExclamation,
       "Be sure to enter a NEW 1st payment date which is later than the loan funding date.", "3/1/2024", true, false},
      {FreqMonthly, 0, "3/15/2024", "0", "1/1/2024", "REMINDER", mb::Ok | mb::IconExclamation,
       "Be sure to verify or correct the existing 'First payment due' date." + check, "3/15/2024", true, true},
      {FreqMonthly, 1, "3/15/2024", "0", "1/1/2024", "REMINDER", mb::Ok | mb::IconExclamation,
       "Be sure to verify or correct the existing 'First payment due' date.", "3/15/2024", true, false},
      {FreqMonthly, 0, "2/1/2024", "0", "1/1/2024", "", 0, "", "2/1/2024", false, false},
      {FreqMonthly, 0, "2/30/2024", "7", "1/1/2024", "REMINDER", mb::Ok | mb::IconInformation,
       "Please remember to enter a first payment date which is later than the loan funding date.", "2/30/2024", true,
       false},
  };
  for (const Case& c : cases) {
    Loan(c.frequency, c.basis, "6/1/2023", c.first, c.oddDays);
    Answers boxes(*c.title ? std::vector<int>{mb::IdOk} : std::vector<int>{});
    Enter(GadgetContractDate, c.contract);
    ASSERT_EQ(boxes.Asked().size(), *c.title ? 1u : 0u) << c.contract << " " << c.first;
    if (*c.title) {
      EXPECT_EQ(boxes.Asked()[0].title, c.title);
      EXPECT_EQ(boxes.Asked()[0].flags, c.flags) << c.title;
      EXPECT_EQ(boxes.Asked()[0].text, c.text);
    }
    EXPECT_EQ(Text(GadgetFirstPaymentDate), c.firstAfter);
    EXPECT_EQ(Yellow(GadgetFirstPaymentDate), c.firstYellow) << c.first;
    EXPECT_EQ(Yellow(GadgetOddDays), c.oddYellow) << c.first;
  }
  EXPECT_EQ(Text(GadgetOddDays), "0") << "no valid first payment date: no odd days";
  EXPECT_TRUE(Session.DataModified);
}

TEST_F(DateFieldsTest, RefusedDates) {
  struct Case {
    const char* typed;
    std::string text;
  };
  const Case cases[] = {
      {"", "No date was entered ... please try again using the format '" + DateFormatHint + ".'"},
      {"13/45/2024", "Invalid date or date format ... please try again using the format 'm/d/yyyy.'"},
  };
  for (const Case& c : cases) {
    Answers boxes({mb::IdOk});
    Enter(GadgetFirstPaymentDate, c.typed);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Date Input Error...");
    EXPECT_EQ(boxes.Asked()[0].text, c.text);
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(Focused(), GadgetWidget(GadgetFirstPaymentDate));
  }
}

// A short date typed by a day-first user and left with Tab goes to the
// calendar button unchecked, so the calendar could open on it. It is checked
// as soon as the focus leaves the button for anything but the calendar:
// written in the user's format, with the first payment's follow-up, and
// refused there when it is no date. Back into the field, it is checked when
// the field is next left.
TEST_F(DateFieldsTest, AShortDateLeftWithTabIsCheckedWhenTheButtonIsLeft) {
  UseLocale(",", ".");
  LocaleSource dayFirst = ActiveLocale();
  dayFirst.shortDatePicture = "dd.MM.yyyy";
  dayFirst.dateSeparator = dayFirst.localeDateSeparator = ".";
  LocaleSetup(dayFirst);
  const std::pair<const char*, std::function<void()>> leavings[] = {
      {"Tab", [] { Key(Qt::Key_Tab); }},
      {"a click into another field", [] { QTest::mouseClick(GadgetWidget(GadgetLoanName), Qt::LeftButton); }},
      {"Shift+Tab into the field, then Tab twice", [] {
         QTest::keyClick(Focused(), Qt::Key_Backtab);
         EXPECT_EQ(Focused(), GadgetWidget(GadgetContractDate));
         EXPECT_EQ(Text(GadgetContractDate), "3.5.25") << "not checked on the way back";
         Key(Qt::Key_Tab);
         Key(Qt::Key_Tab);
       }},
      {"a command that ends the edit", [] { EXPECT_TRUE(EndFocusedEdit()); }},
  };
  for (const auto& [leaving, leave] : leavings) {
    SCOPED_TRACE(leaving);
    Loan(FreqMonthly, 0, "01.06.2023", "01.07.2023");
    Focus(GadgetContractDate);
    Edit(GadgetContractDate)->clear();
    Type("3.5.25");
    Key(Qt::Key_Tab);
    ASSERT_EQ(Focused(), GadgetWidget(GadgetContractDateButton));
    EXPECT_EQ(Text(GadgetContractDate), "3.5.25");
    Answers boxes({mb::IdOk});
    leave();
    EXPECT_EQ(Text(GadgetContractDate), "03.05.2025");
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "ADJUSTMENT MADE...");
    EXPECT_EQ(Text(GadgetFirstPaymentDate), "03.06.2025");
    EXPECT_TRUE(Session.DataModified);
    Session.DataModified = false;
  }

  Loan(FreqMonthly, 0, "01.06.2023", "01.07.2023");
  Focus(GadgetContractDate);
  Edit(GadgetContractDate)->clear();
  Type("31.2.25");
  Key(Qt::Key_Tab);
  Answers boxes({mb::IdOk});
  Key(Qt::Key_Tab);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Date Input Error...");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetContractDate));
  EXPECT_EQ(Text(GadgetContractDate), "31.2.25");
}

TEST_F(DateFieldsTest, KeysStepTheDate) {
  Fill(GadgetContractDate, "2/28/2024");
  Focus(GadgetContractDate);
  Type("++");
  EXPECT_EQ(Text(GadgetContractDate), "3/1/2024");
  Type("-");
  EXPECT_EQ(Text(GadgetContractDate), "2/29/2024");
  EXPECT_EQ(BeepCount(), 0);
  Type("km");  // letters, not the keypad's keys
  EXPECT_EQ(Text(GadgetContractDate), "2/29/2024");
  EXPECT_EQ(BeepCount(), 2);
  Edit(GadgetContractDate)->clear();
  Type("+");
  EXPECT_EQ(Text(GadgetContractDate), "");
  EXPECT_EQ(BeepCount(), 3);
}

TEST_F(DateFieldsTest, RefusedChangeUnderScheduleKeepsTheDate) {
  Loan(FreqMonthly, 0, "1/1/2024", "2/1/2024");
  ShowSchedule(3);
  Answers boxes({mb::IdNo});
  Enter(GadgetFirstPaymentDate, "3/1/2024");
  EXPECT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "2/1/2024");
  EXPECT_TRUE(RecalcDeclined);
  EXPECT_EQ(ListRows(), 3);
}

TEST_F(DateFieldsTest, CalendarButtonFillsTheField) {
  Loan(FreqMonthly, 0, "1/1/2024", "2/1/2024");
  for (const bool accept : {false, true}) {
    QTimer::singleShot(0, [accept] {
      auto* month = qobject_cast<QCalendarWidget*>(GadgetWidget(GadgetCalendarMonth));
      ASSERT_NE(month, nullptr);
      EXPECT_EQ(month->selectedDate(), QDate(2024, 2, 1));
      month->setSelectedDate(QDate(2024, 2, 15));
      ClickButton(GadgetWidget(accept ? GadgetCalendarAccept : GadgetCalendarCancel));
    });
    Focus(GadgetFirstPaymentDate);
    Press(GadgetFirstPaymentButton);
    Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(Focused(), GadgetWidget(GadgetFirstPaymentDate));
    // The calendar answers in the date mask; leaving writes the short-date format.
    EXPECT_EQ(Text(GadgetFirstPaymentDate), accept ? "02/15/2024" : "2/1/2024");
  }
  Leave();
  EXPECT_EQ(Text(GadgetFirstPaymentDate), "2/15/2024");
  EXPECT_TRUE(Session.DataModified) << "the picked date counts as a change";
  EXPECT_EQ(shell_->engine.state.WorkDate, Date64Make(2024, 2, 15, 0, 0, 0));
}

// A date picked from the calendar while the focus was in another field: No to
// the question puts back the date the field had before the pick (not the one
// of its last focus), and that date typed again is no change.
TEST_F(DateFieldsTest, RefusedCalendarPickUnderScheduleKeepsTheDate) {
  Loan(FreqMonthly, 0, "6/1/2023", "2/1/2024");
  Focus(GadgetContractDate);
  Leave();
  Fill(GadgetContractDate, "1/1/2024");  // as a loan opened from a file fills it
  ShowSchedule(3);
  QTimer::singleShot(0, [] {
    qobject_cast<QCalendarWidget*>(GadgetWidget(GadgetCalendarMonth))->setSelectedDate(QDate(2024, 1, 15));
    ClickButton(GadgetWidget(GadgetCalendarAccept));
  });
  Focus(GadgetLoanAmount);
  Press(GadgetContractDateButton);
  Window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  ASSERT_EQ(Focused(), GadgetWidget(GadgetContractDate));
  {
    Answers boxes({mb::IdNo});
    Leave();
    EXPECT_EQ(boxes.Asked().size(), 1u);
  }
  EXPECT_EQ(Text(GadgetContractDate), "1/1/2024");
  EXPECT_EQ(ListRows(), 3);
  Enter(GadgetContractDate, "1/1/2024");  // no box: nothing changed
  EXPECT_EQ(ListRows(), 3);
}

TEST_F(DateFieldsTest, OddDaysButton) {
  Loan(FreqMonthly, 0, "1/1/2024", "4/1/2024", "5");
  MarkForAttention(GadgetFirstPaymentDate);
  {
    Answers boxes({mb::IdNo});
    Press(GadgetOddDaysButton);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Calculated Odd Days:");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo);
    EXPECT_EQ(boxes.Asked()[0].text,
              "Contract date:\t1/1/2024\r\nFirst pymt due:\t4/1/2024\r\nPymt frequency:\tMonthly\r\n\r\nThe "
              "calculated odd days = 60\r\n(based on equal 30 day months)\r\n\r\nClick 'Yes' to accept or 'No' to "
              "cancel");
  }
  EXPECT_EQ(Text(GadgetOddDays), "5");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetOddDays));
  {
    Answers boxes({mb::IdYes});
    Press(GadgetOddDaysButton);
  }
  EXPECT_EQ(Text(GadgetOddDays), "60");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetFixedPrincipal));
  EXPECT_FALSE(Yellow(GadgetFirstPaymentDate));

  Fill(GadgetContractDate, "13/1/2024");
  Answers boxes({mb::IdOk});
  Press(GadgetOddDaysButton);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Unable to proceed...");
  EXPECT_EQ(boxes.Asked()[0].text,
            "A valid 'Contract date' and a valid 'First pymt due' date MUST be entered before using this function.");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetContractDate));
}

TEST_F(DateFieldsTest, OddDaysField) {
  Focus(GadgetOddDays);
  Type("-5.");
  EXPECT_EQ(BeepCount(), 1);
  Leave();
  EXPECT_EQ(Text(GadgetOddDays), "-5");
  // Odd days have no range but their field's: an annual loan's first payment
  // two months after funding carries -300 of them, and leaving the field keeps
  // every digit and the sign (the field's widest values are in field_widths_test).
  for (const char* days : {"-300", "-999", "999"}) {
    Focus(GadgetOddDays);
    Fill(GadgetOddDays, days);
    Leave();
    EXPECT_EQ(Text(GadgetOddDays), days);
  }

  // Off the 360/360 basis the field and its button refuse the focus.
  shell_->form.SetState(GadgetInterestBasis, Basis365x365);
  Focus(GadgetOddDays);
  EXPECT_EQ(Text(GadgetOddDays), "0");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetFixedPrincipal));
  EXPECT_FALSE(GadgetWidget(GadgetOddDays)->isEnabled());
  EXPECT_FALSE(GadgetWidget(GadgetOddDaysButton)->isEnabled());
  EXPECT_EQ(BeepCount(), 2);
}

}  // namespace
