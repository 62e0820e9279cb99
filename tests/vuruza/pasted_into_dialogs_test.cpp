// Pastes into every field of the dialogs the schedule and the loan open and of
// the preferences window, in both separators' locales: each goes in as the
// same characters typed, or not at all (pasted_as_typed.h). A pasted "7,5"
// made the inserted row's rate 75 % and, saved from the preferences, the
// default rate of every new loan.
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "both_locales.h"
#include "clipboard_offers.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "pasted_as_typed.h"
#include "preferences_window.h"
#include "preferences_window_env.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "schedule_dialogs_env.h"
#include "test_locales.h"
#include "window_helpers.h"

namespace {

void ShiftInsert(QLineEdit* field, const QString& text) {
  OfferTextOnClipboard(text);
  QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
}

// Every text pasted into every field of the active window that takes the focus.
void EveryTextIntoEveryFieldOf(QWidget& window, const std::function<void(QLineEdit*, const QString&)>& fill,
                               const std::function<bool(QLineEdit*)>& steps) {
  int fields = 0;
  for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
    if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) continue;
    field->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != field) continue;
    ++fields;
    for (const QString& text : PastedTexts())
      ExpectPastedAsTyped(
          field, text, [&] { ShiftInsert(field, text); }, [&](const QString& t) { fill(field, t); }, steps(field));
  }
  EXPECT_GT(fields, 0) << "no field took the focus";
}

class PastedIntoScheduleDialogsTest : public ScheduleDialogsTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScheduleDialogsTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
    Calculate(0, 2);
    guard_.reset();  // every box a paste, a typed key or a field left brings is counted, not failed
  }
};

TEST_P(PastedIntoScheduleDialogsTest, EveryFieldTakesAPasteAsTheSameCharactersTyped) {
  for (Dialog dialog : {Dialog::InsertPayment, Dialog::InterestOnly, Dialog::FirstPayment, Dialog::VariableRate}) {
    SCOPED_TRACE(static_cast<int>(dialog));
    InDialog(dialog, [dialog] {
      CountedBoxes leaving;  // a field left with its text as it was may still ask
      if (dialog == Dialog::FirstPayment) ClickButton(GadgetWidget(GadgetFirstPymtNewOdd));
      EveryTextIntoEveryFieldOf(
          *QApplication::activeWindow(),
          [](QLineEdit* field, const QString& text) {
            Program.SuppressEvents = true;
            field->setText(text);
            Program.SuppressEvents = false;
          },
          [](QLineEdit* field) { return field == Field(GadgetInsDate); });
    });
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, PastedIntoScheduleDialogsTest, testing::Bool(), LocaleCaseName);

class PastedIntoPreferencesTest : public PreferencesWindowTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    PreferencesWindowTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
  }
};

// The lender's name and address, the default rate and the late-fee terms.
TEST_P(PastedIntoPreferencesTest, EveryFieldTakesAPasteAsTheSameCharactersTyped) {
  Open([&](QWidget& window) {
    {
      CountedBoxes boxes;
      for (int section : {1, 3, 11}) {
        SelectPrefsSection(section);
        if (section == 11 && !Checked(GadgetPrefLateFee)) ClickButton(GadgetWidget(GadgetPrefLateFee));
        EveryTextIntoEveryFieldOf(
            window, [](QLineEdit* field, const QString& text) { field->setText(text); },
            [](QLineEdit*) { return false; });
      }
    }
    ScriptedMessageBoxes discard({mb::IdYes}, [](const AskedMessageBox&, const std::string&) {});
    Press(GadgetPrefsCancel);
  });
}

INSTANTIATE_TEST_SUITE_P(BothLocales, PastedIntoPreferencesTest, testing::Bool(), LocaleCaseName);

}  // namespace
