// Every control a loan's data file keeps counts as a change of the loan: one
// changed as the user changes it offers Save, and New right after it (the
// focus still where the change was made) asks "You have not saved ...".
#include <QComboBox>
#include <QPoint>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "command_steps.h"
#include "comment_lines.h"
#include "field_protocol.h"
#include "form.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "loan_window_env.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "program_state.h"
#include "window_wait.h"

namespace {

class UnsavedControlsTest : public LoanWindowTest {
 protected:
  static void Retype(GadgetId field, const char* text) {
    Focus(field);
    Edit(field)->selectAll();
    Type(text);
  }
  static void ClickOn(GadgetId id) {
    QWidget* w = GadgetWidget(id);
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(6, w->height() / 2));
  }
  static void ChooseOther(GadgetId list) {
    auto* combo = qobject_cast<QComboBox*>(GadgetWidget(list));
    Focus(list);
    const int item = (combo->currentIndex() + 1) % combo->count();
    combo->setCurrentIndex(item);
    emit combo->activated(item);
  }
  // The programmatic filling of a case's starting point, as a loan opened from
  // a file has it: no change of the user's.
  void Prepared(const std::function<void(Form&)>& fill) {
    Program.SuppressEvents = true;
    fill(shell_->form);
    Program.SuppressEvents = false;
    RetakeLoanFormSnapshots();
  }
};

TEST_F(UnsavedControlsTest, EveryControlSavedWithTheLoanAsksBeforeNew) {
  const auto rateAndCounts = [](Form& form) {
    form.SetText(GadgetInterestRate, "5.0000");
    form.SetEnabled(GadgetInterestFreeCount, true);
    form.SetEnabled(GadgetInterestOnlyCount, true);
  };
  const auto regularDates = [](Form& form) {
    form.SetState(GadgetFrequency, FreqMonthly);
    form.SetText(GadgetContractDate, "12/1/2019");
    form.SetText(GadgetFirstPaymentDate, "2/1/2020");
  };
  const auto commentLine = [](int line) {
    return [line](Form&) { ShowCommentLine(line, "A comment.", false); };
  };
  struct Case {
    const char* control;
    int tab;
    std::function<void(Form&)> prepare;  // may be empty
    std::function<void()> change;
    // Check boxes and options count their change as they are left; fields,
    // lists and Bold toggles offer Save at once.
    bool countedOnLeaving = false;
  };
  const Case cases[] = {
      {"name", TabSchedule, {}, [] { Retype(GadgetLoanName, "Changed"); }},
      {"loan amount", TabSchedule, {}, [] { Retype(GadgetLoanAmount, "1234"); }},
      {"interest rate", TabSchedule, {}, [] { Retype(GadgetInterestRate, "5.5"); }},
      {"contract date", TabSchedule, regularDates, [] { Retype(GadgetContractDate, "1/1/2020"); }},
      {"term years", TabSchedule, {}, [] { Retype(GadgetTermYears, "7"); }},
      {"term months", TabSchedule, {}, [] { Retype(GadgetTermMonths, "5"); }},
      {"periodic payment", TabSchedule, {}, [] { Retype(GadgetPeriodicPayment, "100"); }},
      {"first payment date", TabSchedule, regularDates, [] { Retype(GadgetFirstPaymentDate, "3/1/2020"); }},
      {"odd days", TabSchedule, [](Form& form) { form.SetState(GadgetInterestBasis, 0); },
       [] { Retype(GadgetOddDays, "3"); }},
      {"insurance escrow", TabSchedule, {}, [] { Retype(GadgetInsuranceEscrow, "10"); }},
      {"tax escrow", TabSchedule, {}, [] { Retype(GadgetTaxEscrow, "10"); }},
      {"other payment", TabSchedule, {}, [] { Retype(GadgetOtherPayment, "10"); }},
      {"interest-free count", TabSchedule, rateAndCounts, [] { Retype(GadgetInterestFreeCount, "2"); }},
      {"interest-only count", TabSchedule, rateAndCounts, [] { Retype(GadgetInterestOnlyCount, "2"); }},
      {"interest basis", TabSchedule, {}, [] { ChooseOther(GadgetInterestBasis); }},
      {"frequency", TabSchedule, {}, [] { ChooseOther(GadgetFrequency); }},
      {"calc pymt if zero", TabSchedule, {}, [] { ChooseOther(GadgetCalcIfZero); }},
      {"fixed principal", TabSchedule, {}, [] { ChooseOther(GadgetFixedPrincipal); }},
      {"full pay last", TabSchedule, {}, [] { ChooseOther(GadgetFullPayLast); }},
      {"equalize", TabSchedule,
       [](Form& form) {
         form.SetText(GadgetInterestRate, "5.0000");
         form.SetText(GadgetInterestFreeCount, "3");
         form.SetText(GadgetPeriodicPayment, "0.00");
         form.SetState(GadgetCalcIfZero, 1);
         form.SetState(GadgetRateType, RateFixed);
         form.SetEnabled(GadgetEqualize, true);
       },
       [] { ChooseOther(GadgetEqualize); }},
      {"extend", TabSchedule,
       [](Form& form) {
         form.SetText(GadgetInterestRate, "5.0000");
         form.SetText(GadgetInterestOnlyCount, "2");
         form.SetEnabled(GadgetExtend, true);
       },
       [] { ChooseOther(GadgetExtend); }},
      {"rate type", TabSchedule, {},
       [] {
         WhenActive(WindowVarRateOptions, [](QWidget&) {
           FillVarRateOptions({{GadgetVarFirstYears, "5"}, {GadgetVarEveryYears, "1"}}, GadgetVarAccept);
         });
         ChooseOther(GadgetRateType);
       }},
      {"variable-rate options", TabSchedule,
       [this](Form& form) {
         form.SetState(GadgetRateType, RateVariable);
         shell_->engine.state.VarRateOpts = {"5", "0", "1", "0", "0.0000", "0.0000", "0"};
       },
       [] {
         WhenActive(WindowVarRateOptions,
                    [](QWidget&) { FillVarRateOptions({{GadgetVarEveryYears, "2"}}, GadgetVarAccept); });
         RightClickRateType();
       }},
      {"report style", TabReport, {}, [] { ClickOn(GadgetStyleSummary); }, true},
      {"payment numbers", TabReport, [](Form& form) { form.SetEnabled(GadgetPrintNumbers, true); },
       [] { ClickOn(GadgetPrintNumbers); }, true},
      {"annual totals", TabReport, [](Form& form) { form.SetEnabled(GadgetAnnualTotals, true); },
       [] { ClickOn(GadgetAnnualTotals); }, true},
      {"fiscal year", TabReport,
       [](Form& form) {
         form.SetState(GadgetCalendarYear, 1);
         form.SetState(GadgetFiscalYear, 0);
         for (GadgetId option : {GadgetCalendarYear, GadgetFiscalYear}) form.SetEnabled(option, true);
       },
       [] { ClickOn(GadgetFiscalYear); }, true},
      {"fiscal month", TabReport, [](Form& form) { form.SetEnabled(GadgetFiscalMonth, true); },
       [] { ChooseOther(GadgetFiscalMonth); }},
      {"fiscal day", TabReport, [](Form& form) { form.SetEnabled(GadgetFiscalDay, true); },
       [] { ChooseOther(GadgetFiscalDay); }},
      {"comments on schedules", TabReport, [](Form& form) { form.SetEnabled(GadgetCommentsOnSchedule, true); },
       [] { ClickOn(GadgetCommentsOnSchedule); }, true},
      {"comments on summaries", TabReport, [](Form& form) { form.SetEnabled(GadgetCommentsOnSummary, true); },
       [] { ClickOn(GadgetCommentsOnSummary); }, true},
      {"default header", TabReport,
       [](Form& form) {
         HeaderTextPresent = 1;
         form.SetState(GadgetDefaultHeader, 0);
         form.SetEnabled(GadgetDefaultHeader, true);
       },
       [] { ClickOn(GadgetDefaultHeader); }, true},
      {"custom header", TabReport,
       [this](Form& form) {
         std::ofstream(Folder() + "/Data/~tmpHdr.hdr") << "h1=Lender~Arial~12~1~0~0~1\r\nh2=\r\nh3=\r\nh4=\r\n";
         form.SetState(GadgetCustomHeader, 0);
         form.SetEnabled(GadgetCustomHeader, true);
       },
       [] { ClickOn(GadgetCustomHeader); }, true},
      {"comment line", TabReport, {}, [] {
         Focus(CommentEditorOf(1));
         Type("More.");
       }},
      {"bold of comment 1", TabReport, commentLine(0), [] { ClickOn(BoldToggleOf(0)); }},
      {"bold of comment 2", TabReport, commentLine(1), [] { ClickOn(BoldToggleOf(1)); }},
      {"borrower name", TabBorrower, {}, [] { Retype(GadgetBorrowerName, "A. Borrower"); }},
      {"address 1", TabBorrower, {}, [] { Retype(GadgetBorrowerAddress1, "1 Main St"); }},
      {"address 2", TabBorrower, {}, [] { Retype(GadgetBorrowerAddress2, "Suite 2"); }},
      {"city", TabBorrower, {}, [] { Retype(GadgetBorrowerCity, "Springfield"); }},
      {"account number", TabBorrower, {}, [] { Retype(GadgetAccountNumber, "A-7"); }},
      {"late fee", TabBorrower, {}, [] { ClickOn(GadgetLateFee); }, true},
      {"late fee days", TabBorrower, [](Form& form) { form.SetEnabled(GadgetLateFeeDays, true); },
       [] { Retype(GadgetLateFeeDays, "7"); }},
      {"late fee amount", TabBorrower, [](Form& form) { form.SetEnabled(GadgetLateFeeAmount, true); },
       [] { Retype(GadgetLateFeeAmount, "12.50"); }},
      {"late fee percent", TabBorrower, [](Form& form) { form.SetEnabled(GadgetLateFeePercent, true); },
       [] { Retype(GadgetLateFeePercent, "5"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    {
      // A new loan to start from; the case before was answered No.
      Answers none;
      Keys(Qt::Key_N);
    }
    ASSERT_FALSE(Session.DataModified);
    SelectTab(c.tab);
    Activate();
    if (c.prepare) Prepared(c.prepare);
    Answers boxes({mb::IdNo});
    c.change();
    if (!c.countedOnLeaving) {
      EXPECT_TRUE(Window().ToolButton(MenuFileSave)->isEnabled()) << "Save offered at once";
    }
    // A dialog of the change may leave the window to be activated again, as a user's click does.
    if (!Window().isActiveWindow()) Activate();
    QTest::keyClick(Focused() ? Focused() : &Window(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_FALSE(boxes.Asked().empty());
    EXPECT_EQ(boxes.Asked().back().title, "CAUTION");
    EXPECT_EQ(boxes.Asked().back().text, "You have not saved your current input/changes.\r\n\r\nDo you want to do so now?");
  }
}

}  // namespace
