// Every number field of the dialogs the schedule and the loan open, typed into
// on the real dialog: the widest value it takes is shown whole, and one digit
// more is refused with the message every number field gives and left whole
// for correction, with the focus back in the field; never taken, nor cut.
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ids.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "numeric_entry.h"
#include "qt_test_env.h"
#include "schedule_dialogs_env.h"
#include "shown_whole.h"

namespace {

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

using DialogFieldWidthsTest = ScheduleDialogsTest;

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
