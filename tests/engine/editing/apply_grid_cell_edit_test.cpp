// Applying a value typed into the schedule's cell editor: amounts and rates,
// their checks and questions, the status and colour of the edited cell, and
// how much of the schedule is recomputed.
#include <gtest/gtest.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "cell_edit_texts.h"
#include "cell_editor_fixture.h"
#include "colours.h"
#include "command_states.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"
#include "schedule_edit.h"
#include "schedule_grid.h"
#include "text_scan.h"

namespace {

class CellEdit : public testing::Test {
 protected:
  void SetUp() override {
    UseLocale(TestLocale::Dot);
    b.CalculateLoan(LoanTerms{});  // 100,000.00 at 6 % for 360 months from 2024-02-01
  }
  CellEditorBench b;
};

TEST_F(CellEdit, NotANumberIsRefusedAndChangesNothing) {
  const auto before = RowsOf(b.Grid());
  for (const char* typed : {"12a", "1.2.3", "1,23", " x "}) {
    b.ui.Answer(mb::IdOk);
    EXPECT_EQ(b.Type(4, 3, typed), 0) << typed;
    const auto& box = b.ui.Asked().back();
    EXPECT_EQ(box.text, NotANumberText(std::string(textkit::Trim(typed))));
    EXPECT_EQ(box.title, "Illegal entry!");
    EXPECT_EQ(box.flags, mb::Ok | mb::IconInformation);
    EXPECT_EQ(b.form.Text(GadgetCellEditValue), typed);
  }
  EXPECT_EQ(RowsOf(b.Grid()), before);
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_FALSE(b.session.DataModified);
}

// A rate wider than the rate column holds is refused as the loan form refuses
// it, with or without "Apply to all", and whatever its sign: written with its
// leading digits cut, 1000 % was 0.0000 %. The widest rate the column holds goes in.
TEST_F(CellEdit, ARateWiderThanItsColumnIsRefused) {
  const auto before = RowsOf(b.Grid());
  const struct {
    const char* typed;
    bool applyToAll;
  } cases[] = {{"1000", false}, {"1005", false}, {"1234.5", false}, {"99999", false},
               {"1000", true},  {"-1000", false}, {"-1000", true},  {"999.99995", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.applyToAll ? "+" : ""));
    b.ui.Answer(mb::IdOk);
    EXPECT_EQ(b.Type(3, 2, c.typed, c.applyToAll), 0);
    ASSERT_EQ(b.ui.AnswersLeft(), 0u);
    const auto& box = b.ui.Asked().back();
    EXPECT_EQ(box.title, "Illegal entry...");
    EXPECT_EQ(box.text, "Your entry has more digits than this field can hold... please try again.");
    EXPECT_EQ(box.flags, mb::Ok | mb::IconStop);
    EXPECT_EQ(b.form.Text(GadgetCellEditValue), c.typed);
    EXPECT_EQ(RowsOf(b.Grid()), before);
  }
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_FALSE(b.session.DataModified);

  // On the last payment, whose interest the payment still covers at that rate.
  const size_t asked = b.ui.Asked().size();
  EXPECT_EQ(b.Type(359, 2, "999.9999"), 1);
  EXPECT_EQ(b.ui.Asked().size(), asked);
  EXPECT_EQ(b.Grid()[359][ColRate], "999.9999");
}

// An entry that reads as the cell's own number closes the editor untouched;
// so does the last payment's own value with "Apply to all subsequent
// payments" ticked, as no payment follows it to take the value.
TEST_F(CellEdit, EqualValueChangesNothingAndSetsNoFlag) {
  const auto before = RowsOf(b.Grid());
  const int last = b.Grid().HighestRow();
  const struct {
    int row;
    int column;
    std::string typed;
    bool applyToAll;
  } cases[] = {{3, 2, "6", false},
               {3, 2, "6.0000", false},
               {3, 3, "599.55", false},
               {3, 3, "599.550", false},
               {3, 5, " 101.05 ", false},
               {3, 6, "", false},
               {3, 7, "0", false},
               {last, 2, "6", true},
               {last, 3, before[last][ColPayment], true},
               {last, 5, before[last][ColPrincipal], true},
               {last, 6, "0.00", true},
               {last, 7, "0", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("payment " + std::to_string(c.row + 1) + ", column " + std::to_string(c.column) + ": " +
                 c.typed + (c.applyToAll ? "+" : ""));
    // The editor shows the typed text in the cell, black on yellow, while it applies it.
    b.form.SetListCell(GadgetScheduleGrid, c.row, c.column, c.typed);
    b.form.SetListCellColour(GadgetScheduleGrid, c.row, c.column, palette::Black, 0x00FFFF);
    EXPECT_EQ(b.Type(c.row, c.column, c.typed, c.applyToAll), 1);
    EXPECT_EQ(b.form.Text(GadgetCellEditValue), "");
    EXPECT_EQ(b.form.ListCell(GadgetScheduleGrid, c.row, c.column), before[c.row][c.column - 1]);
    EXPECT_FALSE(b.form.ListCellColour(GadgetScheduleGrid, c.row, c.column).has_value());
  }
  EXPECT_TRUE(b.ui.Asked().empty());
  EXPECT_EQ(RowsOf(b.Grid()), before);
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_FALSE(b.program.SaveModifiedSchedule);
  EXPECT_FALSE(b.session.DataModified);
  EXPECT_EQ(b.session.FormParam, "");
}

TEST_F(CellEdit, EmptyEntryCountsAsZero) {
  EXPECT_EQ(b.Type(3, 3, "  "), 1);
  ExpectRow(b, 4, "2024-05-01", "0.00", "498.50", "-498.50", "100,198.35");
  EXPECT_EQ(b.Grid()[3][ColStatus], "3,16711680");
  ExpectListMirrorsGrid(b);
}

// A currency sign is part of a well-formed number: $650 is 650.00, not 0.
TEST_F(CellEdit, AmountWithCurrencySignKeepsItsValue) {
  EXPECT_EQ(b.Type(3, 3, "$650", true), 1);
  EXPECT_EQ(b.Grid()[3][ColPayment], "650.00");
  EXPECT_EQ(b.Grid()[4][ColPayment], "650.00");
  EXPECT_EQ(b.Grid()[100][ColPayment], "650.00");
}

TEST_F(CellEdit, EditedCellTurnsBlueAndTheRowsAfterItFollow) {
  EXPECT_EQ(b.Type(3, 3, "700"), 1);
  EXPECT_EQ(b.Grid()[3][ColStatus], "3,16711680");
  EXPECT_EQ(b.ShownColour(3, 3), ColourEdited);
  EXPECT_EQ(b.ShownColour(3, 2), palette::Black);
  ExpectRow(b, 4, "2024-05-01", "700.00", "498.50", "201.50", "99,498.35");
  // The next row keeps its own payment and starts from the new balance.
  ExpectRow(b, 5, "2024-06-01", "599.55", "497.49", "102.06", "99,396.29");
  EXPECT_TRUE(b.program.GridModified);
  EXPECT_TRUE(b.program.SaveModifiedSchedule);
  EXPECT_TRUE(b.session.DataModified);
  EXPECT_EQ(b.session.FormParam, "");
  EXPECT_EQ(b.form.Text(GadgetCellEditValue), "");
  EXPECT_EQ(b.form.FocusedGadget(), GadgetScheduleGrid);
  EXPECT_EQ(b.form.Text(GadgetGridCaption), CaptionScheduleModified);
  ExpectListMirrorsGrid(b);
}

TEST_F(CellEdit, ApplyToAllCarriesTheValueIntoEveryLaterRow) {
  EXPECT_EQ(b.Type(3, 2, "7.5", true), 1);
  for (int r = 3; r <= b.Grid().HighestRow(); ++r) ASSERT_EQ(b.Grid()[r][ColRate], "7.5000") << r;
  EXPECT_EQ(b.Grid()[2][ColRate], "6.0000");
  EXPECT_EQ(b.edit.ApplyToLater, (std::array<uint8_t, 5>{1, 0, 0, 0, 0}));
  ExpectListMirrorsGrid(b);
}

TEST_F(CellEdit, NegativeRateWithoutTheBoxIsStoredAsItsSizeForThisRowOnly) {
  EXPECT_EQ(b.Type(3, 2, "-7"), 1);
  EXPECT_TRUE(b.ui.Asked().empty());
  EXPECT_EQ(b.Grid()[3][ColRate], "7.0000");
  EXPECT_EQ(b.Grid()[4][ColRate], "6.0000");
  ExpectRow(b, 4, "", "599.55", "581.58", "17.97", "99,681.88");
}

TEST_F(CellEdit, ZeroRateForTheRestAsksFirst) {
  const auto before = RowsOf(b.Grid());
  b.ui.Answer(mb::IdNo);
  EXPECT_EQ(b.Type(3, 2, "-2", true), 0);
  EXPECT_EQ(b.ui.Asked().back().text, ZeroRateForRestText());
  EXPECT_EQ(b.ui.Asked().back().title, "Please confirm entry...");
  EXPECT_EQ(b.ui.Asked().back().flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
  EXPECT_EQ(b.form.Text(GadgetCellEditValue), "");
  EXPECT_EQ(b.form.State(GadgetCellEditApplyAll), 0);
  EXPECT_EQ(RowsOf(b.Grid()), before);

  // Yes: 0 % from here on, never the negative rate typed.
  b.ui.Answer(mb::IdYes);
  EXPECT_EQ(b.Type(3, 2, "-2", true), 1);
  for (int r = 3; r <= b.Grid().HighestRow(); ++r) ASSERT_EQ(b.Grid()[r][ColRate], "0.0000") << r;
  ExpectRow(b, 4, "", "599.55", "0.00", "599.55", "99,100.30");
  ExpectRow(b, 5, "", "599.55", "0.00", "599.55", "98,500.75");
}

TEST_F(CellEdit, ZeroRateWithoutTheBoxAsksNothing) {
  EXPECT_EQ(b.Type(3, 2, "0"), 1);
  EXPECT_TRUE(b.ui.Asked().empty());
  EXPECT_EQ(b.Grid()[3][ColRate], "0.0000");
  EXPECT_EQ(b.Grid()[4][ColRate], "6.0000");
}

TEST_F(CellEdit, NegativeAmountIsStoredAsTyped) {
  EXPECT_EQ(b.Type(3, 6, "-12.5"), 1);
  EXPECT_EQ(b.Grid()[3][ColEscrow], "-12.50");
  EXPECT_EQ(b.Grid()[3][ColPayment], "587.05");
  EXPECT_EQ(b.Grid()[4][ColEscrow], "0.00");
  EXPECT_EQ(b.Grid()[3][ColStatus], "6,16711680");
  ExpectListMirrorsGrid(b);
}

TEST_F(CellEdit, EscrowForEveryLaterPaymentMovesEachPayment) {
  const auto before = RowsOf(b.Grid());
  EXPECT_EQ(b.Type(10, 7, "25", true), 1);
  for (int r = 10; r <= b.Grid().HighestRow(); ++r) {
    ASSERT_EQ(b.Grid()[r][ColOther], "25.00") << r;
    ASSERT_EQ(b.Grid()[r][ColPrincipal], before[r][ColPrincipal]) << r;
    ASSERT_EQ(b.Cell(r, ColPayment), CellNumber(before[r][ColPayment]) + 25) << r;
  }
  EXPECT_EQ(b.Grid()[9][ColOther], "0.00");
  ExpectListMirrorsGrid(b);
}

TEST_F(CellEdit, LastRowEditRecomputesThatRowOnly) {
  const auto before = RowsOf(b.Grid());
  const int last = b.Grid().HighestRow();
  EXPECT_EQ(b.Type(last, 2, "9"), 1);
  const auto after = RowsOf(b.Grid());
  ASSERT_EQ(after.size(), before.size());
  for (int r = 0; r < last; ++r) ASSERT_EQ(after[r], before[r]) << r;
  EXPECT_EQ(after[last][ColRate], "9.0000");
  EXPECT_NE(after[last][ColInterest], before[last][ColInterest]);
  ExpectListMirrorsGrid(b);
}

TEST_F(CellEdit, BalanceOfExactlyZeroEndsTheSchedule) {
  EXPECT_EQ(b.Type(5, 5, "250000"), 1);
  ASSERT_EQ(b.Grid().RowCount(), 6);
  EXPECT_EQ(b.Grid()[5][ColPrincipal], b.Grid()[4][ColBalance]);
  EXPECT_EQ(b.Grid()[5][ColBalance], "0.00");
  EXPECT_EQ(b.session.SelectedRow, 5);
  ExpectListMirrorsGrid(b);
}

// A schedule loaded from a file may go on after the payment that ended it.
TEST_F(CellEdit, RowThatPaysNothingOnAZeroBalanceGoesToo) {
  b.Grid()[4][ColBalance] = "0.00";
  b.form.SetListCell(GadgetScheduleGrid, 4, 8, "0.00");
  EXPECT_EQ(b.Type(5, 3, "0"), 1);
  ASSERT_EQ(b.Grid().RowCount(), 5);
  EXPECT_EQ(b.session.SelectedRow, 4);
  ExpectListMirrorsGrid(b);
}

// A worst-case projection of a variable rate is overridden only on request.
TEST(CellEditOnVariableRate, OverridingTheProjectionAsksFirst) {
  UseLocale(TestLocale::Dot);
  const struct {
    int column;
    const char* typed;
    std::string question;
  } cases[] = {{2, "7.5", TextOverrideVariableRates}, {3, "800", TextOverrideVariablePayments}};
  for (const auto& c : cases) {
    for (const int answer : {mb::IdNo, mb::IdYes}) {
      SCOPED_TRACE(c.question + (answer == mb::IdYes ? " yes" : " no"));
      CellEditorBench b;
      LoanTerms t;
      t.fixvar = RateVariable;
      b.Fill(t);
      b.engine.state.VarRateOpts = {"5", "0", "1", "0", "8.0000", "1.0000", "1"};
      ASSERT_EQ(b.engine.AcceptLoanInput(), 1);
      // Without the box nothing is overridden and nothing asked.
      EXPECT_EQ(b.Type(3, c.column, c.typed), 1);
      EXPECT_TRUE(b.ui.Asked().empty());
      const auto before = RowsOf(b.Grid());

      b.ui.Answer(answer);
      EXPECT_EQ(b.Type(4, c.column, c.typed, true), answer == mb::IdYes ? 1 : 0);
      ASSERT_EQ(b.ui.Asked().size(), 1u);
      EXPECT_EQ(b.ui.Asked()[0].text, c.question);
      EXPECT_EQ(b.ui.Asked()[0].title, "Please confirm action...");
      EXPECT_EQ(b.ui.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
      EXPECT_EQ(b.engine.state.VarRateOpts[6], answer == mb::IdYes ? "0" : "1");
      if (answer == mb::IdNo) {
        EXPECT_EQ(b.form.Text(GadgetCellEditValue), "");
        EXPECT_EQ(b.form.State(GadgetCellEditApplyAll), 0);
        EXPECT_EQ(b.Grid()[4], before[4]);
      } else {
        EXPECT_EQ(Amount(b.Grid()[100][c.column - 1]), c.column == 2 ? "7.5000" : "800.00");
      }
    }
  }
}

TEST_F(CellEdit, InsertedRowKeepsItsRed) {
  InsertedPayment p{DateText(2024, 6, 16), "6.0000", "300.00", "0.00", "0.00", "0.00", "0.00", "99,497.24"};
  b.Insert(5, p);
  b.form.SetListCellColour(GadgetScheduleGrid, 5, 3, palette::Black, 0x00FFFF);  // as the editor shows it
  EXPECT_EQ(b.Type(5, 3, "350"), 1);
  EXPECT_FALSE(b.form.ListCellColour(GadgetScheduleGrid, 5, 3).has_value());
  EXPECT_EQ(b.Grid()[5][ColStatus], "8,255");
  for (int column = 1; column <= 8; ++column) EXPECT_EQ(b.ShownColour(5, column), ColourInserted) << column;
  EXPECT_EQ(b.Grid()[5][ColPayment], "350.00");
  ExpectListMirrorsGrid(b);
}

// An inserted payment keeps a rate and escrows of its own, which the regular
// payments do not take from it: one that paid the loan off, its payment then
// lowered, is followed by the payments it would have had inserted so, at the
// loan's rate and collecting the loan's escrows.
TEST(CellEditAfterAnInsertedPayoff, ThePaymentsAppendedFollowTheRegularOnes) {
  UseLocale(TestLocale::Dot);
  LoanTerms t;
  t.insesc = 10000;
  CellEditorBench changed, inserted;
  changed.CalculateLoan(t);
  inserted.CalculateLoan(t);
  ASSERT_EQ(changed.Grid()[4][ColEscrow], "100.00");
  const double owed = CellNumber(changed.Grid()[4][ColBalance]);
  changed.Insert(5, {DateText(2024, 6, 16), "9.0000", StandardText(owed + 373.11), "373.11", StandardText(owed),
                     "0.00", "0.00", "0.00"});
  ASSERT_EQ(changed.Grid().RowCount(), 6);
  EXPECT_EQ(changed.Type(5, 3, "800"), 1);
  const AmortizationGrid::Row lowered = changed.Grid()[5];
  ASSERT_EQ(lowered[ColInterest], "373.11");
  inserted.Insert(5, {lowered[ColDate], lowered[ColRate], lowered[ColPayment], lowered[ColInterest],
                      lowered[ColPrincipal], lowered[ColEscrow], lowered[ColOther], lowered[ColBalance]});
  EXPECT_EQ(changed.Grid()[6][ColRate], "6.0000");
  EXPECT_EQ(changed.Grid()[6][ColEscrow], "100.00");
  ExpectSameSchedule(changed, inserted);
  ExpectListMirrorsGrid(changed);
}

}  // namespace
