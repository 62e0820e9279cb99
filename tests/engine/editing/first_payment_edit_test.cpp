// A new first date on a 360/360 schedule goes through the first-payment
// dialog: the odd days the first period carries, and whether the later
// payments follow the new date.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>

#include "apply_grid_cell_edit.h"
#include "cell_edit_texts.h"
#include "cell_editor_fixture.h"
#include "colours.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "schedule_grid.h"

namespace {

using Odd = FirstPaymentChoice::OddDays;

class FirstPaymentEdit : public testing::Test {
 protected:
  // Funded 2024-01-01, first payment 2024-02-01 with 5 odd days.
  void SetUp() override {
    UseLocale(TestLocale::Dot);
    LoanTerms t;
    t.oddy = 5;
    b.CalculateLoan(t);
  }

  // A dialog that answers `choice` and notes what it was shown.
  FirstPaymentDialog Answering(std::optional<FirstPaymentChoice> choice, CellEditorBench* bench = nullptr) {
    CellEditorBench& loan = bench ? *bench : b;
    return [this, &loan, choice](int impliedOddDays) {
      ++opened;
      offeredOddDays = impliedOddDays;
      shownOddDays = loan.engine.state.OddDays;
      shownNewDate = loan.form.Text(GadgetCellEditValue);
      loan.session.FormParam = choice ? "OKAY" : "CANCEL";
      return choice;
    };
  }

  static Colour TextColour(const CellEditorBench& loan, GadgetId field) {
    const auto colours = loan.form.Colours(field);
    return colours ? colours->text : ColorDefault;
  }

  CellEditorBench b;
  int opened = 0;
  int shownOddDays = -1;
  int offeredOddDays = -1;
  std::string shownNewDate;
};

TEST_F(FirstPaymentEdit, EachOddDaysOptionReachesTheFormAndTheFirstRow) {
  const struct {
    FirstPaymentChoice choice;
    const char* oddDays;
    Colour colour;
    const char* interest;  // one month plus the odd days at 6 % on 100,000.00
  } cases[] = {
      {{Odd::None, 9, true}, "0", ColourEdited, "500.00"},
      {{Odd::Previous, 9, true}, "5", ColorDefault, "583.33"},
      {{Odd::New, 12, true}, "12", ColourEdited, "700.00"},
      {{Odd::New, -3, true}, "-3", ColourEdited, "450.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.oddDays);
    CellEditorBench loan;
    LoanTerms t;
    t.oddy = 5;
    loan.CalculateLoan(t);
    EXPECT_EQ(loan.Type(0, 1, "2/15/2024", false, Answering(c.choice, &loan)), 1);
    // Offered as it opens: the 44 days from the funding date, less a month.
    EXPECT_EQ(offeredOddDays, 14);
    EXPECT_EQ(shownOddDays, 5);
    EXPECT_EQ(shownNewDate, DateText(2024, 2, 15));
    EXPECT_EQ(loan.form.Text(GadgetOddDays), c.oddDays);
    EXPECT_EQ(TextColour(loan, GadgetOddDays), c.colour);
    EXPECT_EQ(loan.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 15));
    EXPECT_EQ(TextColour(loan, GadgetFirstPaymentDate), ColourEdited);
    EXPECT_EQ(loan.Grid()[0][ColDate], DateText(2024, 2, 15));
    EXPECT_EQ(Amount(loan.Grid()[0][ColInterest]), c.interest);
    EXPECT_EQ(loan.session.FormParam, "");
    ExpectListMirrorsGrid(loan);
  }
}

TEST_F(FirstPaymentEdit, CancelKeepsTheEditorOpenAndEverythingAsItWas) {
  const auto before = RowsOf(b.Grid());
  b.session.FormParam = "HOLD";
  EXPECT_EQ(b.Type(0, 1, "2/15/2024", false, Answering(std::nullopt)), 0);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(b.session.FormParam, "HOLD");
  EXPECT_EQ(RowsOf(b.Grid()), before);
  EXPECT_EQ(b.form.Text(GadgetOddDays), "5");
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 1));
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_TRUE(b.ui.Asked().empty());
}

TEST_F(FirstPaymentEdit, WithoutAdjustingOnlyTheFirstRowChanges) {
  const auto before = RowsOf(b.Grid());
  EXPECT_EQ(b.Type(0, 1, "2/15/2024", false, Answering(FirstPaymentChoice{Odd::Previous, 0, false})), 1);
  const auto after = RowsOf(b.Grid());
  for (size_t r = 1; r < before.size(); ++r) ASSERT_EQ(after[r], before[r]) << r;
  EXPECT_EQ(after[0][ColDate], DateText(2024, 2, 15));
  EXPECT_EQ(after[0][ColStatus], "1,16711680");
}

TEST_F(FirstPaymentEdit, AdjustingRecalculatesFromTheSecondRow) {
  EXPECT_EQ(b.Type(0, 1, "2/15/2024", false, Answering(FirstPaymentChoice{Odd::Previous, 0, true})), 1);
  // Row 1 accrues from the new first date: 16 days by 30-day months.
  ExpectRow(b, 2, "2024-03-01", "599.55", "266.40", "333.15", "99,567.30");
  ExpectListMirrorsGrid(b);
}

// The dialog's answer reaches the form before the date is refused, and stays.
TEST_F(FirstPaymentEdit, FieldsKeepTheDialogsValuesWhenTheDateIsThenRefused) {
  const auto before = RowsOf(b.Grid());
  b.ui.Answer(mb::IdOk);
  EXPECT_EQ(b.Type(0, 1, "3/1/2024", false, Answering(FirstPaymentChoice{Odd::New, 7, true})), 0);
  EXPECT_EQ(b.ui.Asked().back().text, TextNotBeforeNext);
  EXPECT_EQ(b.form.Text(GadgetOddDays), "7");
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 3, 1));
  EXPECT_EQ(RowsOf(b.Grid()), before);
}

// A payment inserted before the first one is no first payment: its new date
// opens no dialog and leaves the form's first payment alone. The first
// payment after it asks, as the first row would.
TEST_F(FirstPaymentEdit, OnlyTheFirstScheduledPaymentAsks) {
  b.Insert(0, {DateText(2024, 1, 20), "6.0000", "500.00", "316.67", "183.33", "0.00", "0.00", "99,816.67"});
  EXPECT_EQ(b.Type(0, 1, "1/18/2024", false, Answering(std::nullopt)), 1);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 1));
  EXPECT_EQ(b.Type(1, 1, "2/10/2024", false, Answering(FirstPaymentChoice{Odd::New, 9, true})), 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(offeredOddDays, 9);
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 10));
  EXPECT_EQ(b.form.Text(GadgetOddDays), "9");
}

TEST_F(FirstPaymentEdit, SameFirstDateOpensNoDialog) {
  EXPECT_EQ(b.Type(0, 1, "02/01/2024", false, Answering(std::nullopt)), 1);
  EXPECT_EQ(opened, 0);
  EXPECT_FALSE(b.program.GridModified);
}

}  // namespace
