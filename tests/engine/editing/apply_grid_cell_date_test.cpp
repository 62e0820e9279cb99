// Applying a new date typed into the schedule's cell editor: the window the
// neighbouring payments leave, dates on interest-only rows, rate-change rows,
// and the first-payment dialog of a 360/360 schedule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "apply_grid_cell_edit.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "interest_through.h"
#include "cell_edit_texts.h"
#include "cell_editor_fixture.h"
#include "loan_form_fixture.h"
#include "loan_terms.h"
#include "message_box_codes.h"

namespace {

class DateEdit : public testing::Test {
 protected:
  void SetUp() override { UseLocale(TestLocale::Dot); }
  CellEditorBench b;
};

// Refused dates: not a date, outside the neighbours' window, or on a neighbour's day.
TEST_F(DateEdit, RefusedDatesTellWhyAndChangeNothing) {
  b.CalculateLoan(LoanTerms{});  // payments on the 1st from 2024-02-01
  const std::string text = InvalidDateText();
  const struct {
    int row;
    std::string typed, title, text;
    int icon;
  } cases[] = {
      {3, "13/45/2024", "Date Input Error...", InvalidDateText(), mb::IconStop},
      {3, "2/30/2024", "Date Input Error...", InvalidDateText(), mb::IconStop},
      {3, "6/2/2024", "Date Input Error...",
       "The modified date must be earlier than the date of the NEXT payment (6/1/2024).", mb::IconStop},
      {3, "3/31/2024", "Date Input Error...",
       "The modified date must be later than the PREVIOUS payment (4/1/2024).", mb::IconStop},
      {0, "12/31/2023", "Date Input Error...",
       "The modified date must be later than the loan funding date (1/1/2024).", mb::IconStop},
      {3, "4/1/2024", "Illegal date...", TextNotAfterPrevious, mb::IconExclamation},
      {3, "6/1/2024", "Illegal date...", TextNotBeforeNext, mb::IconExclamation},
  };
  EXPECT_EQ(text, "Invalid date or date format ... please try again using the format 'm/d/yyyy.'");
  const auto before = RowsOf(b.Grid());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    b.ui.Answer(mb::IdOk);
    EXPECT_EQ(b.Type(c.row, 1, c.typed), 0);
    EXPECT_EQ(b.ui.Asked().back().title, c.title);
    EXPECT_EQ(b.ui.Asked().back().text, c.text);
    EXPECT_EQ(b.ui.Asked().back().flags, mb::Ok | c.icon);
  }
  EXPECT_EQ(RowsOf(b.Grid()), before);
  EXPECT_FALSE(b.program.GridModified);
}

TEST_F(DateEdit, BothEndsOfTheWindowAreNamedTogether) {
  b.CalculateLoan(LoanTerms{});
  b.form.SetText(GadgetContractDate, DateText(2024, 4, 1));
  b.ui.Answer(mb::IdOk);
  EXPECT_EQ(b.Type(0, 1, "3/15/2024"), 0);
  EXPECT_EQ(b.ui.Asked().back().text,
            "The modified date must be later than the loan funding date (4/1/2024) and earlier than the date of "
            "the NEXT payment (3/1/2024).");
}

TEST_F(DateEdit, ShortYearIsCompletedAndLaterRowsFollowTheNewDate) {
  b.CalculateLoan(LoanTerms{});
  EXPECT_EQ(b.Type(3, 1, "5/16/24"), 1);
  EXPECT_EQ(b.Grid()[3][ColDate], DateText(2024, 5, 16));
  // Half a month more interest on row 4, half a month less on row 5.
  ExpectRow(b, 4, "2024-05-16", "599.55", "747.75", "-148.20", "99,848.05");
  ExpectRow(b, 5, "2024-06-01", "599.55", "249.62", "349.93", "99,498.12");
  EXPECT_EQ(b.ShownColour(3, 1), ColourEdited);
  ExpectListMirrorsGrid(b);
}

// An interest-only row moved is due on its new date, as any other: its
// interest, which is its payment, runs to that date and the next row's from
// it. A date on the day of the payment before is refused as for any row.
TEST_F(DateEdit, InterestOnlyRowIsDueOnItsNewDate) {
  LoanTerms t;
  t.intonly = 3;
  b.CalculateLoan(t);
  const auto before = RowsOf(b.Grid());
  b.ui.Answer(mb::IdOk);
  EXPECT_EQ(b.Type(1, 1, DateText(2024, 2, 1)), 0);
  EXPECT_EQ(b.ui.Asked().back().text, TextNotAfterPrevious);
  EXPECT_EQ(RowsOf(b.Grid()), before);

  EXPECT_EQ(b.Type(1, 1, DateText(2024, 3, 16)), 1);
  // A month and a half's interest, then half a month's; the loan owes the
  // same after both.
  ExpectRow(b, 2, "2024-03-16", "750.00", "750.00", "0.00", "100,000.00");
  ExpectRow(b, 3, "2024-04-01", "250.00", "250.00", "0.00", "100,000.00");
  EXPECT_EQ(RowsOf(b.Grid())[3], before[3]);
  EXPECT_EQ(InterestThroughText(b.Grid()[1]), b.Grid()[1][ColDate]);
  EXPECT_EQ(b.Grid()[1][ColStatus], "1,16711680");
  EXPECT_EQ(b.ShownColour(1, 1), ColourEdited);
  EXPECT_TRUE(b.program.GridModified);
  EXPECT_TRUE(b.session.DataModified);
  EXPECT_EQ(b.session.FormParam, "");
  ExpectListMirrorsGrid(b);
}

// A payment after a rate adjustment keeps its mark: the date turns magenta.
TEST_F(DateEdit, RateChangeRowShowsAnEditedDateInMagenta) {
  LoanTerms t;
  t.fixvar = RateVariable;
  b.Fill(t);
  b.engine.state.VarRateOpts = {"5", "0", "1", "0", "8.0000", "1.0000", "0"};
  ASSERT_EQ(b.engine.AcceptLoanInput(), 1);
  ASSERT_EQ(b.Grid()[60][ColStatus], "9990,16711935");

  EXPECT_EQ(b.Type(60, 1, DateText(2029, 2, 10)), 1);
  EXPECT_EQ(b.Grid()[60][ColStatus], "9991,16711680");
  EXPECT_EQ(b.ShownColour(60, 1), ColourRateAdjusted);
  EXPECT_EQ(b.Type(60, 2, "7.25"), 1);
  EXPECT_EQ(b.Grid()[60][ColStatus], "9992,16711680");
  EXPECT_EQ(b.ShownColour(60, 2), ColourEdited);
  EXPECT_EQ(b.ShownColour(60, 1), ColourRateAdjusted);
  ExpectListMirrorsGrid(b);
}

TEST_F(DateEdit, ExactDayScheduleMovesItsFirstDateWithoutTheDialog) {
  LoanTerms t;
  t.calc = Basis365x365;
  b.CalculateLoan(t);
  const FirstPaymentDialog never = [](int) -> std::optional<FirstPaymentChoice> {
    ADD_FAILURE() << "the first-payment dialog opened";
    return std::nullopt;
  };
  EXPECT_EQ(b.Type(0, 1, "2/5/2024", false, never), 1);
  EXPECT_EQ(b.Grid()[0][ColDate], DateText(2024, 2, 5));
  EXPECT_EQ(Amount(b.Grid()[0][ColInterest]), "575.34");  // 35 days at 6 % / 365
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 1));
}

}  // namespace
