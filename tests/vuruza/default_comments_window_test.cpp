// The default comments window on its real widgets: the rows it opens with, the
// editors' keys and limits, the bold toggles, and when Save and Cancel ask.
#include <QAbstractButton>
#include <QApplication>
#include <QSize>
#include <QStatusBar>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "beep.h"
#include "clipboard_offers.h"
#include "default_comments_state.h"
#include "default_comments_window.h"
#include "ids.h"
#include "message_box.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "whole_frames.h"
#include "gadget_registry.h"
#include "menu_command_env.h"
#include "paste_cases.h"
#include "message_box_codes.h"
#include "program_fonts.h"
#include "scaled_run.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

constexpr const char* kEntryHelp = "Enter a comment/disclaimer (250 characters maximum)";

class DefaultCommentsWindowTest : public MenuCommandTest {
 protected:
  void TearDown() override {
    if (QWidget* window = WindowWidget(WindowDefaultComments)) window->close();
    MenuCommandTest::TearDown();
  }
  // Runs the window on `rows` and `act` in it once it is up; the result then.
  static std::string Run(const std::string& rows, const std::function<void()>& act) {
    WhenActive(WindowDefaultComments, [act](QWidget&) { act(); });
    Session.FormParam = rows;
    DefaultCommentsWindow();
    return Session.FormParam;
  }
  static QTextEdit* Editor(int row) { return qobject_cast<QTextEdit*>(GadgetWidget(DefCommentEditor(row))); }
  static std::string Text(int row) { return Editor(row)->toPlainText().toStdString(); }
  static QAbstractButton* Toggle(int row) { return qobject_cast<QAbstractButton*>(GadgetWidget(DefCommentToggle(row))); }
  static void Focus(int id) { GadgetWidget(id)->setFocus(Qt::TabFocusReason); }
  static QWidget* Focused() { return QApplication::focusWidget(); }
  static void Type(const char* keys) { QTest::keyClicks(Focused(), keys); }
  static void Key(Qt::Key key) { QTest::keyClick(Focused(), key); }
  static void Press(int button) { ClickButton(GadgetWidget(button)); }
  static std::string Status() {
    return qobject_cast<QStatusBar*>(GadgetWidget(MenuStatusBarDefComments))->currentMessage().toStdString();
  }
};

TEST_F(DefaultCommentsWindowTest, OpensWithTheGivenRowsAndTheirFlags) {
  const struct {
    const char* rows;
    const char* second;
    bool secondBold;
  } cases[] = {
      {"", " ", false},
      {"First0~Second1~Third0~ 0~Fifth0~", "Second", true},
  };
  for (const auto& c : cases) {
    const std::string result = Run(c.rows, [&c] {
      EXPECT_EQ(Text(1), c.second);
      EXPECT_EQ(Toggle(1)->isChecked(), c.secondBold);
      EXPECT_EQ(Editor(1)->font().bold(), c.secondBold);
      EXPECT_FALSE(Toggle(0)->isChecked());
      EXPECT_TRUE(Toggle(0)->isEnabled());
      for (int row = 1; row < 5; ++row) EXPECT_FALSE(Toggle(row)->isEnabled()) << "row " << row;
      EXPECT_EQ(Focused(), Editor(0));
      if (const char* shots = std::getenv("SHOT_DIR"))
        WindowWidget(WindowDefaultComments)->grab().save(QString(shots) + "/default_comments_window.png");
      Press(GadgetDefCommentsCancel);
    });
    EXPECT_EQ(result, "CANCEL") << c.rows;
  }
}

// A line the preferences file cannot hold is refused on leaving and by Save;
// Cancel still closes the window.
TEST_F(DefaultCommentsWindowTest, ALineThePreferencesCannotHoldIsRefused) {
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdOk, mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("One0~Two0~ 0~ 0~Five0~", [&] {
    Focus(DefCommentEditor(1));
    Editor(1)->setPlainText("Zw\u0142oka \u2264 30 dni");
    Focus(DefCommentEditor(2));
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "These characters cannot be saved:  \u0142 \u2264\r\n\r\n"
                                     "Please replace or remove them.");
    EXPECT_EQ(Focused(), Editor(1));
    Press(GadgetDefCommentsSave);
    ASSERT_EQ(boxes.Asked().size(), 2u);
    EXPECT_EQ(boxes.Asked()[1].title, "Illegal entry...");
    EXPECT_EQ(Focused(), Editor(1));
    EXPECT_TRUE(WindowWidget(WindowDefaultComments)->isVisible());
    Press(GadgetDefCommentsCancel);  // discard? Yes
  });
  EXPECT_EQ(result, "CANCEL");
  EXPECT_EQ(boxes.Asked().size(), 3u);
}

TEST_F(DefaultCommentsWindowTest, KeysOfTheEditors) {
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  ResetBeepCount();
  const std::string result = Run("One0~Two0~ 0~ 0~Five0~", [] {
    Focus(DefCommentEditor(2));
    Editor(2)->clear();
    EXPECT_FALSE(Toggle(2)->isEnabled());
    Type("a\"b~c");
    EXPECT_EQ(Text(2), "abc") << "the double quote and the tilde are refused";
    EXPECT_EQ(BeepCount(), 1);
    EXPECT_EQ(Status(), "The '~' character cannot be used in a comment/disclaimer");
    EXPECT_TRUE(Toggle(2)->isEnabled()) << "a row with text offers bold";
    Editor(2)->insertPlainText(QString(300, 'x'));
    EXPECT_EQ(Text(2).size(), 250u) << "250 characters at most";
    Key(Qt::Key_Escape);
    EXPECT_EQ(Text(2), " ");
    Focus(DefCommentEditor(2));
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), Editor(1)) << "Shift+Tab goes back, not on to the next row";
    Focus(DefCommentEditor(4));
    Key(Qt::Key_Return);
    EXPECT_EQ(Focused(), GadgetWidget(GadgetDefCommentsSave));
    EXPECT_EQ(Text(4), "Five");
    Focus(DefCommentEditor(3));
    Editor(3)->insertPlainText("Ends in line breaks\r\n\r\n");
    Focus(DefCommentEditor(0));
    EXPECT_EQ(Text(3), "Ends in line breaks");
    Press(GadgetDefCommentsSave);
  });
  EXPECT_EQ(result, "SAVE");
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].text, "The double-quote character cannot be used in this field.");
  EXPECT_EQ(Text(3), "Ends in line breaks") << "the caller reads the rows from the hidden window";
}

// Tab goes along the focus chain as Shift+Tab comes back: a row's bold toggle,
// while it is enabled, lies between the row and the next one.
TEST_F(DefaultCommentsWindowTest, TabReachesTheEnabledBoldToggles) {
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("One0~Two0~ 0~ 0~Five0~", [] {
    Focus(DefCommentEditor(1));
    Type("x");
    ASSERT_TRUE(Toggle(1)->isEnabled());
    Focus(DefCommentEditor(0));
    for (int next : {DefCommentToggle(0), DefCommentEditor(1), DefCommentToggle(1), DefCommentEditor(2),
                     DefCommentEditor(3), DefCommentEditor(4), static_cast<GadgetId>(GadgetDefCommentsSave)}) {
      Key(Qt::Key_Tab);
      EXPECT_EQ(Focused(), GadgetWidget(next)) << "towards " << next;
    }
    Press(GadgetDefCommentsCancel);  // discard? Yes
  });
  EXPECT_EQ(result, "CANCEL");
}

// Pasted into an empty row, text goes in as the same characters typed would:
// a line break as a blank, no more than 250 characters, a double quote left
// out with its message and a "~" with the beep and its help line. A clipboard
// that offers nothing yet (its owner has not answered) pastes nothing, and of
// formatted text only the plain text goes in.
TEST_F(DefaultCommentsWindowTest, APasteGoesInAsTypedTextDoes) {
  const QString thousand = ThousandCharactersOnTwentyLines();
  const std::pair<PasteCase, std::string> cases[] = {
      {{[] { OfferTextOnClipboard("Ten chars."); }, Qt::Key_V, Qt::ControlModifier, "Ten chars.", 0}, kEntryHelp},
      {{[&] { OfferTextOnClipboard(thousand); }, Qt::Key_Insert, Qt::ShiftModifier,
        QString(thousand).replace('\n', ' ').left(250).toStdString(), 1},
       "A comment/disclaimer holds 250 characters at most"},
      {{[] { OfferTextOnClipboard("He said \"hi\"\r\nthere"); }, Qt::Key_V, Qt::ControlModifier, "He said hi there", 0},
       kEntryHelp},
      {{[] { OfferTextOnClipboard("Days~30"); }, Qt::Key_V, Qt::ControlModifier, "Days30", 1},
       "The '~' character cannot be used in a comment/disclaimer"},
      {{[] { OfferNothingOnClipboard(); }, Qt::Key_V, Qt::ControlModifier, "", 0}, kEntryHelp},
      {{[] { OfferRichAndPlainOnClipboard("**Bold** words", "<b>Bold</b> words", "Plain words"); }, Qt::Key_V,
        Qt::ControlModifier, "Plain words", 0},
       kEntryHelp},
  };
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("One0~Two0~ 0~ 0~Five0~", [&] {
    for (const auto& [paste, status] : cases) {
      SCOPED_TRACE(paste.kept.substr(0, 20));
      Focus(DefCommentEditor(1));
      Editor(2)->clear();
      Focus(DefCommentEditor(2));
      ExpectPasted(Editor(2), paste);
      EXPECT_EQ(Status(), status);
    }
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].text, "The double-quote character cannot be used in this field.");
    Press(GadgetDefCommentsCancel);  // discard? Yes
  });
  EXPECT_EQ(result, "CANCEL");
}

// Each row shows its whole box at the scale the test program runs at, laid
// out as the start-up chooses at 96, 120 and 144 dots per inch.
TEST_F(DefaultCommentsWindowTest, EachRowShowsItsWholeBox) {
  for (const QSize size : {QSize(790, 564), QSize(988, 705), QSize(1185, 846)}) {
    SetLayoutScale(size.width(), size.height());
    Run("One0~Two0~ 0~ 0~Five0~", [&size] {
      ExpectWholeFrames(*WindowWidget(WindowDefaultComments), {Editor(0), Editor(1), Editor(2), Editor(3), Editor(4)},
                        100, QString("default_comments_%1").arg(size.width()));
      Press(GadgetDefCommentsCancel);
    });
  }
}

TEST(DefaultCommentsScaledTest, EachRowShowsItsWholeBoxAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "DefaultCommentsWindowTest.EachRowShowsItsWholeBox"), 0);
}

// A row at its 250 characters takes no more, wherever the caret stands, and
// loses none of its own; a longer row the preferences hold is kept as it is.
TEST_F(DefaultCommentsWindowTest, ARowStopsAtItsLimitAndALongerOneIsKept) {
  const std::string longer(400, 'a');
  const std::string full = "First" + std::string(240, 'b') + "Last.";
  ResetBeepCount();
  const std::string result = Run(longer + "0~" + full + "0~ 0~ 0~ 0~", [&] {
    Focus(DefCommentEditor(0));
    Type("z");
    EXPECT_EQ(Text(0), longer);
    Focus(DefCommentEditor(1));
    QTest::keyClick(Focused(), Qt::Key_Home, Qt::ControlModifier);
    Type("z");
    EXPECT_EQ(Text(1), full);
    EXPECT_EQ(BeepCount(), 2);
    EXPECT_EQ(Status(), "A comment/disclaimer holds 250 characters at most");
    Press(GadgetDefCommentsCancel);
  });
  EXPECT_EQ(result, "CANCEL");
}

TEST_F(DefaultCommentsWindowTest, WhatCountsAsAChange) {
  ScriptedMessageBoxes boxes({mb::IdOk, mb::IdNo, mb::IdYes}, FailOnUnexpectedBox());
  const std::string result = Run("One1~ 0~ 0~ 0~ 0~", [] {
    Focus(DefCommentEditor(0));
    Type("X");
    Key(Qt::Key_Backspace);
    Focus(DefCommentEditor(1));
    Press(GadgetDefCommentsSave);  // text changed back: There are no changes to save... OK
    EXPECT_EQ(Focused(), GadgetWidget(GadgetDefCommentsCancel));
    Focus(DefCommentToggle(0));
    Press(DefCommentToggle(0));  // bold off differs from the row's flag
    EXPECT_FALSE(Editor(0)->font().bold());
    Focus(DefCommentToggle(0));
    Press(DefCommentToggle(0));  // back on: the change stays counted
    EXPECT_TRUE(Editor(0)->font().bold());
    WindowWidget(WindowDefaultComments)->close();  // discard? No
    EXPECT_TRUE(WindowWidget(WindowDefaultComments)->isVisible());
    EXPECT_EQ(Focused(), Editor(0));
    Press(GadgetDefCommentsCancel);  // discard? Yes
  });
  EXPECT_EQ(result, "CANCEL");
  ASSERT_EQ(boxes.Asked().size(), 3u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  EXPECT_EQ(boxes.Asked()[1].text, "Do you want to discard any changes made?");
  EXPECT_EQ(boxes.Asked()[1].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
}

}  // namespace
