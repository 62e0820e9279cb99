// Which cells a right click on the schedule list opens the cell editor for,
// and what the user is told or asked first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "cell_edit_access.h"
#include "cell_edit_texts.h"
#include "cell_editor_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "scripted_ui.h"

namespace {

class RightClick : public testing::Test {
 protected:
  // A monthly loan whose first three payments are interest only.
  void SetUp() override {
    UseLocale(TestLocale::Dot);
    LoanTerms t;
    t.intonly = 3;
    b.CalculateLoan(t);
  }
  CellEditorBench b;
};

TEST_F(RightClick, DecidesByColumnAndRow) {
  using A = CellEditAccess;
  const struct {
    int row, column;
    CellEditAccess access;
  } cases[] = {
      {5, 4, A::Calculated},  {5, 8, A::Calculated},  {0, 4, A::Calculated},
      {3, 1, A::Open},        {3, 2, A::Open},        {3, 3, A::Open},
      {3, 5, A::Open},        {3, 6, A::Open},        {3, 7, A::Open},
      {2, 1, A::AskInterestOnlyDate},  {0, 2, A::AskInterestOnlyRate},
      {2, 3, A::AskInterestOnlyPayment}, {1, 5, A::InterestOnlyNote},
      {1, 6, A::InterestOnlyNote},     {0, 7, A::InterestOnlyNote},
      // Below the last row, or the hidden key column, or past the last column.
      {-1, 2, A::Ignored},    {b.Rows(), 2, A::Ignored}, {3, 0, A::Ignored}, {3, 9, A::Ignored},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CellEditAccessFor(b.form, b.Grid(), c.row, c.column), c.access) << c.row << ":" << c.column;
}

// A payment inserted among the interest-only ones is none of them: its cells
// open at once, and the third regular payment after it is still asked about.
TEST_F(RightClick, APaymentInsertedAmongInterestOnlyPaymentsIsNoneOfThem) {
  b.Insert(1, {DateText(2024, 2, 15), "6.0000", "1,000.00", "125.00", "875.00", "0.00", "0.00", "99,125.00"});
  using A = CellEditAccess;
  const struct {
    int row, column;
    CellEditAccess access;
  } cases[] = {{1, 1, A::Open},  {1, 3, A::Open}, {1, 5, A::Open}, {0, 3, A::AskInterestOnlyPayment},
               {3, 1, A::AskInterestOnlyDate}, {3, 3, A::AskInterestOnlyPayment}, {3, 5, A::InterestOnlyNote},
               {4, 3, A::Open}};
  for (const auto& c : cases)
    EXPECT_EQ(CellEditAccessFor(b.form, b.Grid(), c.row, c.column), c.access) << c.row << ":" << c.column;
}

TEST_F(RightClick, WithoutInterestOnlyPaymentsEveryDataCellButTwoOpens) {
  b.form.SetText(GadgetInterestOnlyCount, "0");
  for (int column = 1; column <= 8; ++column)
    EXPECT_EQ(CellEditAccessFor(b.form, b.Grid(), 0, column),
              column == 4 || column == 8 ? CellEditAccess::Calculated : CellEditAccess::Open);
}

TEST_F(RightClick, TellsAndAsksBeforeTheEditorOpens) {
  using A = CellEditAccess;
  using O = RightClickOutcome;
  const struct {
    CellEditAccess access;
    int answer;  // 0: no question expected
    RightClickOutcome outcome;
    std::string text, title;
    int flags, beeps, activations;
  } cases[] = {
      {A::Open, 0, O::OpenEditor, "", "", 0, 0, 0},
      {A::Ignored, 0, O::Nothing, "", "", 0, 0, 0},
      {A::Calculated, mb::IdOk, O::Nothing, TextCalculatedColumns, TitleCalculatedColumns,
       mb::Ok | mb::IconInformation, 1, 1},
      {A::AskInterestOnlyDate, mb::IdYes, O::OpenEditor, InterestOnlyDateQuestion(), TitleInterestOnlyEdit,
       mb::YesNo | mb::IconQuestion, 0, 0},
      {A::AskInterestOnlyDate, mb::IdNo, O::Nothing, InterestOnlyDateQuestion(), TitleInterestOnlyEdit,
       mb::YesNo | mb::IconQuestion, 0, 0},
      {A::AskInterestOnlyRate, mb::IdYes, O::OpenEditor, InterestOnlyRateQuestion(), TitleInterestOnlyEdit,
       mb::YesNo | mb::IconQuestion, 0, 0},
      {A::AskInterestOnlyRate, mb::IdNo, O::Nothing, InterestOnlyRateQuestion(), TitleInterestOnlyEdit,
       mb::YesNo | mb::IconQuestion, 0, 0},
      {A::AskInterestOnlyPayment, mb::IdYes, O::ChangeInterestOnlyPayment, InterestOnlyPaymentQuestion(),
       TitleInterestOnlyEdit, mb::YesNo | mb::IconQuestion, 1, 0},
      {A::AskInterestOnlyPayment, mb::IdNo, O::Nothing, InterestOnlyPaymentQuestion(), TitleInterestOnlyEdit,
       mb::YesNo | mb::IconQuestion, 1, 0},
      {A::InterestOnlyNote, mb::IdOk, O::Nothing, InterestOnlyNote(), TitleInterestOnlyNote,
       mb::Ok | mb::IconInformation, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title + " " + std::to_string(c.answer));
    ScriptedUi ui;
    if (c.answer != 0) ui.Answer(c.answer);
    EXPECT_EQ(AskAboutCellEdit(ui, c.access), c.outcome);
    ASSERT_EQ(ui.Asked().size(), c.answer != 0 ? 1u : 0u);
    if (c.answer != 0) {
      EXPECT_EQ(ui.Asked()[0].text, c.text);
      EXPECT_EQ(ui.Asked()[0].title, c.title);
      EXPECT_EQ(ui.Asked()[0].flags, c.flags);
    }
    EXPECT_EQ(ui.Beeps(), c.beeps);
    EXPECT_EQ(ui.Activations(), c.activations);
  }
}

// The questions break their lines only where a sentence, a paragraph or an
// item of a list ends; the box wraps the rest to its own width.
TEST(InterestOnlyQuestions, BreakLinesOnlyBetweenSentencesAndItems) {
  for (const std::string& text : {InterestOnlyDateQuestion(), InterestOnlyRateQuestion(),
                                  InterestOnlyPaymentQuestion(), InterestOnlyNote()}) {
    size_t start = 0;
    while (start <= text.size()) {
      const size_t end = std::min(text.find("\r\n", start), text.size());
      const std::string line = text.substr(start, end - start);
      if (!line.empty()) {
        EXPECT_NE(line.front(), ' ') << line;
        const bool ends = line.ends_with(".") || line.ends_with("?") || line.ends_with(":") ||
                          line.ends_with(")") || line.ends_with("]") || line.ends_with("-OR-");
        EXPECT_TRUE(ends) << line;
      }
      start = end + 2;
    }
  }
}

TEST(ApplyToAllBox, IsOfferedByColumnAndFixedPrincipal) {
  const struct {
    int column;
    bool plain, fixedPrincipal;
  } cases[] = {{1, false, false}, {2, true, true}, {3, true, false},
               {5, false, true},  {6, true, true}, {7, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(ApplyToAllOffered(c.column, false), c.plain) << c.column;
    EXPECT_EQ(ApplyToAllOffered(c.column, true), c.fixedPrincipal) << c.column;
  }
}

}  // namespace
