// The term fields: twelve months or more fold into years, with a question when
// years were entered already; weeks are plain counts.
#include "form_fields_env.h"

#include <gtest/gtest.h>

#include <vector>

#include "field_protocol.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"

namespace {

class LoanTermFieldsTest : public FormFieldsTest {
 protected:
  // Years already on the form, then months typed and left.
  void EnterMonths(const char* years, const char* months) {
    Fill(GadgetTermYears, years);
    Fill(GadgetTermMonths, "0");
    Focus(GadgetTermMonths);
    Type(months);
    Leave();
  }
};

TEST_F(LoanTermFieldsTest, MonthsFoldIntoYears) {
  struct Case {
    const char* years;
    const char* months;
    int answer;  // 0: no question
    const char* endsWith;
    const char* yearsAfter;
    const char* monthsAfter;
  };
  const Case cases[] = {
      {"0", "30", 0, "", "2", "6"},
      {"0", "11", 0, "", "0", "11"},
      {"0", "12", 0, "", "1", "0"},
      {"5", "30", mb::IdYes, "2 years and 6 months.\r\n\r\nDo you want to replace the existing Years entry?", "2", "6"},
      {"5", "30", mb::IdNo, "2 years and 6 months.\r\n\r\nDo you want to replace the existing Years entry?", "5", "30"},
      {"1", "12", mb::IdYes, "1 year and 0 months.\r\n\r\nIs this what you want as the Loan Term?", "1", "0"},
  };
  for (const Case& c : cases) {
    RecalcDeclined = false;
    Answers boxes(c.answer ? std::vector<int>{c.answer} : std::vector<int>{});
    EnterMonths(c.years, c.months);
    EXPECT_EQ(Text(GadgetTermYears), c.yearsAfter) << c.years << "/" << c.months;
    EXPECT_EQ(Text(GadgetTermMonths), c.monthsAfter) << c.years << "/" << c.months;
    ASSERT_EQ(boxes.Asked().size(), c.answer ? 1u : 0u);
    if (!c.answer) continue;
    const AskedMessageBox& asked = boxes.Asked()[0];
    EXPECT_EQ(asked.title, "Please Confirm...");
    EXPECT_EQ(asked.flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
    EXPECT_EQ(asked.text.rfind("You have already entered '" + std::string(c.years) +
                                   "' in the Years field ... your current 'Months' entry would equate to ",
                               0),
              0u);
    EXPECT_TRUE(asked.text.ends_with(c.endsWith)) << asked.text;
    const bool declined = c.answer == mb::IdNo;
    EXPECT_EQ(RecalcDeclined, declined);
    if (declined) {
      EXPECT_EQ(Focused(), GadgetWidget(GadgetTermMonths));
      EXPECT_EQ(Program.LastFocusGadget, GadgetTermMonths);
      Fill(GadgetTermMonths, "0");  // so the next case starts from a valid field
    }
  }
}

// The fold changes the years as well: a refused change takes both back, and a
// fold that leaves the months as they were still counts as a change.
TEST_F(LoanTermFieldsTest, AFoldIsOneChangeOfTheTerm) {
  ShowSchedule(3);
  {
    Answers boxes({mb::IdNo});
    EnterMonths("0", "30");
    EXPECT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(Text(GadgetTermYears), "0");
    EXPECT_EQ(Text(GadgetTermMonths), "0");
    EXPECT_TRUE(RecalcDeclined);
  }
  Fill(GadgetTermYears, "0");
  Fill(GadgetTermMonths, "6");
  Focus(GadgetTermMonths);
  Edit(GadgetTermMonths)->setText("30");
  Answers boxes({mb::IdNo});
  Leave();
  ASSERT_EQ(boxes.Asked().size(), 1u) << "2 years 6 months is not 0 years 6 months";
  EXPECT_EQ(Text(GadgetTermYears), "0");
  EXPECT_EQ(Text(GadgetTermMonths), "6");
}

TEST_F(LoanTermFieldsTest, WeeksForWeeklyLoans) {
  GadgetWidget(GadgetTermWeeks)->show();  // as the weekly frequencies show it
  Focus(GadgetTermWeeks);
  EXPECT_EQ(Window().StatusText().toStdString(),
            "Enter the loan term in WEEKS -OR- the number of weeks to a 'balloon' payment (Weekly or Bi-weekly "
            "schedule only!)");
  Type("2601");
  Leave();
  EXPECT_EQ(Text(GadgetTermWeeks), "2601") << "the limit is the calculation's";
  EXPECT_TRUE(Session.DataModified);
  EXPECT_EQ(Text(GadgetTermYears), "0");
}

}  // namespace
