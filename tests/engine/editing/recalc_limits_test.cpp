// A recalculation that would pass what the program can hold, in amounts or in
// dates, stops with the calculation's own message and leaves the schedule as
// it was before the edit: rows, list, fields and marks.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "cell_editor_fixture.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"

namespace {

class RecalcLimits : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }

  // Types `text` into payment `row`'s payment cell and expects the stop.
  void ExpectStopLeavesTheSchedule(int row, const std::string& text, bool applyToAll,
                                   const std::string& title, const std::string& message) {
    const auto rows = RowsOf(b.Grid());
    const std::string firstPayment = b.form.Text(GadgetFirstPaymentDate);
    b.ui.Answer(mb::IdOk);
    EXPECT_EQ(b.Type(row, 3, text, applyToAll), 0);
    ASSERT_FALSE(b.ui.Asked().empty());
    EXPECT_EQ(b.ui.Asked().back().title, title);
    EXPECT_TRUE(b.ui.Asked().back().text.starts_with(message)) << b.ui.Asked().back().text;
    EXPECT_TRUE(RowsOf(b.Grid()) == rows);
    ExpectListMirrorsGrid(b);
    EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), firstPayment);
    EXPECT_EQ(b.form.Text(GadgetGridCaption), CaptionSchedule);
    EXPECT_FALSE(b.program.GridModified);
    EXPECT_FALSE(b.edit.Before.has_value());
  }

  CellEditorBench b;
};

// 20,000,000.00 at 15 %: paying nothing from payment 10 on, the balance
// would pass 999,999,999.99 at payment 325.
TEST_F(RecalcLimits, AmountsBeyondTheLargestStopTheRecalculation) {
  LoanTerms terms;
  terms.prin = 2000000000;
  terms.lnrt = 150000;
  b.CalculateLoan(terms);
  b.program.GridModified = false;
  ExpectStopLeavesTheSchedule(9, "0", true, "ERROR",
                              "The amounts of this schedule grow beyond 999,999,999.99, the largest "
                              "amount the program can hold, at payment 325.");
}

// Five payments, August to December 9999, of a loan whose term is a year: the
// recalculation would grow the schedule back to its term past 12/31/9999.
TEST_F(RecalcLimits, DueDatesAfterTheLastDateStopTheRecalculation) {
  LoanTerms terms;
  terms.term = 5;
  terms.lndt[0] = terms.pmt1[0] = 9999;
  terms.lndt[1] = 7;
  terms.pmt1[1] = 8;
  b.CalculateLoan(terms);
  ASSERT_EQ(b.Grid().RowCount(), 5);
  // As a loaded file leaves it: the term is taken from the form.
  b.form.SetText(GadgetTermMonths, "12");
  b.engine.state.OriginalTerm = 0;
  b.program.GridModified = false;
  ExpectStopLeavesTheSchedule(1, "100", false, "Check Dates Entered...",
                              "The due date of payment 6 falls after 12/31/9999, the last date the "
                              "program can hold.");
}

// A due date moved 500 years on: the interest across the gap is counted in
// one step, so an edit after it takes no longer than on any other loan.
TEST_F(RecalcLimits, AFarDueDateKeepsEditsQuick) {
  LoanTerms terms;
  terms.term = 24;
  b.CalculateLoan(terms);
  ASSERT_EQ(b.Type(23, 1, "1/1/2526"), 1);
  EXPECT_EQ(b.Grid()[23][ColDate], "1/1/2526");
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5; ++i) ASSERT_EQ(b.Type(0, 3, i % 2 ? "700" : "800", true), 1);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_LT(elapsed, std::chrono::milliseconds(250));
}

}  // namespace
