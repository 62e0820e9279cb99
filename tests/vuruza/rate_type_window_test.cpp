// The rate type of a variable-rate loan as the user meets it on the real
// window: opened from its file, reviewed with a right click, every answer of
// the dialog and of the question that may follow, saved and opened again.
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "loan_window_env.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

class RateTypeWindowTest : public LoanWindowTest {
 protected:
  static QComboBox* Combo() { return qobject_cast<QComboBox*>(GadgetWidget(GadgetRateType)); }
  const std::array<std::string, 7>& Opts() const { return shell_->engine.state.VarRateOpts; }
};

// Right clicks on E1_worst_case.vnx, reviewed with each answer of the dialog
// and the recalculation question, then Ctrl+S and the file opened again. A
// review that changes nothing asks nothing and leaves the file as it was.
TEST_F(RateTypeWindowTest, ReviewingTheOptionsKeepsTheRateVariable) {
  struct Case {
    const char* name;
    const char* everyYears;  // typed into the dialog; nullptr to leave it
    int button;
    std::vector<int> answers;    // to the boxes that follow the dialog
    std::vector<std::string> titles;  // of those boxes
    const char* storedEvery;     // vrt2 after Ctrl+S
  };
  const Case cases[] = {
      {"Cancel", nullptr, GadgetVarCancel, {mb::IdOk}, {"Please note..."}, "1"},
      {"OK unchanged", nullptr, GadgetVarAccept, {mb::IdOk}, {"Please note..."}, "1"},
      {"OK changed, kept", "2", GadgetVarAccept, {mb::IdNo, mb::IdOk},
       {"Please confirm change...", "Please note..."}, "1"},
      {"OK changed, taken", "2", GadgetVarAccept, {mb::IdYes, mb::IdNo},
       {"Please confirm change...", "Recalc payment amount..."}, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string loan = Loan("E1_worst_case.vnx");
    const std::string before = Bytes(loan);
    Open(loan);
    ASSERT_EQ(Combo()->currentIndex(), RateVariable);
    const std::array<std::string, 7> opened = Opts();
    ASSERT_EQ(opened[2], "1");

    bool reviewed = false;
    WhenActive(WindowVarRateOptions, [&reviewed, c](QWidget&) {
      reviewed = true;
      if (c.everyYears) FillVarRateOptions({{GadgetVarEveryYears, c.everyYears}}, c.button);
      else ClickButton(GadgetWidget(c.button));
    });
    {
      Answers boxes(c.answers);
      RightClickRateType();
      ASSERT_TRUE(QTest::qWaitFor([] { return !WindowWidget(WindowVarRateOptions); }));
      EXPECT_TRUE(reviewed) << "the right click opens the dialog";
      EXPECT_EQ(Combo()->currentIndex(), RateVariable);
      // OK moves on with a Tab keystroke, which the window takes only once it is active again.
      const bool atCombo = Focused() == Combo();
      EXPECT_TRUE(atCombo || (c.button == GadgetVarAccept && Focused() == GadgetWidget(GadgetFrequency)))
          << "the focus is at " << GadgetIdOf(Focused());
      const bool changed = std::string(c.storedEvery) != "1";
      EXPECT_EQ(Session.DataModified, changed);
      EXPECT_EQ(ListRows() > 0, !changed) << "only a change taken discards the schedule";
      Keys(Qt::Key_S);
      std::vector<std::string> titles;
      for (const auto& asked : boxes.Asked()) titles.push_back(asked.title);
      EXPECT_EQ(titles, c.titles);
    }
    EXPECT_EQ(Stored(loan, "fixvar"), "1");
    EXPECT_EQ(Stored(loan, "vrt2"), c.storedEvery);
    const std::pair<const char*, const char*> kept[] = {{"vrt0", "5"}, {"vrt4", "80000"}, {"vrt5", "10000"}, {"vrt6", "1"}};
    for (const auto& [key, value] : kept) EXPECT_EQ(Stored(loan, key), value) << key;
    if (std::string(c.storedEvery) == "1") {
      EXPECT_EQ(Bytes(loan), before) << "nothing was written";
    }

    Open(loan);
    EXPECT_EQ(Combo()->currentIndex(), RateVariable);
    std::array<std::string, 7> expected = opened;
    expected[2] = c.storedEvery;
    EXPECT_EQ(Opts(), expected);
  }
}

}  // namespace
