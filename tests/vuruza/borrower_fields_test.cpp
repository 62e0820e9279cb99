// The borrower's lines and the late-fee box of the Borrower Info tab.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box_codes.h"
#include "program_state.h"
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

// The data file keeps 8-bit text: a line it cannot hold is refused on leaving,
// with the characters named, and keeps its text and the focus.
TEST_F(BorrowerFieldsTest, TextTheDataFileCannotHoldIsRefusedOnLeaving) {
  const std::pair<GadgetId, const char*> cases[] = {
      {GadgetBorrowerName, "Anna Wiśniewska"},
      {GadgetBorrowerCity, "Łódź 90-001 \xF0\x9F\x8F\xA0 Łódź"},
  };
  const char* named[] = {"ś", "Ł ź \xF0\x9F\x8F\xA0"};
  for (size_t i = 0; i < 2; ++i) {
    const auto& [field, typed] = cases[i];
    const std::string before = Text(field);
    Focus(field);
    Edit(field)->setText(QString::fromUtf8(typed));
    {
      Answers boxes({mb::IdOk});
      Focus(GadgetAccountNumber);
      ASSERT_EQ(boxes.Asked().size(), 1u) << typed;
      EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
      EXPECT_EQ(boxes.Asked()[0].text, std::string("These characters cannot be saved:  ") + named[i] +
                                           "\r\n\r\nPlease replace or remove them.");
    }
    EXPECT_EQ(Focused(), GadgetWidget(field)) << typed;
    EXPECT_EQ(Text(field), typed);
    EXPECT_FALSE(Session.DataModified);
    Key(Qt::Key_Escape);  // the text from before the edit, not the refused one
    EXPECT_EQ(Text(field), before);
    Focus(GadgetAccountNumber);
    EXPECT_FALSE(Session.DataModified);
  }
}

TEST_F(BorrowerFieldsTest, AChangeOutlastsTheDoubleQuoteRefusal) {
  Focus(GadgetAccountNumber);
  Fill(GadgetBorrowerName, "");
  // The refusal as a real box: it takes the focus, and the field gets it back as the box closes.
  guard_.reset();
  bool closed = false;
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, &closed] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box) return;
    closed = box->windowTitle() == "Please note...";
    box->accept();
    poll->deleteLater();
  });
  poll->start(20);
  Focus(GadgetBorrowerName);
  Type("Ann Lee\"");
  ASSERT_TRUE(closed);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
  EXPECT_EQ(Focused(), GadgetWidget(GadgetBorrowerName));
  Focus(GadgetAccountNumber);
  EXPECT_EQ(Text(GadgetBorrowerName), "Ann Lee");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());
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

class LateFeeTermsTest : public BorrowerFieldsTest {
 protected:
  void SetUp() override {
    BorrowerFieldsTest::SetUp();
    shell_->form.SetState(GadgetLateFee, 1);
    for (GadgetId id : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent}) shell_->form.SetEnabled(id, true);
    Fill(GadgetLateFeeDays, "10");
    Fill(GadgetLateFeeAmount, "0.00");
    Fill(GadgetLateFeePercent, "5.0000");
  }
  void Replace(GadgetId id, const char* text) {
    Focus(id);
    Edit(id)->selectAll();
    Key(Qt::Key_Delete);
    Type(text);
  }
};

TEST_F(LateFeeTermsTest, AmountAndPercentExcludeEachOther) {
  Replace(GadgetLateFeeAmount, "25");
  Focus(GadgetLateFeeDays);
  EXPECT_EQ(Text(GadgetLateFeeAmount), "25.00");
  EXPECT_EQ(Text(GadgetLateFeePercent), "0.0000");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());

  Replace(GadgetLateFeePercent, "5");
  Focus(GadgetLateFeeDays);
  EXPECT_EQ(Text(GadgetLateFeePercent), "5.0000");
  EXPECT_EQ(Text(GadgetLateFeeAmount), "0.00");
}

TEST_F(LateFeeTermsTest, LeftTermsTakeTheirMasks) {
  struct Case {
    GadgetId field;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      {GadgetLateFeeDays, "", "0"},           {GadgetLateFeeDays, "12345", "12345"},
      {GadgetLateFeeAmount, "", "0.00"},      {GadgetLateFeeAmount, "1234.5", "1,234.50"},
      {GadgetLateFeePercent, "", "0.0000"},   {GadgetLateFeePercent, "12.34567", "12.3457"},
      {GadgetLateFeePercent, "150", "150.0000"},
  };
  for (const Case& c : cases) {
    Replace(c.field, c.typed);
    Focus(GadgetBorrowerName);
    EXPECT_EQ(Text(c.field), c.shown) << c.typed;
  }
}

TEST_F(LateFeeTermsTest, OnlyARealChangeMarksTheLoan) {
  for (GadgetId id : {GadgetLateFeeDays, GadgetLateFeeAmount, GadgetLateFeePercent}) {
    Focus(id);
    EXPECT_EQ(Edit(id)->selectedText(), Edit(id)->text()) << "the whole text is selected";
  }
  Replace(GadgetLateFeePercent, "5.00");
  Focus(GadgetBorrowerName);
  EXPECT_EQ(Text(GadgetLateFeePercent), "5.0000");
  EXPECT_FALSE(Session.DataModified);
  EXPECT_FALSE(SaveButtonEnabled());
}

TEST_F(LateFeeTermsTest, TypingKeepsToWhatTheTermHolds) {
  Focus(GadgetLateFeeDays);
  Key(Qt::Key_End);
  Type(".5x");
  EXPECT_EQ(Text(GadgetLateFeeDays), "105") << "no separator in whole days";
  Fill(GadgetLateFeeAmount, "0.00");
  Focus(GadgetLateFeeAmount);
  Type(".");
  EXPECT_EQ(Text(GadgetLateFeeAmount), "0.");
  EXPECT_EQ(Edit(GadgetLateFeeAmount)->cursorPosition(), 2);
  Type("5.");
  EXPECT_EQ(Text(GadgetLateFeeAmount), "0.5") << "one separator only";
  Key(Qt::Key_Escape);
  EXPECT_EQ(Text(GadgetLateFeeAmount), "0.00");

  Answers boxes({mb::IdOk});
  Type("\"");
  ExpectDoubleQuoteRefused(boxes);
  EXPECT_EQ(Text(GadgetLateFeeAmount), "0.00");
}

TEST_F(LateFeeTermsTest, EnterGoesOnAsTheTermsNeed) {
  struct Case {
    GadgetId from;
    const char* amount;
    GadgetId to;
  };
  const Case cases[] = {
      {GadgetLateFeeDays, "0.00", GadgetLateFeeAmount},
      {GadgetLateFeeAmount, "0.00", GadgetLateFeePercent},
      {GadgetLateFeeAmount, "12.00", GadgetBorrowerName},  // no percentage needed
      {GadgetLateFeePercent, "0.00", GadgetBorrowerName},
  };
  for (const Case& c : cases) {
    Fill(GadgetLateFeeAmount, c.amount);
    Fill(GadgetLateFeePercent, "0.0000");  // leaving a percentage would clear the amount
    Focus(c.from);
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), GadgetWidget(c.to)) << c.from << " with " << c.amount;
  }
}

TEST_F(LateFeeTermsTest, ATermTooWideForItsFieldIsRefusedNotCut) {
  Answers boxes({mb::IdOk});
  Replace(GadgetLateFeeDays, "123456");
  Focus(GadgetBorrowerName);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
  EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconStop);
  EXPECT_EQ(Text(GadgetLateFeeDays), "123456");
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLateFeeDays));
  EXPECT_FALSE(Session.DataModified);
}

}  // namespace
