// Every number field of the main window, typed into on the real window: the
// widest value it takes is shown whole, saved and shown whole again when the
// loan is opened again (the calculators' are not saved); one digit more is
// refused with its message and left whole for correction, never kept with its
// leading digits cut. The dialogs' fields are in dialog_field_widths_test.
#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data_file_load.h"
#include "data_file_save.h"
#include "form_fields_env.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "loan_terms.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "shown_whole.h"
#include "tab_options_env.h"

namespace {

class FieldWidthsTest : public TabOptionsTest {
 protected:
  // A new loan on the form and a cleared calculator, as start-up leaves them.
  void NewLoan() {
    Program.SuppressEvents = true;
    ResetLoanForm(shell_->bench);
    ResetLoanCalculator(shell_->bench);
    Program.SuppressEvents = false;
  }
  // As the frequency list leaves the form for weekly payments.
  void Weekly() {
    Program.SuppressEvents = true;
    shell_->form.SetState(GadgetFrequency, FreqWeekly);
    shell_->form.SetState(GadgetInterestBasis, Basis365x365);
    for (GadgetId field : {GadgetTermYears, GadgetTermMonths, GadgetTermMonthsLabel})
      shell_->form.SetVisible(field, false);
    shell_->form.SetVisible(GadgetTermWeeks, true);
    Program.SuppressEvents = false;
  }
  // Typed into the field over what it held, then the field left for `next`.
  static void TypeAndLeave(GadgetId field, const char* text, GadgetId next) {
    Focus(field);
    Edit(field)->selectAll();
    Type(text);
    Focus(next);
  }
};

// A number field and what it takes, in the "." locale's separators.
struct FieldWidth {
  GadgetId field;
  const char* widest;  // as typed
  const char* shown;   // once left
  const char* wider;   // one digit more than the field holds
};

const FieldWidth kFieldWidths[] = {
    {GadgetLoanAmount, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetInterestRate, "99.9999", "99.9999", "100"},
    {GadgetTermYears, "9999", "9999", "10000"},
    {GadgetTermMonths, "11", "11", "10000"},
    {GadgetTermWeeks, "9999", "9999", "10000"},
    {GadgetPeriodicPayment, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetInsuranceEscrow, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetTaxEscrow, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetOtherPayment, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetInterestFreeCount, "999999", "999,999", "1000000"},
    {GadgetInterestOnlyCount, "999999", "999,999", "1000000"},
    {GadgetOddDays, "999", "999", "1000"},
    {GadgetOddDays, "-999", "-999", "-1000"},
    {GadgetOddDays, "-999", "-999", "123456789012345"},
    {GadgetCalcAmount, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetCalcRate, "999.9999", "999.9999", "1000"},
    {GadgetCalcYears, "99999", "99999", "100000"},
    {GadgetCalcMonths, "99999", "99999", "100000"},
    {GadgetCalcPayment, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetBreakevenCost1, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetBreakevenCost5, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetBreakevenPaymentNow, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetBreakevenPaymentNew, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetLateFeeDays, "99999", "99999", "100000"},
    {GadgetLateFeeAmount, "999999999.99", "999,999,999.99", "1000000000"},
    {GadgetLateFeePercent, "999.9999", "999.9999", "1000"},
};

// A text of the cases in the separators of the locale in use.
std::string InLocale(const char* dotted) {
  std::string text = dotted;
  for (char& c : text) c = c == '.' ? DecimalSeparator[0] : c == ',' ? ThousandsSeparator[0] : c;
  return text;
}

TEST_F(FieldWidthsTest, EachFieldTakesItsWidestValueWholeAndRefusesADigitMore) {
  const std::string loan = Program.ProgramFolder + "/widest.vnx";
  for (const char* locale : {"en_US", "de_DE"}) {
    const ScopedUserLocale user{QLocale(locale)};
    for (const FieldWidth& c : kFieldWidths) {
      SCOPED_TRACE(testing::Message() << locale << " field " << c.field << ": " << c.wider);
      NewLoan();
      const bool borrower = c.field >= GadgetLateFeeDays && c.field <= GadgetLateFeePercent;
      // The calculators' fields are no part of the loan, and saved with none.
      const bool calculator = c.field >= GadgetCalcAmount && c.field <= GadgetBreakevenPaymentNew;
      ShowTab(borrower ? TabBorrower : calculator ? TabCalculators : TabSchedule);
      if (borrower && State(GadgetLateFee) != 1) Click(GadgetLateFee);
      if (c.field == GadgetTermWeeks) Weekly();
      const GadgetId next = borrower     ? GadgetBorrowerName
                            : calculator ? (c.field == GadgetCalcAmount ? GadgetCalcRate : GadgetCalcAmount)
                                         : GadgetLoanName;
      {
        Answers boxes({mb::IdOk});
        TypeAndLeave(c.field, InLocale(c.wider).c_str(), next);
        ASSERT_EQ(boxes.Asked().size(), 1u);
        EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
        EXPECT_EQ(boxes.Asked()[0].text, "Your entry has more digits than this field can hold... please try again.");
      }
      EXPECT_EQ(Text(c.field), InLocale(c.wider)) << "left whole for correction";
      EXPECT_EQ(Focused(), GadgetWidget(c.field));
      Key(Qt::Key_Escape);

      TypeAndLeave(c.field, InLocale(c.widest).c_str(), next);
      ASSERT_EQ(Text(c.field), InLocale(c.shown));
      EXPECT_FALSE(shown_whole::LineEditCut(*Edit(c.field))) << "shown whole on the screen too";
      const std::string picture = "field_widths_" + std::string(locale) + "_" + std::to_string(c.field);
      shown_whole::SavePicture(Window(), picture.c_str());
      if (calculator) continue;
      std::filesystem::remove(loan);
      ASSERT_EQ(SaveDataFile(shell_->bench, loan), 1);
      NewLoan();
      ASSERT_NE(StripThousands(Text(c.field)), StripThousands(InLocale(c.shown)));
      // Opened as the Open command opens it: no calculation while the file is read.
      Program.SuppressEvents = true;
      ASSERT_EQ(LoadDataFile(shell_->bench, loan), 1);
      Program.SuppressEvents = false;
      Session.FormParam.clear();
      EXPECT_EQ(StripThousands(Text(c.field)), StripThousands(InLocale(c.shown)));
    }
  }
}

// A calculator field refused as it is left gets the focus back, and the field
// the user was going to, which holds a number too wide as well, is not checked
// on the way: the two refused fields handed the focus to each other without end.
TEST_F(FieldWidthsTest, TwoRefusedCalculatorFieldsDoNotHandTheFocusToEachOther) {
  NewLoan();
  ShowTab(TabCalculators);
  Fill(GadgetCalcRate, "1000");  // as a paste left it
  int boxes = 0;
  {
    ScriptedMessageBoxes refusals({mb::IdOk}, [&boxes](const AskedMessageBox&, const std::string&) {
      // A second box: end the exchange so that the test ends.
      if (++boxes == 1) ADD_FAILURE() << "a refusal of the other field too";
      Fill(GadgetCalcAmount, "0");
      Fill(GadgetCalcRate, "0");
    });
    TypeAndLeave(GadgetCalcAmount, "1000000000", GadgetCalcRate);
    EXPECT_EQ(refusals.Asked().size(), 1u);
  }
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCalcAmount));
  EXPECT_EQ(Text(GadgetCalcAmount), "1000000000");
}

}  // namespace
