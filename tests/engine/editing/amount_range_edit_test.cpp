// Edits near the top of the money range: every edit and insert either stops
// with the calculation's message naming the first payment whose amounts would
// pass 999,999,999.99, the schedule left exactly as it was (the payments its
// rows record as received too), or gives rows that add up to the cent. No amount is ever held at the limit, and whatever the
// schedule holds afterwards is saved and opened again.
#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cell_editor_fixture.h"
#include "change_scheduled_payment.h"
#include "data_file_save.h"
#include "data_file_workbench.h"
#include "date64.h"
#include "date_text.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "insert_payment_rules.h"
#include "interest_only_received.h"
#include "interest_through.h"
#include "message_box_codes.h"
#include "open_loan.h"
#include "recorded_payment.h"
#include "loan_form_fixture.h"
#include "locale_settings.h"
#include "program_modes.h"
#include "schedule_grid.h"
#include "schedule_rows.h"

namespace {

// 990,000,000.00 at 15 %, monthly, 30 years, 360/360: a payment of 12,517,995.81.
constexpr LoanTerms kNearTheTop{.prin = 99000000000, .lnrt = 150000};
// The same with a fixed principal of 2,750,000.00.
constexpr LoanTerms kNearTheTopFixedPrincipal{.prin = 99000000000, .lnrt = 150000, .clcpmt = 0,
                                              .ppmt = 275000000, .fixd = 1};
// The same whose first two payments are interest only (12,375,000.00).
constexpr LoanTerms kNearTheTopInterestOnly{.prin = 99000000000, .lnrt = 150000, .intonly = 2};
// The same on 365/365.
constexpr LoanTerms kNearTheTopExactDays{.prin = 99000000000, .lnrt = 150000, .calc = 1};
// 100,000.00 at 6 %, monthly, 30 years: a payment of 599.55.
constexpr LoanTerms kSmall{};

enum class RangeAction { Edit, Insert, Delete, InterestOnlyReceived };

struct RangeStep {
  RangeAction action;
  int payment;  // the payment edited, deleted or received, from 1
  int column = 0;  // an edit's list column: 1 date, 2 rate, 3 payment, 5 principal, 6 insur/tax, 7 other
  const char* text = "";  // typed into the cell; an insert's date; the amount received
  bool applyToAll = false;  // an edit's box; an insert carries its rate to every later payment
  const char* amount = "";  // an insert's payment
  const char* rate = "";    // an insert's rate, typed over the one it proposes
};

RangeStep EditStep(int payment, int column, const char* text, bool applyToAll = false) {
  return {RangeAction::Edit, payment, column, text, applyToAll};
}
RangeStep InsertStep(const char* date, const char* amount, const char* rate = "") {
  return {RangeAction::Insert, 0, 0, date, *rate != 0, amount, rate};
}

struct RangeCase {
  const char* name;
  LoanTerms terms;
  std::vector<RangeStep> steps;   // the last is the one checked; those before it apply as usual
  std::vector<int> answers;  // to the questions the last step asks
  int stopsAt;               // the payment the message names; 0 when the step applies
};

// What each row keeps beside its texts: the date its interest runs to and
// what was recorded of its payment.
std::vector<std::pair<std::string, RecordedPayment>> KeptOf(const AmortizationGrid& grid) {
  std::vector<std::pair<std::string, RecordedPayment>> kept;
  for (int r = 0; r <= grid.HighestRow(); ++r) kept.emplace_back(InterestThroughText(grid[r]), RecordedOf(grid[r]));
  return kept;
}

std::string BeyondRangeText(int payment) {
  return "The amounts of this schedule grow beyond 999,999,999.99, the largest amount the program can hold, "
         "at payment " + std::to_string(payment) +
         ".\r\n\r\nPlease check the interest rate and the periodic payment.";
}

class AmountRangeEdits : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }

  // The insert window filled in as a user does and accepted.
  static bool InsertPayment(CellEditorBench& b, const RangeStep& step) {
    const AmortizationGrid& grid = b.Grid();
    const Date64 date = TextToDate(step.text, UserDateMask);
    int row = 0;
    while (row < grid.HighestRow() && TextToDate(grid[row][ColDate], UserDateMask) <= date) ++row;
    b.session.SelectedRow = row;
    b.form.SelectListRow(GadgetScheduleGrid, row);
    b.session.FormParam = FormParamValue::ModeActive;
    b.form.OpenWindow(WindowInsertPayment);
    InsertPaymentState state;
    FillInsertPayment(b.bench, state);
    b.form.SetState(GadgetInsLaterRate, step.applyToAll ? 1 : 0);
    std::vector<std::pair<GadgetId, std::string>> typed = {{GadgetInsDate, step.text}};
    if (*step.rate != 0) typed.emplace_back(GadgetInsRate, step.rate);
    typed.emplace_back(GadgetInsPayment, step.amount);
    for (const auto& [field, text] : typed) {
      b.form.SetFocus(field);
      InsPymtFieldFocus(b.bench, state, field);
      b.form.SetText(field, text);
      EXPECT_TRUE(LeaveInsPymtField(b.bench, b.edit, state, field)) << text;
    }
    const bool inserted = InsertAcceptedPayment(b.bench, b.edit);
    b.session.FormParam.clear();
    b.form.CloseWindow(WindowInsertPayment);
    return inserted;
  }

  // True when the step changed the schedule.
  static bool Run(CellEditorBench& b, const RangeStep& step) {
    const int row = step.payment - 1;
    switch (step.action) {
      case RangeAction::Edit: return b.Type(row, step.column, step.text, step.applyToAll) == 1;
      case RangeAction::Insert: return InsertPayment(b, step);
      case RangeAction::Delete:
        b.session.SelectedRow = row;
        b.form.SelectListRow(GadgetScheduleGrid, row);
        return DeleteSelectedPayment(b.bench, b.edit);
      case RangeAction::InterestOnlyReceived: {
        b.session.SelectedRow = row;
        const std::string scheduled = b.Grid()[row][ColPayment];
        const auto rows = RowsOf(b.Grid());
        const ReceivedAmount shown = InterestOnlyReceived(step.text, scheduled);
        const InterestOnlyPaymentAnswer received{shown.amount, true, false};
        ChangeScheduledPayment(b.bench, b.edit, [&] { return std::optional(received); });
        return RowsOf(b.Grid()) != rows;
      }
    }
    return false;
  }

  // Saved, with its modified rows when it has them, and opened on a new
  // workbench as the Open command does: the same schedule, and not a word.
  void ExpectSavedLoanOpensAgain(CellEditorBench& b) {
    b.program.ProgramFolder = folder.Path();
    if (b.program.SaveModifiedSchedule) b.ui.Answer(mb::IdYes);
    ASSERT_EQ(SaveDataFile(b.bench, folder.File("saved.vnx")), 1);
    EditBench reopened;
    reopened.program.ProgramFolder = folder.Path();
    ASSERT_EQ(OpenAsTheOpenCommand(reopened.bench, folder.File("saved.vnx")), OpenedLoan::Ready);
    EXPECT_TRUE(reopened.ui.Asked().empty()) << reopened.ui.Asked()[0].title;
    ExpectSameSchedule(b, reopened);
  }

  // The case's steps on a new calculation: the last stops as the case says,
  // or applies, and the loan then saves and opens again.
  void Check(const RangeCase& c) {
    CellEditorBench b;
    b.CalculateLoan(c.terms);
    for (size_t i = 0; i + 1 < c.steps.size(); ++i) ASSERT_TRUE(Run(b, c.steps[i]));
    const auto rows = RowsOf(b.Grid());
    const auto kept = KeptOf(b.Grid());
    const std::string firstPayment = b.form.Text(GadgetFirstPaymentDate);
    const std::string caption = b.form.Text(GadgetGridCaption);
    const bool modified = b.program.GridModified;
    const size_t asked = b.ui.Asked().size();
    for (int answer : c.answers) b.ui.Answer(answer);
    if (c.stopsAt > 0) b.ui.Answer(mb::IdOk);

    const bool changed = Run(b, c.steps.back());
    EXPECT_EQ(b.ui.AnswersLeft(), 0u);
    if (c.stopsAt > 0) {
      EXPECT_FALSE(changed);
      ASSERT_GT(b.ui.Asked().size(), asked);
      EXPECT_EQ(b.ui.Asked().back().title, "ERROR");
      EXPECT_EQ(b.ui.Asked().back().text, BeyondRangeText(c.stopsAt));
      EXPECT_TRUE(RowsOf(b.Grid()) == rows);
      EXPECT_TRUE(KeptOf(b.Grid()) == kept);
      EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), firstPayment);
      EXPECT_EQ(b.form.Text(GadgetGridCaption), caption);
      EXPECT_EQ(b.program.GridModified, modified);
      EXPECT_FALSE(b.edit.Before.has_value());
    } else {
      EXPECT_TRUE(changed);
      for (size_t i = asked; i < b.ui.Asked().size(); ++i) EXPECT_NE(b.ui.Asked()[i].title, "ERROR");
      ExpectRowsAddUp(b, c.terms.prin);
      for (int r = 0; r <= b.Grid().HighestRow(); ++r)
        for (int column = ColPayment; column <= ColNoIntPaid; ++column)
          EXPECT_LE(std::llabs(CellCents(b.Grid()[r][column])), 99999999999) << "row " << r + 1;
    }
    ExpectListMirrorsGrid(b);
    ExpectSavedLoanOpensAgain(b);
  }

  ScratchFolder folder;
};

TEST_F(AmountRangeEdits, StopAtTheFirstPaymentBeyondTheRangeOrAddUpToTheCent) {
  const RangeCase cases[] = {
      // Payment.
      {"payment of 0.01 on payment 1", kNearTheTop, {EditStep(1, 3, "0.01")}, {}, 1},
      {"payment of 0.01 on payment 1 and after", kNearTheTop, {EditStep(1, 3, "0.01", true)}, {}, 1},
      {"payment of -20,000,000.00 on payment 5", kNearTheTop, {EditStep(5, 3, "-20000000.00")}, {}, 5},
      {"payment of 20,000,000.00 from payment 3 on", kNearTheTop, {EditStep(3, 3, "20000000", true)}, {}, 0},
      {"payment of 999,999,999.99 pays off 100,000.00", kSmall, {EditStep(3, 3, "999999999.99")}, {}, 0},
      // Principal.
      {"principal of -20,000,000.00 on payment 5", kNearTheTop, {EditStep(5, 5, "-20000000.00")}, {}, 5},
      {"principal of 999,999,999.99 is the balance, the payment beyond", kNearTheTop,
       {EditStep(3, 5, "999999999.99")}, {}, 3},
      {"principal of 1,000,000.00", kNearTheTop, {EditStep(3, 5, "1000000")}, {}, 0},
      {"principal of -999,999,999.99 on 100,000.00", kSmall, {EditStep(3, 5, "-999999999.99")}, {}, 3},
      {"fixed principal of -30,000,000.00 on payment 5", kNearTheTopFixedPrincipal,
       {EditStep(5, 5, "-30000000")}, {}, 5},
      // 979,000,000.00 before payment 5: 999,000,000.00 after it, 1,019,000,000.00 after payment 6.
      {"fixed principal of -20,000,000.00 from payment 5 on", kNearTheTopFixedPrincipal,
       {EditStep(5, 5, "-20000000", true)}, {}, 6},
      // Rate.
      {"rate of 999 % on payment 3", kNearTheTop, {EditStep(3, 2, "999")}, {}, 3},
      {"rate of 999 % from payment 3 on", kNearTheTop, {EditStep(3, 2, "999", true)}, {}, 3},
      // Payment 1 is raised to its interest of 81,675,000.00; payment 2 then adds 69 million.
      {"rate of 99 % from payment 1 on", kNearTheTop, {EditStep(1, 2, "99", true)}, {mb::IdYes}, 2},
      {"rate of 99 % on payment 1", kNearTheTop, {EditStep(1, 2, "99")}, {mb::IdYes}, 0},
      // Date.
      {"last payment on 12/31/9999", kNearTheTop, {EditStep(360, 1, "12/31/9999")}, {}, 360},
      {"last payment on 12/31/2100", kNearTheTop, {EditStep(360, 1, "12/31/2100")}, {}, 0},
      {"first payment on 02/15/2024", kNearTheTop, {EditStep(1, 1, "02/15/2024")}, {}, 0},
      {"last payment of 100,000.00 on 12/31/9999", kSmall, {EditStep(360, 1, "12/31/9999")}, {}, 0},
      // Insurance/tax.
      {"insur/tax of 999,999,999.99 on payment 3", kNearTheTop, {EditStep(3, 6, "999999999.99")}, {}, 3},
      {"insur/tax of 999,999,999.99 from payment 3 on", kNearTheTop, {EditStep(3, 6, "999999999.99", true)}, {}, 3},
      {"insur/tax to a payment of 999,999,999.99", kNearTheTop, {EditStep(3, 6, "987482004.18", true)}, {}, 0},
      {"insur/tax to a payment of 1,000,000,000.00", kNearTheTop, {EditStep(3, 6, "987482004.19")}, {}, 3},
      {"insur/tax of 999,999,999.99 on 100,000.00", kSmall, {EditStep(3, 6, "999999999.99")}, {}, 3},
      {"insur/tax to a payment of 999,999,599.55", kSmall, {EditStep(3, 6, "999999000")}, {}, 0},
      {"insur/tax of 5,000,000,000.00", kSmall, {EditStep(3, 6, "5000000000")}, {}, 3},
      // Payment 10 pays 20,000,000.00: the insurance fits payment 3 but not payment 10.
      {"insur/tax from payment 3 on, beyond the range at payment 10", kNearTheTop,
       {EditStep(10, 3, "20000000"), EditStep(3, 6, "985000000", true)}, {}, 10},
      // Other.
      {"other of 999,999,999.99 on payment 3", kNearTheTop, {EditStep(3, 7, "999999999.99")}, {}, 3},
      {"other of 999,999,999.99 from payment 3 on", kNearTheTop, {EditStep(3, 7, "999999999.99", true)}, {}, 3},
      {"other of -999,999,999.99 from payment 3 on", kNearTheTop, {EditStep(3, 7, "-999999999.99", true)}, {}, 0},
      {"other of 999,999,999.99 from payment 3 on 100,000.00", kSmall, {EditStep(3, 7, "999999999.99", true)}, {}, 3},
      // Inserted payments.
      {"inserted payment 3 of -20,000,000.00", kNearTheTop, {InsertStep("03/15/2024", "-20000000.00")}, {}, 3},
      {"inserted payment 3 of 5,000,000.00", kNearTheTop, {InsertStep("03/15/2024", "5000000")}, {}, 0},
      {"inserted payment 3 of -999,999,999.99 on 100,000.00", kSmall,
       {InsertStep("03/15/2024", "-999999999.99")}, {}, 3},
      // 999,100,033.27 after the new payment: 16 days' interest of 2,664,266.76 on it passes the range.
      {"inserted payment 3 of -999,000,000.00 on 100,000.00", kSmall,
       {InsertStep("03/15/2024", "-999000000")}, {}, 4},
      // 384 million of interest for 14 days, paid; payment 4 adds 420 million to the balance.
      {"inserted payment 3 at 999 % for every later payment", kNearTheTop,
       {InsertStep("03/15/2024", "400000000", "999")}, {}, 4},
      // Deleted payments: the new first payment pays its 30 odd days' interest
      // on top of its payment; on exact days it is charged 60 days' interest
      // (24,410,958.90) and pays what it paid, 11.9 million short.
      {"first payment deleted, the next paying its odd days", kNearTheTop, {{RangeAction::Delete, 1}}, {mb::IdYes},
       0},
      {"first payment deleted on exact days, the next short of its interest", kNearTheTopExactDays,
       {{RangeAction::Delete, 1}}, {mb::IdYes}, 1},
      // An interest-only payment received differently, the difference to principal.
      {"interest-only payment 1 of 1.00 received", kNearTheTopInterestOnly,
       {{RangeAction::InterestOnlyReceived, 1, 0, "1.00"}}, {}, 1},
      {"interest-only payment 1 of 20,000,000.00 received", kNearTheTopInterestOnly,
       {{RangeAction::InterestOnlyReceived, 1, 0, "20000000.00"}}, {}, 0},
      {"interest-only payment 1 of 5,000,000,000.00 received", kNearTheTopInterestOnly,
       {{RangeAction::InterestOnlyReceived, 1, 0, "5000000000"}}, {}, 1},
      // The rows keep the day payment 1 was received on, due on 02/01, and
      // the amount received with payment 2.
      {"rate of 999 % from payment 3 on, after interest-only payments received", kNearTheTopInterestOnly,
       {EditStep(1, 1, "02/05/2024"), {RangeAction::InterestOnlyReceived, 2, 0, "20000000.00"},
        EditStep(3, 2, "999", true)},
       {}, 3},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      Check(c);
    } catch (const UnexpectedMessageBox& box) {
      ADD_FAILURE() << box.what();
    }
  }
}

}  // namespace
