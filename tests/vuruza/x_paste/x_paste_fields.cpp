// The number and name fields of the main window's tabs, of the dialogs the
// schedule and the loan open and of the preferences window, pasted into
// under a real X server by every way the user has: what another program,
// built on Tk, copied (Shift+Insert, Ctrl+V) or selected (the middle button),
// and a text dragged with the pointer and dropped. Each paste goes in as the
// same characters typed or not at all; the field tables offscreen
// (pasted_as_typed_test.cpp) try every text in every field.
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "both_locales.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "preferences_window.h"
#include "preferences_window_env.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "schedule_dialogs_env.h"
#include "test_locales.h"
#include "window_helpers.h"
#include "x_paste.h"

namespace {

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
  SCOPED_TRACE(testing::Message() << "field " << c.field);
  const bool refused = *c.held == '\0';
  ::ExpectPasted(field, Localised(c.text), c.way, refused ? std::nullopt : std::optional(Localised(c.held)),
                 c.intoEmpty);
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
