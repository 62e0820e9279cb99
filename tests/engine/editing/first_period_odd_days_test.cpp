// Odd days that take more days off the first payment period than it has, as a
// loan opened with its saved schedule may hold them or the first-payment
// dialog may answer them: every edit that recomputes the first payment stops
// on them, and leaves the schedule and the form as they were, in their colours.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "apply_grid_cell_edit.h"
#include "cell_editor_fixture.h"
#include "colours.h"
#include "editing/schedule_edit_fixture.h"
#include "ids.h"
#include "loan_form_fixture.h"
#include "message_box_codes.h"
#include "odd_days.h"

namespace {

using Odd = FirstPaymentChoice::OddDays;

FirstPaymentDialog Answering(FirstPaymentChoice choice) {
  return [choice](int) { return std::optional(choice); };
}

struct Case {
  const char* name;
  const char* formOddDays;  // the odd-days field, as the loan was opened
  std::function<int(CellEditorBench&)> edit;
  int shownOddDays;  // in the refusal; 0 when the edit goes through
};

const Case kCases[] = {
    {"RateOfTheFirstPayment", "-45", [](CellEditorBench& b) { return b.Type(0, 2, "7"); }, -45},
    {"FirstPayment", "-45", [](CellEditorBench& b) { return b.Type(0, 3, "700"); }, -45},
    {"FirstDateKeepingTheOddDays", "-45",
     [](CellEditorBench& b) { return b.Type(0, 1, "2/15/2024", false, Answering({Odd::Previous, 0, true})); },
     -45},
    {"FirstDateWithNewOddDays", "5",
     [](CellEditorBench& b) { return b.Type(0, 1, "2/15/2024", false, Answering({Odd::New, -31, true})); }, -31},
    // The next payment's period is one longer.
    {"FirstPaymentDeleted", "-75",
     [](CellEditorBench& b) {
       b.Delete(0);
       return b.program.GridModified ? 1 : 0;
     },
     -45},
    // The odd days are the first payment's alone.
    {"SecondPayment", "-45", [](CellEditorBench& b) { return b.Type(1, 3, "700"); }, 0},
    {"FirstDateWithoutOddDays", "-45",
     [](CellEditorBench& b) { return b.Type(0, 1, "2/15/2024", false, Answering({Odd::None, 0, true})); }, 0},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class FirstPeriodOddDays : public testing::TestWithParam<Case> {};

TEST_P(FirstPeriodOddDays, EditsOfTheFirstPaymentStopOnThem) {
  UseLocale(TestLocale::Dot);
  const Case& c = GetParam();
  CellEditorBench b;
  LoanTerms t;
  t.oddy = 5;
  b.CalculateLoan(t);
  b.form.SetText(GadgetOddDays, c.formOddDays);
  const auto before = RowsOf(b.Grid());
  if (c.shownOddDays != 0) b.ui.Answer(mb::IdOk);

  const int applied = c.edit(b);

  if (c.shownOddDays == 0) {
    EXPECT_EQ(applied, 1);
    EXPECT_NE(RowsOf(b.Grid()), before);
    return;
  }
  EXPECT_EQ(applied, 0);
  ASSERT_EQ(b.ui.Asked().size(), 1u);
  const auto& box = b.ui.Asked().back();
  EXPECT_EQ(box.text, OddDaysBeyondPeriodText(c.shownOddDays, 12));
  EXPECT_EQ(box.title, "ERROR");
  EXPECT_EQ(box.flags, mb::Ok | mb::IconStop);
  EXPECT_EQ(RowsOf(b.Grid()), before);
  EXPECT_EQ(b.form.Text(GadgetOddDays), c.formOddDays);
  EXPECT_EQ(b.form.Text(GadgetFirstPaymentDate), DateText(2024, 2, 1));
  // Back in the colour of the date the schedule was calculated from.
  const auto colours = b.form.Colours(GadgetFirstPaymentDate);
  EXPECT_TRUE(!colours || colours->text == ColorDefault);
  ExpectListMirrorsGrid(b);
}

INSTANTIATE_TEST_SUITE_P(Edits, FirstPeriodOddDays, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
