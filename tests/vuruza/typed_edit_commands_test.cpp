// What is being typed counts: every command that asks about unsaved changes,
// and Save, first end the edit of the field that has the focus, as leaving it
// would; Save is offered as soon as the field's text differs from its
// snapshot. On the real window, with the keys, the menu and the close box.
#include <QCloseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"

namespace {

class TypedEditCommandsTest : public LoanWindowTest {
 protected:
  // The loan's name field, typed into and not left.
  void TypeIntoName(const std::string& loan) {
    Open(loan);
    Activate();
    Focus(GadgetLoanName);
    ASSERT_FALSE(Window().ToolButton(MenuFileSave)->isEnabled());
    Edit(GadgetLoanName)->end(false);
    Type("!");
    ASSERT_FALSE(Session.DataModified) << "counted only when the edit ends";
    EXPECT_TRUE(Window().ToolButton(MenuFileSave)->isEnabled()) << "offered while typed";
    EXPECT_TRUE(Window().MenuItem(MenuFileSave)->isEnabled());
  }
  void Press(Qt::Key key) { QTest::keyClick(Focused(), key, Qt::ControlModifier); }
};

TEST_F(TypedEditCommandsTest, SaveIsOfferedWhileTheTextDiffersFromItsSnapshot) {
  TypeIntoName(Loan("E2.vnx"));
  Key(Qt::Key_Backspace);
  EXPECT_FALSE(Window().ToolButton(MenuFileSave)->isEnabled()) << "back as it was";
  Focus(GadgetLoanAmount);
  Type("7");
  EXPECT_TRUE(Window().ToolButton(MenuFileSave)->isEnabled());
  Key(Qt::Key_Escape);
  EXPECT_FALSE(Window().ToolButton(MenuFileSave)->isEnabled()) << "Escape brings the snapshot back";
  EXPECT_FALSE(Window().MenuItem(MenuFileSave)->isEnabled());
}

TEST_F(TypedEditCommandsTest, SaveTakesTheFieldBeingTyped) {
  const std::string loan = Loan("E2.vnx");
  TypeIntoName(loan);
  Answers boxes;
  Press(Qt::Key_S);
  EXPECT_TRUE(boxes.Asked().empty()) << "not \"There are no changes to save\"";
  EXPECT_EQ(Stored(loan, "name"), "E2 odd days!");
  EXPECT_FALSE(Session.DataModified);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanName)) << "the field keeps the focus";
  EXPECT_FALSE(Window().ToolButton(MenuFileSave)->isEnabled());
}

// Exit by Ctrl+X, the menu and the close box, New and Open: each asks about
// the name typed; Cancel keeps the loan, the field and its text.
TEST_F(TypedEditCommandsTest, CommandsThatAskAboutChangesCountTheFieldBeingTyped) {
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"Ctrl+X", [this] { Press(Qt::Key_X); }},
      {"Exit in the menu", [this] { Window().MenuItem(MenuExit)->trigger(); }},
      {"the close box", [this] { Window().close(); }},
      {"Ctrl+N", [this] { Press(Qt::Key_N); }},
      {"Ctrl+O", [this] { Press(Qt::Key_O); }},
  };
  for (const auto& [command, run] : commands) {
    SCOPED_TRACE(command);
    TypeIntoName(Loan("E2.vnx"));
    Answers boxes({mb::IdCancel});
    QuitRequested = false;
    run();
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "CAUTION");
    EXPECT_FALSE(QuitRequested);
    EXPECT_TRUE(Session.DataModified);
    EXPECT_EQ(Text(GadgetLoanName), "E2 odd days!");
    // Nothing more to ask: the loan is put back as it was opened.
    Fill(GadgetLoanName, "E2 odd days");
    Session.DataModified = false;
  }
}

// A field that refuses what it holds stops the command: the user is told, and
// the focus is back in the field. New does not check what it would clear, but
// the save its question offers does.
TEST_F(TypedEditCommandsTest, ARefusedEntryStopsTheCommand) {
  const std::string loan = Loan("E2.vnx");
  Open(loan);
  const std::string before = Bytes(loan);
  Activate();
  Focus(GadgetLoanAmount);
  Edit(GadgetLoanAmount)->setText("12.3.4");
  struct Case {
    Qt::Key key;
    std::vector<int> answers;
    std::vector<std::string> titles;
  };
  const Case cases[] = {
      {Qt::Key_S, {mb::IdOk}, {"Illegal entry..."}},
      {Qt::Key_X, {mb::IdOk}, {"Illegal entry..."}},
      {Qt::Key_N, {mb::IdYes, mb::IdOk}, {"CAUTION", "Illegal entry..."}},
  };
  for (const Case& c : cases) {
    Answers boxes(c.answers);
    QuitRequested = false;
    Press(c.key);
    std::vector<std::string> titles;
    for (const AskedMessageBox& asked : boxes.Asked()) titles.push_back(asked.title);
    EXPECT_EQ(titles, c.titles) << c.key;
    EXPECT_EQ(Focused(), GadgetWidget(GadgetLoanAmount));
    EXPECT_FALSE(QuitRequested);
    EXPECT_EQ(Text(GadgetLoanAmount), "12.3.4");
  }
  EXPECT_EQ(Bytes(loan), before);
}

}  // namespace
