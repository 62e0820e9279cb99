// Pastes and drops into every field of the main window's tabs, in both
// separators' locales: each goes in as the same characters typed, or not at
// all (pasted_as_typed.h). A field that checks nothing more as it is left (the
// calculators, the late-fee terms) had only its typing between a pasted "7,5"
// and a rate of 75 %.
#include <QTabWidget>

#include "both_locales.h"
#include "clipboard_offers.h"
#include "form_fields_env.h"
#include "ids.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "pasted_as_typed.h"
#include "program_state.h"
#include "tab_options_env.h"
#include "test_locales.h"

namespace {

class PastedAsTypedTest : public TabOptionsTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    LocaleSetup(GetParam() ? DotLocale() : CommaLocale());
    guard_.reset();  // every box a paste or a typed key brings is counted, not failed
  }

  static void Fill(QLineEdit* field, const QString& text) {
    Program.SuppressEvents = true;
    field->setText(text);
    Program.SuppressEvents = false;
  }

  // The fields of `tab` that take the focus, the late-fee terms ticked on.
  std::vector<QLineEdit*> FieldsOf(int tab) {
    ShowTab(tab);
    if (tab == TabBorrower && State(GadgetLateFee) == 0) Click(GadgetLateFee);
    std::vector<QLineEdit*> fields;
    for (QLineEdit* field : Window().TabPanel()->widget(tab)->findChildren<QLineEdit*>()) {
      if (!field->isVisible() || !field->isEnabled() || field->isReadOnly()) continue;
      field->setFocus(Qt::TabFocusReason);
      if (QApplication::focusWidget() == field) fields.push_back(field);
    }
    return fields;
  }

  static bool IsDate(QLineEdit* field) {
    return field == Edit(GadgetContractDate) || field == Edit(GadgetFirstPaymentDate);
  }

  // Every text into every field of the tab by `paste`, over the field's whole
  // text, or into it emptied (`intoEmpty`, for a drop, which goes in where it
  // is dropped).
  void EveryTextIntoEveryField(int tab, const std::function<void(QLineEdit*, const QString&)>& paste,
                               bool intoEmpty = false) {
    const std::vector<QLineEdit*> fields = FieldsOf(tab);
    ASSERT_FALSE(fields.empty());
    for (QLineEdit* field : fields) {
      field->setFocus(Qt::TabFocusReason);
      const QString original = field->text();
      if (intoEmpty) Fill(field, "");
      for (const QString& text : PastedTexts())
        ExpectPastedAsTyped(
            field, text, [&] { paste(field, text); }, [field](const QString& t) { Fill(field, t); }, IsDate(field));
      Fill(field, original);  // an empty date would be refused as the next field takes the focus
    }
  }

  static void ShiftInsert(QLineEdit* field, const QString& text) {
    OfferTextOnClipboard(text);
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
  }
};

TEST_P(PastedAsTypedTest, ShiftInsertIntoTheLoanForm) { EveryTextIntoEveryField(TabSchedule, ShiftInsert); }

TEST_P(PastedAsTypedTest, ShiftInsertIntoTheCalculators) { EveryTextIntoEveryField(TabCalculators, ShiftInsert); }

TEST_P(PastedAsTypedTest, ShiftInsertIntoTheBorrowerAndLateFeeFields) {
  EveryTextIntoEveryField(TabBorrower, ShiftInsert);
}

TEST_P(PastedAsTypedTest, DropsOnEveryFieldOfEveryTab) {
  for (int tab : {TabSchedule, TabCalculators, TabBorrower}) {
    SCOPED_TRACE(tab);
    EveryTextIntoEveryField(tab, DropText, true);
  }
}

// Ctrl+V is typed as a key first: a number field refuses it as it refuses
// every control character, with the beep, and pastes nothing; a name, which
// takes every key but the double quote, pastes as typed.
TEST_P(PastedAsTypedTest, CtrlVPastesWhereTheFieldTakesTheKey) {
  const auto ctrlV = [](QLineEdit* field, const QString& text) {
    OfferTextOnClipboard(text);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  };
  QLineEdit* rate = Edit(GadgetInterestRate);
  rate->setFocus(Qt::TabFocusReason);
  const QString held = rate->text();
  const EntryOutcome refused =
      EntryOver(rate, held, [&] { ctrlV(rate, "75"); }, [&](const QString& t) { Fill(rate, t); });
  EXPECT_EQ(refused.text, held);
  EXPECT_EQ(refused.beeps, 1);
  for (GadgetId id : {GadgetLoanName, GadgetBorrowerName}) {
    ShowTab(id == GadgetLoanName ? TabSchedule : TabBorrower);
    QLineEdit* name = Edit(id);
    name->setFocus(Qt::TabFocusReason);
    for (const QString& text : PastedTexts())
      ExpectPastedAsTyped(name, text, [&] { ctrlV(name, text); }, [&](const QString& t) { Fill(name, t); });
  }
}

// Blanks and line breaks around a copied number are no part of it; a line
// break inside a text refuses it, as Enter would have moved on.
TEST_P(PastedAsTypedTest, LineBreaksAroundATextAreLeftOutAndInsideItRefuseIt) {
  QLineEdit* amount = Edit(GadgetLoanAmount);
  amount->setFocus(Qt::TabFocusReason);
  const auto fill = [&](const QString& t) { Fill(amount, t); };
  const QString held = amount->text();
  const EntryOutcome trimmed = EntryOver(amount, held, [&] { ShiftInsert(amount, " 1500\r\n"); }, fill);
  EXPECT_EQ(trimmed.text.toStdString(), "1500");
  EXPECT_FALSE(trimmed.refused());
  QLineEdit* name = Edit(GadgetLoanName);
  name->setFocus(Qt::TabFocusReason);
  for (const char* text : {"Ann\nLee", "Ann\tLee", "Ann\r\nLee"}) {
    const EntryOutcome broken = EntryOver(name, "Bo", [&] { ShiftInsert(name, text); }, [&](const QString& t) {
      Fill(name, t);
    });
    EXPECT_EQ(broken.text.toStdString(), "Bo") << text;
    EXPECT_EQ(broken.beeps, 1) << text;
  }
}

// A number refused as the field is left comes back as it was refused: the
// focus handler's tidying (thousands separators out) made "7,5" the 75 that
// the next Tab took, and "1.234,56" 1.23456.
TEST_P(PastedAsTypedTest, ARefusedNumberComesBackAsItWasRefused) {
  const std::string bad = GetParam() ? "7,5" : "7.5";
  Answers boxes({mb::IdOk, mb::IdOk});
  Focus(GadgetInterestRate);
  Edit(GadgetInterestRate)->setText(QString::fromStdString(bad));  // left there by a paste before
  Leave();
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, "Your entry contains an illegal character... please try again.");
  EXPECT_EQ(Focused(), Edit(GadgetInterestRate));
  EXPECT_EQ(Text(GadgetInterestRate), bad);
  Leave();
  EXPECT_EQ(boxes.Asked().size(), 2u);
  EXPECT_EQ(Text(GadgetInterestRate), bad);
}

// The name and the borrower's lines are saved as values of the loan file,
// which gives back 1,023 characters of a value: a field holds no more. A
// character typed into a full field is refused with the beep, and a text
// pasted that would pass the limit is refused whole.
TEST_P(PastedAsTypedTest, TextFieldsHoldWhatTheFileGivesBack) {
  for (GadgetId id : {GadgetLoanName, GadgetBorrowerName, GadgetBorrowerAddress1, GadgetBorrowerAddress2,
                      GadgetBorrowerCity, GadgetAccountNumber}) {
    SCOPED_TRACE(id);
    ShowTab(id == GadgetLoanName ? TabSchedule : TabBorrower);
    QLineEdit* field = Edit(id);
    field->setFocus(Qt::TabFocusReason);
    const auto fill = [&](const QString& t) { Fill(field, t); };
    const QString almost(1022, QChar('n'));
    fill(almost);
    field->end(false);
    ResetBeepCount();
    QTest::keyClicks(field, "ab");
    EXPECT_EQ(field->text(), almost + "a");
    EXPECT_EQ(BeepCount(), 1);

    const EntryOutcome tooLong =
        EntryOver(field, "", [&] { ShiftInsert(field, QString(1024, QChar('p'))); }, fill);
    EXPECT_EQ(tooLong.text, "");
    EXPECT_EQ(tooLong.beeps, 1);
    const EntryOutcome whole =
        EntryOver(field, "", [&] { ShiftInsert(field, QString(1023, QChar('p'))); }, fill);
    EXPECT_EQ(whole.text.size(), 1023);
    EXPECT_FALSE(whole.refused());
    fill("");
  }
}

INSTANTIATE_TEST_SUITE_P(BothLocales, PastedAsTypedTest, testing::Bool(), LocaleCaseName);

}  // namespace
