// A value typed into a field of the loan form and not yet left is the user's
// change like any other: "Clear Values" (clicked or Alt+V), New and Open leave
// the field without its checks, so that a bad entry never stands in their way,
// but ask about unsaved changes before they throw it away. Yes saves, and the
// field's own checks run first; a refusal stops that save and keeps the value.
// On the real window, with real keys and clicks, in a "." and a "," locale.
#include <QComboBox>
#include <QString>
#include <QToolBar>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "command_steps.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "locale_settings.h"
#include "main_bindings.h"
#include "main_loop.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "schedule_grid_proc.h"
#include "shell_test_env.h"
#include "shown_whole.h"

namespace {

struct LocaleCase {
  const char* decimal;
  const char* thousands;
};
constexpr LocaleCase kLocales[] = {{".", ","}, {",", "."}};

// How a value is put into a field: typed, or pasted where the keys would not
// let it in. `text` uses "." for the decimal separator of the locale.
struct Entry {
  const char* kind;
  GadgetId field;
  const char* text;
  bool pasted = false;
};

class TypedValueClearingTest : public LoanWindowTest {
 protected:
  // The window built anew in the locale, so that its fields are made in it.
  void InLocale(const LocaleCase& locale) {
    loop_.reset();
    UseLocale(locale.decimal, locale.thousands);
    Build();
    BindMainHandlers();
    SubclassScheduleList();
    loop_ = std::make_unique<MainLoop>(*shell_);
  }
  static std::string Localised(const char* text) {
    std::string shown = text;
    for (char& c : shown)
      if (c == '.') c = DecimalSeparator[0];
    return shown;
  }
  static void Put(const Entry& entry) {
    Focus(entry.field);
    if (entry.pasted) {
      Edit(entry.field)->setText(QString::fromStdString(Localised(entry.text)));
      return;
    }
    Edit(entry.field)->selectAll();
    Type(Localised(entry.text).c_str());
  }
  // The option list shows its other item, chosen with the keyboard.
  static void ChooseOther(GadgetId list) {
    Focus(list);
    auto* combo = qobject_cast<QComboBox*>(GadgetWidget(list));
    Key(combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
  }
  QWidget* ToolWidget(int id) {
    for (QToolBar* bar : Window().findChildren<QToolBar*>())
      if (QWidget* button = bar->widgetForAction(Window().ToolButton(id))) return button;
    return nullptr;
  }
  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center()); }
  static std::string ShownValue(GadgetId field) {
    if (auto* combo = qobject_cast<QComboBox*>(GadgetWidget(field))) return std::to_string(combo->currentIndex());
    return Text(field);
  }

  // The ways to throw the loan on screen away, and the question each asks.
  struct Path {
    const char* name;
    std::function<void(TypedValueClearingTest&)> run;
    const char* question;
  };
  std::vector<Path> ClearingPaths() {
    const char* unsaved = "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?";
    return {
        {"Clear Values clicked", [](TypedValueClearingTest&) { Click(GadgetWidget(GadgetClearButton)); }, unsaved},
        {"Alt+V", [](TypedValueClearingTest&) { QTest::keyClick(Focused(), Qt::Key_V, Qt::AltModifier); }, unsaved},
        {"Ctrl+N", [](TypedValueClearingTest&) { QTest::keyClick(Focused(), Qt::Key_N, Qt::ControlModifier); },
         unsaved},
        {"the toolbar's New", [](TypedValueClearingTest& test) { Click(test.ToolWidget(MenuFileNew)); }, unsaved},
        {"Ctrl+O", [](TypedValueClearingTest&) { QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier); },
         "You have not saved your current data.\r\n\r\nDo you want to do so now?"},
    };
  }

  // Every kind of field, left in the path's way: the question comes first;
  // Cancel keeps the value, the focus in its field and the edit going on, so
  // that leaving the field later still asks about the schedule; No clears it.
  void ExpectTheQuestionBeforeClearing(size_t pathIndex);
};

void TypedValueClearingTest::ExpectTheQuestionBeforeClearing(size_t pathIndex) {
  const Entry entries[] = {
      {"name", GadgetLoanName, "Ms Typed"},
      {"loan amount", GadgetLoanAmount, "1234.5"},
      {"interest rate", GadgetInterestRate, "7.25"},
      {"contract date", GadgetContractDate, "1/15/2024"},
      {"term years", GadgetTermYears, "20"},
      {"term months", GadgetTermMonths, "5"},
      {"periodic payment", GadgetPeriodicPayment, "700"},
      {"first payment date", GadgetFirstPaymentDate, "3/1/2024"},
      {"odd days", GadgetOddDays, "-4"},
      {"tax escrow", GadgetTaxEscrow, "10.5"},
      {"interest-free count", GadgetInterestFreeCount, "2"},
      {"a bad amount", GadgetLoanAmount, "12.3.4", true},
      {"a negative rate", GadgetInterestRate, "-1", true},
      {"an impossible date", GadgetFirstPaymentDate, "2/30/2024", true},
      {"an option list", GadgetFullPayLast, nullptr},
  };
  for (const LocaleCase& locale : kLocales) {
    InLocale(locale);
    const Path path = ClearingPaths()[pathIndex];
    for (const Entry& entry : entries) {
      SCOPED_TRACE(std::string(locale.decimal) + " locale, " + path.name + ", " + entry.kind);
      const std::string loan = Loan("E2.vnx");
      Open(loan);
      Activate();
      if (entry.text) Put(entry);
      else ChooseOther(entry.field);
      const std::string typed = ShownValue(entry.field);
      {
        Answers boxes({mb::IdCancel});
        path.run(*this);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
        EXPECT_EQ(boxes.Asked()[0].text, path.question);
      }
      EXPECT_EQ(ShownValue(entry.field), typed);
      EXPECT_EQ(Focused(), GadgetWidget(entry.field)) << "back in the field";
      EXPECT_GT(ListRows(), 1) << "the schedule stays";
      if (pathIndex == 0 && entry.field == GadgetLoanAmount && !entry.pasted && std::string(locale.decimal) == ",")
        shown_whole::SavePicture(Window(), "typed_value_cancelled");
      if (entry.field != GadgetLoanName && !entry.pasted) {
        // The edit went on: leaving the field measures it against the value before.
        Answers asked({mb::IdNo});
        Focus(GadgetLoanName);
        ASSERT_EQ(asked.Asked().size(), 1u);
        EXPECT_EQ(asked.Asked()[0].title, "Please confirm change...");
        EXPECT_NE(ShownValue(entry.field), typed) << "No puts the value before back";
      }
      if (entry.text) Put(entry);
      else ChooseOther(entry.field);
      Answers boxes({mb::IdNo});
      if (std::string(path.name) == "Ctrl+O") AnswerFileDialog("");
      path.run(*this);
      ASSERT_EQ(boxes.Asked().size(), 1u) << "a bad entry does not stand in the way";
      EXPECT_EQ(Text(GadgetLoanName), "") << "cleared";
      EXPECT_EQ(ListRows(), 0);
      EXPECT_FALSE(Session.DataModified);
    }
  }
}

TEST_F(TypedValueClearingTest, ClearValuesClickedAsksAboutTheValueBeingTyped) { ExpectTheQuestionBeforeClearing(0); }
TEST_F(TypedValueClearingTest, AltVAsksAboutTheValueBeingTyped) { ExpectTheQuestionBeforeClearing(1); }
TEST_F(TypedValueClearingTest, CtrlNAsksAboutTheValueBeingTyped) { ExpectTheQuestionBeforeClearing(2); }
TEST_F(TypedValueClearingTest, TheToolbarsNewAsksAboutTheValueBeingTyped) { ExpectTheQuestionBeforeClearing(3); }
TEST_F(TypedValueClearingTest, CtrlOAsksAboutTheValueBeingTyped) { ExpectTheQuestionBeforeClearing(4); }

// Yes to the question saves the loan, and the value typed is checked first as
// leaving its field would: the file holds it as the field then shows it.
TEST_F(TypedValueClearingTest, YesSavesTheValueAsItsFieldTakesIt) {
  struct Case {
    Entry entry;
    const char* key;
    const char* stored;
    const char* shown;  // "." for the decimal separator of the locale, "," for its thousands separator
    std::vector<int> answers;  // after Yes to the question
  };
  const Case cases[] = {
      {{"name", GadgetLoanName, "Ms Typed"}, "name", "Ms Typed", "Ms Typed", {}},
      {{"loan amount", GadgetLoanAmount, "1234.5"}, "prin", "123450", "1,234.50", {}},
      {{"interest rate", GadgetInterestRate, "7.25"}, "lnrt", "72500", "7.2500", {}},
      // The first payment date is then before the contract date: the reminder says so.
      {{"contract date", GadgetContractDate, "1/15/2031"}, "lndt", "2031-01-15", "1/15/2031", {mb::IdOk}},
      {{"term years", GadgetTermYears, "20"}, "term", "240", "20", {}},
      {{"periodic payment", GadgetPeriodicPayment, "700"}, "ppmt", "70000", "700.00", {}},
      {{"first payment date", GadgetFirstPaymentDate, "3/1/2031"}, "pmt1", "2031-03-01", "3/1/2031", {}},
      {{"odd days", GadgetOddDays, "-4"}, "oddy", "-4", "-4", {}},
      {{"tax escrow", GadgetTaxEscrow, "10.5"}, "taxesc", "1050", "10.50", {}},
      {{"interest-free count", GadgetInterestFreeCount, "2"}, "noint", "2", "2", {}},
  };
  const std::pair<const char*, std::function<void()>> paths[] = {
      {"Clear Values clicked", [] { Click(GadgetWidget(GadgetClearButton)); }},
      {"Ctrl+N", [] { QTest::keyClick(Focused(), Qt::Key_N, Qt::ControlModifier); }},
      {"Ctrl+O", [] { QTest::keyClick(Focused(), Qt::Key_O, Qt::ControlModifier); }},
  };
  const std::string saved = Folder() + "/typed.vnx";
  for (const LocaleCase& locale : kLocales) {
    InLocale(locale);
    for (const auto& [path, run] : paths) {
      for (const Case& c : cases) {
        SCOPED_TRACE(std::string(locale.decimal) + " locale, " + path + ", " + c.entry.kind);
        {
          Answers none;
          Keys(Qt::Key_N);  // a new loan, without a schedule on screen
        }
        Activate();
        Put(c.entry);
        std::vector<int> answers{mb::IdYes};
        answers.insert(answers.end(), c.answers.begin(), c.answers.end());
        Answers boxes(answers);
        std::filesystem::remove(saved);
        AnswerFileDialog(saved);
        run();
        EXPECT_EQ(boxes.Remaining(), 0u);
        EXPECT_EQ(Stored(saved, c.key), c.stored);
        std::string shown = c.shown;
        for (char& ch : shown) {
          if (ch == '.' && c.entry.field != GadgetLoanName) ch = DecimalSeparator[0];
          else if (ch == ',') ch = ThousandsSeparator[0];
        }
        EXPECT_EQ(Text(c.entry.field), shown);
        EXPECT_EQ(Session.DataFileName, saved);
        EXPECT_FALSE(Session.DataModified);
        EXPECT_EQ(Text(GadgetLoanName), c.entry.field == GadgetLoanName ? "Ms Typed" : "") << "not cleared";
      }
    }
  }
}

// An entry its field refuses stops the save the question offers: the field's
// own message, no file, the entry and the focus back in its field. The
// question is asked again; No then clears the form all the same.
TEST_F(TypedValueClearingTest, AnEntryItsFieldRefusesStopsTheSaveButNotTheClearing) {
  struct Case {
    Entry entry;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {{"two decimal separators", GadgetLoanAmount, "12.3.4", true},
       "Illegal entry...",
       "Your entry contains more than one decimal point... please try again."},
      {{"a negative rate", GadgetInterestRate, "-1", true},
       "Illegal entry...",
       "A negative number cannot be entered into this field... please try again."},
      {{"a negative term", GadgetTermYears, "-3", true},
       "Illegal entry...",
       "A negative number cannot be entered into this field... please try again."},
      {{"an impossible date", GadgetFirstPaymentDate, "2/30/2024", true},
       "Date Input Error...",
       "Invalid date or date format ... please try again using the format 'm/d/yyyy.'"},
      {{"no date", GadgetContractDate, "", true},
       "Date Input Error...",
       "No date was entered ... please try again using the format '%m/%d/%yyyy.'"},
  };
  const std::string saved = Folder() + "/refused.vnx";
  for (const LocaleCase& locale : kLocales) {
    InLocale(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(locale.decimal) + " locale, " + c.entry.kind);
      const std::string loan = Loan("E2.vnx");
      Open(loan);
      const std::string before = Bytes(loan);
      Activate();
      Put(c.entry);
      const std::string entered = Text(c.entry.field);
      {
        Answers boxes({mb::IdYes, mb::IdOk});
        Click(GadgetWidget(GadgetClearButton));
        ASSERT_EQ(boxes.Asked().size(), 2u);
        EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
        EXPECT_EQ(boxes.Asked()[1].title, c.title);
        EXPECT_EQ(boxes.Asked()[1].text, c.text);
      }
      EXPECT_EQ(Text(c.entry.field), entered);
      EXPECT_EQ(Focused(), GadgetWidget(c.entry.field));
      EXPECT_TRUE(dialogTitles_.empty() || dialogTitles_.back() != "Save As...") << "no file asked for";
      EXPECT_FALSE(std::filesystem::exists(saved));
      EXPECT_EQ(Bytes(loan), before);
      EXPECT_EQ(Session.DataFileName, loan);
      EXPECT_GT(ListRows(), 1) << "not cleared";

      Answers boxes({mb::IdNo});
      Click(GadgetWidget(GadgetClearButton));
      ASSERT_EQ(boxes.Asked().size(), 1u);
      EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
      EXPECT_EQ(Text(GadgetLoanName), "") << "cleared";
      EXPECT_EQ(ListRows(), 0);
    }
  }
}

// A value left for its field's own button, or interrupted by another window,
// is still a change of the loan when it is saved: the file holds it.
TEST_F(TypedValueClearingTest, AValueLeftUncheckedIsSavedAsShown) {
  const auto otherWindow = [] {
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  };
  struct Case {
    const char* what;
    std::function<void()> edit;
    const char* key;
    const char* stored;
    std::vector<int> answers;
  };
  // The change under the schedule on screen is confirmed (Yes), the payment kept (No).
  const Case cases[] = {
      {"a date, another window in front meanwhile",
       [&] {
         Put({"", GadgetFirstPaymentDate, "2/15/2024"});
         otherWindow();
       },
       "pmt1", "2024-02-15", {mb::IdYes, mb::IdNo}},
      {"an option list, another window in front meanwhile",
       [&] {
         ChooseOther(GadgetFullPayLast);
         otherWindow();
       },
       "bldu", "0", {mb::IdYes, mb::IdNo}},
      {"odd days, left for their button",
       [] {
         Put({"", GadgetOddDays, "-4"});
         Key(Qt::Key_Tab);
       },
       "oddy", "-4", {mb::IdYes, mb::IdNo}},
      {"odd days, left for their button and past it",
       [] {
         Put({"", GadgetOddDays, "-4"});
         Key(Qt::Key_Tab);
         Key(Qt::Key_Tab);
       },
       "oddy", "-4", {mb::IdYes, mb::IdNo}},
      {"a date, left for its calendar button and back",
       [] {
         Put({"", GadgetFirstPaymentDate, "2/15/2024"});
         Key(Qt::Key_Tab);
         QTest::keyClick(Focused(), Qt::Key_Backtab);
         Focus(GadgetLoanName);
       },
       "pmt1", "2024-02-15", {mb::IdYes, mb::IdNo}},
      {"odd days computed by their button",
       [] {
         Focus(GadgetOddDays);
         Key(Qt::Key_Tab);
         Key(Qt::Key_Return);
       },
       "oddy", "0", {mb::IdYes, mb::IdYes, mb::IdNo}},
      {"odd days computed by their button clicked",
       [] { Click(GadgetWidget(GadgetOddDaysButton)); },
       "oddy", "0", {mb::IdYes, mb::IdYes, mb::IdNo}},
  };
  for (const LocaleCase& locale : kLocales) {
    InLocale(locale);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(locale.decimal) + " locale, " + c.what);
      const std::string loan = Loan("E2.vnx");
      Open(loan);
      Activate();
      Answers boxes(c.answers);
      c.edit();
      Activate();
      QTest::keyClick(Focused() ? Focused() : &Window(), Qt::Key_S, Qt::ControlModifier);
      EXPECT_EQ(boxes.Remaining(), 0u) << "not \"There are no changes to save\"";
      EXPECT_EQ(Stored(loan, c.key), c.stored);
      EXPECT_FALSE(Session.DataModified);
    }
  }
}

}  // namespace
