// Alt and a letter, digit or sign is a menu key: where no menu or button of the
// window takes it, a field that filters what is typed refuses it with the
// warning sound, as it refuses any other character it does not take, and its
// text stays as it was. On the real windows with real key events, in a ","
// locale.
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "beep.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_bindings.h"
#include "main_window.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "shown_whole.h"

namespace {

class MenuKeysTest : public FormFieldsTest {
 protected:
  void SetUp() override {
    FormFieldsTest::SetUp();
    UseLocale(",", ".");
    Build();  // the fields made in the locale
    BindMainHandlers();
  }
  // The keys of the report: Alt+Q and Alt+K, and Alt with a digit and with the
  // decimal separator, which the field would take typed plainly.
  static void PressMenuKeys() {
    for (char key : {'q', 'k', '5', ','}) QTest::keyClick(Focused(), key, Qt::AltModifier);
  }
};

TEST_F(MenuKeysTest, FieldsOfTheMainWindowTypeNothingFromAMenuKey) {
  struct Case {
    GadgetId field;
    int tab;
    const char* text;
  };
  const Case cases[] = {
      {GadgetInterestRate, TabSchedule, "3,8750"},   {GadgetLoanAmount, TabSchedule, "1000,00"},
      {GadgetTermYears, TabSchedule, "30"},          {GadgetOddDays, TabSchedule, "-3"},
      {GadgetContractDate, TabSchedule, "1/2/2024"}, {GadgetOtherPayment, TabSchedule, "12,50"},
      {GadgetInterestFreeCount, TabSchedule, "2"},   {GadgetLoanName, TabSchedule, "Smith"},
      {GadgetCalcAmount, TabCalculators, "5000,00"}, {GadgetCalcRate, TabCalculators, "4,2500"},
      {GadgetCalcYears, TabCalculators, "15"},       {GadgetBreakevenCost1, TabCalculators, "250,00"},
      {GadgetBreakevenPaymentNow, TabCalculators, "812,40"}, {GadgetLateFeeAmount, TabBorrower, "25,00"},
      {GadgetLateFeeDays, TabBorrower, "10"},        {GadgetBorrowerCity, TabBorrower, "Bonn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Window().TabPanel()->setCurrentIndex(c.tab);
    shell_->form.SetEnabled(c.field, true);
    Fill(c.field, c.text);
    Focus(c.field);
    ASSERT_EQ(Focused(), GadgetWidget(c.field));
    Key(Qt::Key_End);
    const int64_t beeps = BeepCount();
    PressMenuKeys();
    EXPECT_EQ(Text(c.field), c.text);
    EXPECT_EQ(BeepCount() - beeps, 4);
    if (c.field == GadgetInterestRate) shown_whole::SavePicture(Window(), "menu_keys_rate");
    Type("1");
    EXPECT_EQ(Text(c.field), std::string(c.text) + "1") << "a plain key still types";
    Key(Qt::Key_Escape);  // the field as it got the focus, which leaves it without a check's box
  }
}

TEST_F(MenuKeysTest, ACommentLineTypesNothingFromAMenuKey) {
  Window().TabPanel()->setCurrentIndex(TabReport);
  auto* line = qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(2)));
  Focus(CommentEditorOf(2));
  Type("Late fees apply");
  const int64_t beeps = BeepCount();
  PressMenuKeys();
  EXPECT_EQ(line->toPlainText(), "Late fees apply");
  EXPECT_EQ(BeepCount() - beeps, 4);
}

}  // namespace
