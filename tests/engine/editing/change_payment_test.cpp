// Changing scheduled payments: what an interest-only payment actually brought
// in, and new escrow amounts on one row or on every later row.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "adjust_payment_range.h"
#include "change_scheduled_payment.h"
#include "colours.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "schedule_edit.h"
#include "schedule_edit_fixture.h"
#include "schedule_grid.h"
#include "scripted_ui.h"
#include "test_locales.h"
#include "ui.h"

namespace {

class ChangePayment : public testing::Test {
 protected:
  void SetUp() override {
    UseLocale(TestLocale::Dot);
    LoanTerms t;
    t.intonly = 3;
    t.insesc = 10000;
    b.Calculate(t);
  }

  void Change(int row, std::optional<InterestOnlyPaymentAnswer> answer) {
    b.session.SelectedRow = row;
    ChangeScheduledPayment(b.bench, b.edit, [&] { return answer; });
  }

  static InterestOnlyPaymentAnswer Received(const std::string& amount, bool toPrincipal, bool keepOthers = false) {
    return {amount, toPrincipal, keepOthers};
  }

  EditBench b;
};

TEST_F(ChangePayment, OverpaymentToPrincipalLowersTheBalance) {
  ASSERT_EQ(b.Grid()[0][ColPayment], "500.00");
  Change(0, Received("650.00", true));
  ExpectRow(b, 1, "", "650.00", "500.00", "150.00", "99,850.00");
  EXPECT_EQ(b.Grid()[0][ColStatus], "3,16711680");
  // The next interest-only payment is its interest on the lower balance.
  ExpectRow(b, 2, "", "499.25", "499.25", "0.00", "99,850.00");
  EXPECT_EQ(b.session.EditColumn, 3);
  EXPECT_EQ(b.session.FormParam, "");
  EXPECT_EQ(b.edit.ApplyToLater, (std::array<uint8_t, 5>{}));
  EXPECT_TRUE(b.program.GridModified && b.program.SaveModifiedSchedule && b.session.DataModified);
  ExpectListMirrorsGrid(b);
}

TEST_F(ChangePayment, KeptInterestOnlyPaymentsPayTheirExcessToPrincipal) {
  b.Grid()[1][ColPayment] = "600.00";  // an amount the row held before
  Change(0, Received("650.00", true, true));
  ExpectRow(b, 2, "", "600.00", "499.25", "100.75", "99,749.25");
}

// A shortage is added to the next payment's interest, an overage deducted from it.
TEST_F(ChangePayment, CarriedDifferenceBecomesUnpaidInterestOfTheNextPayment) {
  struct Case {
    const char* received;
    const char* carried;
    const char* nextInterest;
  } cases[] = {{"650.00", "-150.00", "350.00"}, {"400.00", "100.00", "600.00"}, {"1,000.00", "-500.00", "0.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    SetUp();
    Change(0, Received(c.received, false));
    EXPECT_EQ(b.Grid()[0][ColPayment], c.received);
    EXPECT_EQ(b.Grid()[0][ColNoIntPaid], c.carried);
    ExpectRow(b, 2, "", c.nextInterest, c.nextInterest, "0.00", "100,000.00");
    ExpectListMirrorsGrid(b);
  }
}

// An amount received below zero is taken without its sign, and the row is
// built from that one amount: payment, interest paid, principal and balance
// add up to the cent, and the carried interest is what the payment leaves of
// the 500.00 due.
TEST_F(ChangePayment, ANegativeAmountReceivedIsTakenWithoutItsSign) {
  struct Case {
    const char* received;
    bool toPrincipal;
    const char* payment;
    const char* interest;  // paid
    const char* principal;
    const char* balance;
    const char* carried;
  } cases[] = {{"-650.00", true, "650.00", "500.00", "150.00", "99,850.00", "0"},
               {"-400", true, "400.00", "500.00", "-100.00", "100,100.00", "0"},
               {"-400.00", false, "400.00", "400.00", "0.00", "100,000.00", "100.00"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    SetUp();
    Change(0, Received(c.received, c.toPrincipal));
    const auto& row = b.Grid()[0];
    ExpectRow(b, 1, "", c.payment, c.interest, c.principal, c.balance);
    EXPECT_EQ(row[ColNoIntPaid], c.carried);
    EXPECT_EQ(CellCents(row[ColPayment]) - CellCents(row[ColEscrow]) - CellCents(row[ColOther]),
              CellCents(row[ColInterest]) + CellCents(row[ColPrincipal]));
    EXPECT_EQ(CellCents(row[ColInterest]) + CellCents(row[ColNoIntPaid]), 50000);
    ExpectListMirrorsGrid(b);
  }

  // The amount scheduled, with a sign, is the amount scheduled.
  SetUp();
  b.ui.Answer(mb::IdOk);
  Change(0, Received("-500.00", true));
  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].title, "Nothing to modify...");
  EXPECT_FALSE(b.program.GridModified);
}

// Every row: payment = interest paid + principal + escrows, the balance
// before it less its principal is its balance, never below zero, and no row
// follows a balance of zero.
void ExpectRowsHold(EditBench& b) {
  const AmortizationGrid& grid = b.Grid();
  long long before = CellCents(b.form.Text(GadgetLoanAmount));
  for (int r = 0; r <= grid.HighestRow(); ++r) {
    const auto& row = grid[r];
    SCOPED_TRACE("row " + std::to_string(r + 1) + " " + row[ColDate]);
    ASSERT_GT(before, 0);
    EXPECT_EQ(CellCents(row[ColPayment]), CellCents(row[ColInterest]) + CellCents(row[ColPrincipal]) +
                                              CellCents(row[ColEscrow]) + CellCents(row[ColOther]));
    EXPECT_EQ(before - CellCents(row[ColPrincipal]), CellCents(row[ColBalance]));
    EXPECT_GE(CellCents(row[ColInterest]), 0);
    before = CellCents(row[ColBalance]);
    EXPECT_GE(before, 0);
  }
  ExpectListMirrorsGrid(b);
}

// The balance never goes below zero: an amount beyond the payoff is taken as
// the payoff, as a payment typed into a row is, and the loan ends with the row.
TEST_F(ChangePayment, AmountBeyondThePayoffIsTakenAsThePayoffAndEndsTheSchedule) {
  struct Case {
    int row;
    const char* received;
    bool keepOthers;
  } cases[] = {{0, "100,600.00", false}, {0, "200,000.00", true}, {0, "100,500.00", false},
               {1, "100,506.25", false}, {2, "999,999,999.99", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    SetUp();
    Change(c.row, Received(c.received, true, c.keepOthers));
    ASSERT_EQ(b.Grid().RowCount(), c.row + 1);
    ExpectRow(b, c.row + 1, "", "100,500.00", "500.00", "100,000.00", "0.00");
    ExpectRowsHold(b);
    EXPECT_TRUE(b.program.GridModified);
  }
}

// A row changed a second time is settled from the balance before it and its
// own interest: its earlier change is not counted twice.
TEST_F(ChangePayment, ARowChangedAgainIsSettledAfresh) {
  struct Step {
    const char* received;
    bool toPrincipal;
  };
  struct Case {
    std::vector<Step> steps;
    const char* principal;
    const char* balance;
    const char* carried;
  } cases[] = {
      {{{"650.00", true}, {"700.00", true}}, "200.00", "99,800.00", "0"},
      {{{"400.00", false}, {"700.00", true}}, "200.00", "99,800.00", "0"},
      {{{"400.00", false}, {"450.00", false}}, "0.00", "100,000.00", "50.00"},
      {{{"650.00", true}, {"600.00", false}}, "0.00", "100,000.00", "-100.00"},
  };
  for (const Case& c : cases) {
    SetUp();
    for (const Step& step : c.steps) Change(1, Received(step.received, step.toPrincipal));
    SCOPED_TRACE(c.steps.back().received);
    EXPECT_EQ(b.Grid()[1][ColPayment], c.steps.back().received);
    EXPECT_EQ(b.Grid()[1][ColPrincipal], c.principal);
    EXPECT_EQ(b.Grid()[1][ColBalance], c.balance);
    EXPECT_EQ(b.Grid()[1][ColNoIntPaid], c.carried);
    ExpectRowsHold(b);
  }
}

// An overage is deducted from the next payment's interest, never beyond it,
// and never lost: more than that interest, or on the last payment, it is
// refused and the schedule stays as it was. A shortage on the last payment
// stays there as interest still unpaid.
TEST_F(ChangePayment, AnOverageThatCannotBeDeductedIsRefused) {
  struct Case {
    int intonly;
    int term;
    int row;
    const char* received;
    const char* title;  // nullptr: taken
  } cases[] = {{3, 360, 0, "1,000.01", TitleOverageBeyondInterest},
               {3, 360, 0, "100,600.00", TitleOverageBeyondInterest},
               {3, 360, 2, "600.00", nullptr},  // the next payment amortizes
               {3, 360, 2, "1,000.01", TitleOverageBeyondInterest},
               {3, 3, 2, "500.01", TitleNoPaymentToCarryTo},
               {3, 3, 2, "400.00", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    UseLocale(TestLocale::Dot);
    LoanTerms t;
    t.intonly = c.intonly;
    t.term = c.term;
    t.xtnd = 0;
    b.Calculate(t);
    const AmortizationGrid built = b.Grid();
    b.ui = ScriptedUi({mb::IdOk});
    Change(c.row, Received(c.received, false));
    if (c.title) {
      ASSERT_EQ(b.ui.Asked().size(), 1u);
      EXPECT_EQ(b.ui.Asked()[0].title, c.title);
      ASSERT_EQ(b.Grid().RowCount(), built.RowCount());
      for (int r = 0; r <= built.HighestRow(); ++r) ASSERT_EQ(b.Grid()[r], built[r]) << r;
      EXPECT_FALSE(b.program.GridModified);
    } else {
      EXPECT_TRUE(b.ui.Asked().empty());
      EXPECT_EQ(b.Grid()[c.row][ColPayment], c.received);
    }
    ExpectRowsHold(b);
  }
}

// A rate-change row is marked as a payment edit and keeps its magenta date;
// an inserted row keeps its status and red text.
TEST_F(ChangePayment, StatusOfTheChangedRow) {
  struct Case {
    const char* before;
    Colour listColour;
    const char* after;
  } cases[] = {{"9990,16711935", 0, "9993,16711680"}, {"8,255", ColourInserted, "8,255"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    SetUp();
    b.Grid()[1][ColStatus] = c.before;
    ShowRowStatusAfresh(b.form, b.Grid(), 1);
    Change(1, Received("520.00", true));
    EXPECT_EQ(b.Grid()[1][ColStatus], c.after);
    ExpectListMirrorsGrid(b);
  }
}

TEST_F(ChangePayment, SameAmountOrCancelChangesNothing) {
  const AmortizationGrid built = b.Grid();
  b.ui.Answer(mb::IdOk);
  Change(0, Received("500.00", true));
  ASSERT_EQ(b.ui.Asked().size(), 1u);
  EXPECT_EQ(b.ui.Asked()[0].text,
            "The 'changed' Payment amount is the same as the existing Payment amount.");
  EXPECT_EQ(b.ui.Asked()[0].title, "Nothing to modify...");
  EXPECT_EQ(b.ui.Asked()[0].flags, 0x40);

  Change(0, std::nullopt);
  EXPECT_EQ(b.ui.Activations(), 1);
  for (int r = 0; r <= built.HighestRow(); ++r) ASSERT_EQ(b.Grid()[r], built[r]) << r;
  EXPECT_FALSE(b.program.GridModified);
  EXPECT_EQ(b.session.FormParam, "");
  EXPECT_EQ(b.ui.Cursor(), CursorShape::Normal);
}

// Insurance/tax from 100.00 to 120.00 on the row with index 10: the cell
// editor has written the amount and taken the old escrows out of the payment.
class AdjustRange : public ChangePayment {
 protected:
  void EditEscrow(bool applyToLater) {
    b.Grid()[12][ColStatus] = "8,255";
    b.session.SelectedRow = 10;
    auto& row = b.Grid()[10];
    row[ColPayment] = StandardText(CellNumber(row[ColPayment]) - 100);
    row[ColEscrow] = "120.00";
    AdjustPaymentRange(b.bench, 6, "120.00", applyToLater);
  }
};

TEST_F(AdjustRange, AppliedToLaterRowsExceptInsertedOnes) {
  const AmortizationGrid built = b.Grid();
  EditEscrow(true);
  // Three interest-only payments on top of the term: rows 0 to 362.
  EXPECT_EQ(b.ui.PleaseWaitText(), "Adjusting payments 10 thru 362...\r\n\r\n\r\n* DO NOT INTERRUPT *");
  EXPECT_EQ(b.ui.PleaseWaitProgress().back(), 100);
  EXPECT_FALSE(b.ui.PleaseWaitOpen());
  for (int r = 10; r < built.RowCount(); ++r) {
    SCOPED_TRACE(r);
    const bool inserted = r == 12;
    ASSERT_EQ(b.Grid()[r][ColEscrow], inserted ? "100.00" : "120.00");
    ASSERT_DOUBLE_EQ(b.Cell(r, ColPayment), CellNumber(built[r][ColPayment]) + (inserted ? 0 : 20));
    ASSERT_EQ(b.form.ListCell(GadgetScheduleGrid, r, 3), b.Grid()[r][ColPayment]);
    ASSERT_EQ(b.form.ListCell(GadgetScheduleGrid, r, 6), b.Grid()[r][ColEscrow]);
  }
  EXPECT_EQ(b.Grid()[9][ColEscrow], "100.00");
  EXPECT_EQ(b.form.SelectedListRow(GadgetScheduleGrid), 10);
}

TEST_F(AdjustRange, OnlyTheEditedRow) {
  const AmortizationGrid built = b.Grid();
  EditEscrow(false);
  EXPECT_EQ(b.Grid()[10][ColPayment], StandardText(CellNumber(built[10][ColPayment]) + 20));
  EXPECT_EQ(b.Grid()[10][ColOther], built[10][ColOther]);
  EXPECT_EQ(b.Grid()[11], built[11]);
}

}  // namespace

namespace {

// In either locale an amount received stays what was received through an
// edit of its own rate and an edit of an earlier row, to principal or
// carried forward: 650.00 of 500.00 due at 6 %, 400.00 carried.
class ReceivedInEitherLocale : public testing::TestWithParam<TestLocale> {};

TEST_P(ReceivedInEitherLocale, StaysThroughItsRateAndAnEarlierEdit) {
  UseLocale(GetParam());
  for (const bool toPrincipal : {true, false}) {
    SCOPED_TRACE(toPrincipal ? "to principal" : "carried forward");
    EditBench b;
    LoanTerms t;
    t.intonly = 3;
    b.Calculate(t);
    b.session.SelectedRow = 1;
    const InterestOnlyPaymentAnswer answer{InLocale(toPrincipal ? "650.00" : "400.00"), toPrincipal, false};
    ChangeScheduledPayment(b.bench, b.edit, [&] { return std::optional(answer); });
    b.EditCell(1, 2, InLocale("7.5"), false);
    b.EditCell(0, 2, InLocale("6.25"), false);
    // 7.5 % of 100,000.00 for a month: 625.00 due.
    if (toPrincipal) {
      ExpectRow(b, 2, "", "650.00", "625.00", "25.00", "99,975.00");
    } else {
      ExpectRow(b, 2, "", "400.00", "400.00", "0.00", "100,000.00");
      EXPECT_EQ(b.Grid()[1][ColNoIntPaid], InLocale("225.00"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Locales, ReceivedInEitherLocale, testing::Values(TestLocale::Dot, TestLocale::Comma),
                         LocaleName);

}  // namespace
