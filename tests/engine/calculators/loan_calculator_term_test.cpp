// The calculator's term fields follow the kind of frequency, and a term
// already entered moves to the other kind's fields with a request to verify it.
#include <gtest/gtest.h>

#include <string>

#include "calculator_bench.h"
#include "ids.h"
#include "loan_calculator.h"
#include "message_box_codes.h"

namespace {

using namespace calc_kind;

struct Switch {
  const char* name;
  CalcKind from;
  CalcKind to;
  const char* years;
  const char* months;
  const char* weeks;
  const char* term;     // afterwards, "years/months" or the weeks
  const char* message;  // "" when none
  GadgetId focus;       // 0: where it was
};

const Switch kListSwitches[] = {
    {"18 months to weeks", Monthly, Weekly, "1", "6", "0", "78",
     "Please enter (or verify) the number of weeks for this loan term.", GadgetCalcWeeks},
    {"no term to weeks", Monthly, BiWeekly, "0", "0", "0", "0",
     "Please enter (or verify) the number of weeks for this loan term.", GadgetCalcWeeks},
    {"weeks kept", Monthly, Weekly, "2", "0", "40", "40", "", static_cast<GadgetId>(0)},
    {"52 weeks to months", Weekly, Monthly, "0", "0", "52", "1/0",
     "Please enter (or verify) the Years/Mths. for this loan term.", static_cast<GadgetId>(0)},
    {"10 weeks to months", BiWeekly, Annual, "0", "0", "10", "0/2",
     "Please enter (or verify) the Years/Mths. for this loan term.", static_cast<GadgetId>(0)},
    {"no weeks to months", Weekly, Monthly, "0", "0", "0", "0/0", "", static_cast<GadgetId>(0)},
    {"weekly to bi-weekly is no change of kind", Weekly, BiWeekly, "0", "0", "0", "0", "",
     static_cast<GadgetId>(0)},
    // Mended: a term the new fields cannot show whole goes in as none, never cut.
    {"200 years to weeks", Monthly, Weekly, "200", "0", "0", "0",
     "Please enter (or verify) the number of weeks for this loan term.", GadgetCalcWeeks},
    {"99999 weeks to months", Weekly, Monthly, "0", "0", "99999", "0/0",
     "Please enter (or verify) the Years/Mths. for this loan term.", static_cast<GadgetId>(0)},
};

TEST(CalculatorTerm, NewItemInTheFrequencyList) {
  for (const Switch& s : kListSwitches) {
    SCOPED_TRACE(s.name);
    CalculatorBench calc;
    calc.Choose(s.from, 1);
    calc.Enter("0.00", "6.0000", "0.00", s.years, s.months, s.weeks);
    calc.form.SetState(GadgetCalcFrequency, s.to.item);
    calc.ui.Answer(mb::IdOk);
    CalculatorFrequencyChanged(calc.form, calc.ui);

    EXPECT_EQ(calc.Term(), s.term);
    const bool weekly = calc.form.Enabled(GadgetCalcWeeks);
    EXPECT_EQ(calc.form.Enabled(GadgetCalcYears), !weekly);
    EXPECT_EQ(calc.form.Text(weekly ? GadgetCalcYears : GadgetCalcWeeks), "0");
    const std::string message = s.message;
    ASSERT_EQ(calc.ui.Asked().size(), message.empty() ? 0u : 1u);
    if (!message.empty()) {
      EXPECT_EQ(calc.ui.Asked()[0].text, message);
      EXPECT_EQ(calc.ui.Asked()[0].title, "Verify entry...");
    }
    EXPECT_EQ(calc.form.FocusedGadget(), s.focus);
  }
}

TEST(CalculatorTerm, ChoosingTheCanadianOptionSwitchesListsAndTerm) {
  CalculatorBench calc;
  calc.Choose(Monthly, 0);
  calc.form.SetState(GadgetCalcFrequencyCdn, AccelWeeklyCdn.item);
  calc.Enter("0.00", "6.0000", "0.00", "1", "6", "0");
  calc.ui.Answer(mb::IdOk);
  ChooseCalculatorKind(calc.form, calc.ui, true);
  EXPECT_EQ(calc.form.State(GadgetCalcCdn), 1);
  EXPECT_EQ(calc.form.State(GadgetCalcNonCdn), 0);
  EXPECT_TRUE(calc.form.Enabled(GadgetCalcFrequencyCdn));
  EXPECT_FALSE(calc.form.Enabled(GadgetCalcFrequency));
  EXPECT_EQ(calc.Term(), "78");

  // Back to Monthly: the option's own wording of the request.
  calc.ui.Answer(mb::IdOk);
  ChooseCalculatorKind(calc.form, calc.ui, false);
  EXPECT_FALSE(calc.form.Enabled(GadgetCalcFrequencyCdn));
  EXPECT_EQ(calc.Term(), "1/6");
  ASSERT_EQ(calc.ui.Asked().size(), 2u);
  EXPECT_EQ(calc.ui.Asked()[1].text, "Please enter (or verify) the 'Years/Mths.' for this loan term.");
}

}  // namespace
