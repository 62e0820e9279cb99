// Saving a loan saves its comments as the report tab shows them: a line typed
// and left, a line still being typed, a Bold toggle pressed, with or without
// "Save changes to Comments". The file opened again shows them, and a loan that
// no longer differs from its file ends or is replaced without a question; one
// that does still asks. On the real window, with the mouse and the keys.
#include <QPoint>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "beep.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "shown_whole.h"

namespace {

class SavedCommentsTest : public LoanWindowTest {
 protected:
  void ShowReportTab() {
    Activate();  // as the user's click into the window brings it back after the file dialog
    QTabBar* bar = Window().TabPanel()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(TabReport).center());
    ASSERT_EQ(Session.CurrentTab, TabReport);
  }
  static QTextEdit* Line(int line) { return qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(line))); }
  // A click into the line, after its text.
  static void ClickLine(int line) {
    QWidget* viewport = Line(line)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 4, viewport->height() / 2));
    ASSERT_EQ(Focused(), Line(line));
  }
  static void ClickBold(int line) {
    QWidget* toggle = GadgetWidget(BoldToggleOf(line));
    QTest::mouseClick(toggle, Qt::LeftButton, {}, toggle->rect().center());
  }
  bool SaveOffered() { return Window().ToolButton(MenuFileSave)->isEnabled(); }
  // Ctrl+X, then the program as it goes on when the user stays (the tests run
  // no loop that would end it).
  void ExitAsked(int answer, size_t expectedBoxes) {
    Answers boxes(expectedBoxes == 0 ? std::vector<int>{} : std::vector<int>{answer});
    Keys(Qt::Key_X);
    EXPECT_EQ(boxes.Asked().size(), expectedBoxes);
    if (expectedBoxes > 0) {
      EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
    }
    EXPECT_EQ(QuitRequested, expectedBoxes == 0) << "ends at once only without a question";
    QuitRequested = false;
  }
};

// Each edit on screen, then Save by Ctrl+S or the File menu's Save As: the file
// holds the comment line as shown, Save is no longer offered, Exit ends the
// program at once, and the file opened again shows the line so.
TEST_F(SavedCommentsTest, WhatTheLinesShowIsSavedAndNothingIsLeftToAsk) {
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::function<void(const std::string& loan)> save;
    int line;                  // the line the case changes, 0-based
    const char* stored;        // its value in the file: the text and the bold flag
  };
  const auto ctrlS = [this](const std::string&) { Keys(Qt::Key_S); };
  const auto saveAs = [this](const std::string& loan) {
    Answers replace({mb::IdYes});  // "File Already Exists"
    SaveAs(loan);
  };
  const Case cases[] = {
      {"typed, another line clicked, Ctrl+S",
       [] {
         ClickLine(2);
         Type("Prepayment allowed.");
         ClickLine(3);
       },
       ctrlS, 2, "Prepayment allowed.0"},
      {"typed, Ctrl+S in the line",
       [] {
         ClickLine(2);
         Type("Prepayment allowed.");
       },
       ctrlS, 2, "Prepayment allowed.0"},
      {"a Bold toggle, Ctrl+S", [] { ClickBold(0); }, ctrlS, 0,
       "This schedule assumes that all payments are made ON the due date shown.1"},
      {"typed, then Bold, Save As",
       [] {
         ClickLine(4);
         Type("Late fees apply.");
         ClickBold(4);
       },
       saveAs, 4, "Late fees apply.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string loan = Loan("E2.vnx");
    Open(loan);
    ShowReportTab();
    c.edit();
    EXPECT_TRUE(SaveOffered());
    c.save(loan);
    EXPECT_EQ(Stored(loan, "cmnt" + std::to_string(c.line)), c.stored);
    EXPECT_FALSE(Session.DataModified);
    EXPECT_FALSE(SaveOffered());
    EXPECT_FALSE(Window().MenuItem(MenuFileSave)->isEnabled());
    ExitAsked(mb::IdCancel, 0);

    Open(loan);
    ShowReportTab();
    const std::string value = c.stored;
    EXPECT_EQ(Line(c.line)->toPlainText().toStdString(), value.substr(0, value.size() - 1));
    EXPECT_EQ(shell_->form.State(BoldToggleOf(c.line)), value.back() == '1' ? 1 : 0);
    EXPECT_EQ(Line(c.line)->font().bold(), value.back() == '1');
    EXPECT_FALSE(SaveOffered());
    shown_whole::SavePicture(Window(), ("saved_comments_" + std::to_string(c.line)).c_str());
  }
}

// Ctrl+N after the save replaces the loan without a question; a comment changed
// after the save asks again, by Exit and by New.
TEST_F(SavedCommentsTest, AChangeAfterTheSaveStillAsks) {
  const std::string loan = Loan("E2.vnx");
  Open(loan);
  ShowReportTab();
  ClickBold(0);
  Keys(Qt::Key_S);
  {
    Answers none;
    Keys(Qt::Key_N);
    EXPECT_EQ(Text(GadgetLoanName), "") << "a new loan, nothing asked";
  }

  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a line typed", [] {
         ClickLine(1);
         Type("Subject to approval.");
       }},
      {"a Bold toggle", [] { ClickBold(0); }},
  };
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    Open(loan);
    ShowReportTab();
    change();
    ExitAsked(mb::IdCancel, 1);
    Answers asked({mb::IdNo});  // the change thrown away for the next case
    Keys(Qt::Key_N);
    ASSERT_EQ(asked.Asked().size(), 1u);
    EXPECT_EQ(asked.Asked()[0].title, "CAUTION");
  }
}

// A line the data file cannot hold stops the save with its message: the file
// stays as it was, and the line keeps its text and the focus.
TEST_F(SavedCommentsTest, ALineTheFileCannotHoldStopsTheSave) {
  const std::string loan = Loan("E2.vnx");
  Open(loan);
  const std::string before = Bytes(loan);
  ShowReportTab();
  ClickLine(2);
  Line(2)->insertPlainText("Paid in \u20BD");
  Answers boxes({mb::IdOk});
  Keys(Qt::Key_S);
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
  EXPECT_EQ(Bytes(loan), before);
  EXPECT_EQ(Focused(), Line(2));
  EXPECT_EQ(Line(2)->toPlainText().toStdString(), "Paid in \u20BD");
}

// A comment line takes the 250 characters its help line names: 1,279 typed
// into line 4 give 250, each one more a beep, and that is what is saved. A
// longer line a file holds is shown and saved whole, and kept through a
// reopening; typing into it adds nothing, and it can still be shortened.
TEST_F(SavedCommentsTest, ALineTakesTheCharactersItsHelpLineNamesAndALongerOneStaysWhole) {
  std::string typed;
  for (int i = 0; typed.size() < 1279; ++i) typed += "Clause " + std::to_string(i) + " applies. ";
  typed.resize(1279);
  const std::string loan = Loan("E2.vnx");
  Open(loan);
  ShowReportTab();
  ClickLine(3);
  EXPECT_EQ(Window().StatusText().toStdString(),
            "Enter a comment/disclaimer (250 characters maximum)");
  ResetBeepCount();
  Type(typed.c_str());
  EXPECT_EQ(Line(3)->toPlainText().toStdString(), typed.substr(0, 250));
  EXPECT_EQ(BeepCount(), 1279 - 250);
  Keys(Qt::Key_S);
  EXPECT_EQ(Stored(loan, "cmnt3"), typed.substr(0, 250) + "0");

  // A line of 1,279 characters in the file.
  const std::string bytes = Bytes(loan);
  const size_t at = bytes.find("\ncmnt3=") + 7;
  std::ofstream(loan, std::ios::binary) << bytes.substr(0, at) + typed + "0" + bytes.substr(bytes.find('\r', at));
  Open(loan);
  ShowReportTab();
  EXPECT_EQ(Line(3)->toPlainText().toStdString(), typed);
  ClickLine(3);
  ResetBeepCount();
  Type("x");
  EXPECT_EQ(BeepCount(), 1);
  Keys(Qt::Key_Home);  // Ctrl+Home: the start of the line, past its wrapping
  Type("y");
  EXPECT_EQ(Line(3)->toPlainText().toStdString(), typed);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Line(3)->toPlainText().toStdString(), typed.substr(1));
  Keys(Qt::Key_S);
  EXPECT_EQ(Stored(loan, "cmnt3"), typed.substr(1) + "0");
  Open(loan);
  ShowReportTab();
  EXPECT_EQ(Line(3)->toPlainText().toStdString(), typed.substr(1));
}

}  // namespace
