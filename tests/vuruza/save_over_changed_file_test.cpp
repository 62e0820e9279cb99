// Save on the real window when another program has replaced the loan's file
// since it was opened: the question, No leading to Save As, Yes replacing the
// file whole with the loan on screen.
#include "loan_window_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "form_fields_env.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"

namespace {

class SaveOverChangedFileTest : public LoanWindowTest {};

TEST_F(SaveOverChangedFileTest, SaveAsksBeforeReplacingTheFileAndNoLeadsToSaveAs) {
  const std::string loan = Loan("E2.vnx");
  Open(loan);
  Activate();
  Focus(GadgetLoanName);
  Edit(GadgetLoanName)->end(false);
  Type(" renamed");
  // Meanwhile a backup brings back another loan under the same name.
  const std::string restored = Bytes(Loan("E1.vnx"));
  std::filesystem::rename(Loan("E1.vnx"), loan);

  const std::string question = "The file '" + loan +
                               "' was changed by another program since it was opened or last saved.\r\n\r\n"
                               "Replace it with the loan on screen?";
  {
    Answers boxes({mb::IdNo});
    AnswerFileDialog("");
    QTest::keyClick(Focused(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "File changed...");
    EXPECT_EQ(boxes.Asked()[0].text, question);
    EXPECT_EQ(boxes.Asked()[0].flags, mb::YesNo | mb::IconExclamation | mb::DefButton2);
    ASSERT_EQ(dialogTitles_.size(), 2u) << "Open, then Save As";
    EXPECT_EQ(dialogTitles_.back(), "Save As...");
    EXPECT_EQ(Bytes(loan), restored);
    EXPECT_TRUE(Session.DataModified);
  }
  {
    Answers boxes({mb::IdYes});
    Keys(Qt::Key_S);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, question);
  }
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(Stored(loan, "name"), "E2 odd days renamed");
  EXPECT_EQ(Stored(loan, "oddy"), "15") << "the loan on screen, whole";
  Open(loan);
  EXPECT_EQ(Text(GadgetLoanName), "E2 odd days renamed");
}

}  // namespace
