// The borrower's lines and the late-fee box of the Borrower Info tab.
#include "tab_options_env.h"

namespace {

class BorrowerFieldsTest : public TabOptionsTest {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    Fill(GadgetBorrowerName, "Ann Lee");
    Fill(GadgetBorrowerAddress1, "12 Elm Street");
    ShowTab(TabBorrower);
    Unchanged();
  }
};

TEST_F(BorrowerFieldsTest, ADoubleQuoteIsRefusedWithItsMessage) {
  Answers boxes({mb::IdOk});
  Focus(GadgetBorrowerName);
  Key(Qt::Key_Home);
  Type("\"");
  ExpectDoubleQuoteRefused(boxes);
  EXPECT_EQ(Text(GadgetBorrowerName), "Ann Lee");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBorrowerName));
  EXPECT_EQ(Edit(GadgetBorrowerName)->cursorPosition(), 7);
  Focus(GadgetAccountNumber);
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(BorrowerFieldsTest, OnlyARealChangeMarksTheLoan) {
  for (GadgetId id : {GadgetBorrowerName, GadgetBorrowerAddress1, GadgetBorrowerAddress2, GadgetBorrowerCity,
                      GadgetAccountNumber}) {
    Focus(id);
    EXPECT_EQ(Edit(id)->selectedText(), Edit(id)->text()) << "the whole text is selected";
    Key(Qt::Key_Return);
  }
  Focus(GadgetBorrowerAddress1);
  Key(Qt::Key_End);
  Type(" ");
  Focus(GadgetBorrowerCity);
  EXPECT_EQ(Text(GadgetBorrowerAddress1), "12 Elm Street");
  EXPECT_FALSE(Session.DataModified);
  EXPECT_FALSE(SaveButtonEnabled());

  Type("  Springfield ");
  Focus(GadgetAccountNumber);
  EXPECT_EQ(Text(GadgetBorrowerCity), "Springfield");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled()) << "at once, not at the next command-state update";
}

TEST_F(BorrowerFieldsTest, EnterMovesOnAndEscapeBringsBackTheLine) {
  Focus(GadgetBorrowerName);
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBorrowerAddress1));
  Type("34 Oak Road");
  Key(Qt::Key_Escape);
  EXPECT_EQ(Text(GadgetBorrowerAddress1), "12 Elm Street");
  EXPECT_EQ(Edit(GadgetBorrowerAddress1)->selectedText(), "12 Elm Street");
}

TEST_F(BorrowerFieldsTest, TheLateFeeBoxSwitchesItsTermsAndKeepsThem) {
  const GadgetId terms[] = {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent};
  shell_->form.SetState(GadgetLateFee, 1);
  for (GadgetId id : terms) shell_->form.SetEnabled(id, true);
  Fill(GadgetLateFeeDays, "10");
  Click(GadgetLateFee);
  for (GadgetId id : terms) EXPECT_FALSE(Enabled(id)) << id;
  EXPECT_EQ(Text(GadgetLateFeeDays), "10");
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBorrowerName)) << "past the disabled terms";
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());

  Unchanged();
  Click(GadgetLateFee);
  for (GadgetId id : terms) EXPECT_TRUE(Enabled(id)) << id;
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLateFeeDays));
  EXPECT_TRUE(Session.DataModified);
}

}  // namespace
