// The comment lines, their Bold toggles, the inclusion boxes and the two
// buttons that save the edited lines into the loan's comments or put them back.
#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QScrollBar>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "beep.h"
#include "clipboard_offers.h"
#include "comment_lines.h"
#include "form_fields_env.h"
#include "gadget_registry.h"
#include "ids.h"
#include "main_bindings.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "whole_frames.h"
#include "program_fonts.h"
#include "scaled_run.h"
#include "shown_comments.h"
#include "tab_options_env.h"
#include "window_helpers.h"

namespace {

class CommentLinesTest : public TabOptionsTest {
 protected:
  void SetUp() override {
    TabOptionsTest::SetUp();
    ShowTab(TabReport);
    Session.ScheduleComments = {{{"First line.", "1"}, {"Second line.", "0"}, {"", "0"}, {"", "0"}, {"", "0"}}};
    Program.SuppressEvents = true;
    for (int line = 0; line < 5; ++line) {
      const auto& comment = Session.ScheduleComments[line];
      ShowCommentLine(line, comment[0], comment[1] == "1");
    }
    EnableCommentButtons(false);
    Program.SuppressEvents = false;
    Unchanged();
  }
  static QTextEdit* Editor(int line) { return qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(line))); }
  static std::string LineText(int line) { return Editor(line)->toPlainText().toStdString(); }
  static bool ShownBold(int line) { return Editor(line)->font().bold(); }
  void FocusLine(int line) { Focus(CommentEditorOf(line)); }
  bool ButtonsEnabled() const { return Enabled(GadgetCommentsSave) && Enabled(GadgetCommentsCancel); }
};

TEST_F(CommentLinesTest, EmptyingALineReleasesItsToggleAtOnce) {
  FocusLine(0);
  Editor(0)->selectAll();
  Key(Qt::Key_Delete);
  EXPECT_EQ(State(BoldToggleOf(0)), 0);
  EXPECT_FALSE(Enabled(BoldToggleOf(0)));
  EXPECT_FALSE(ShownBold(0));
  Type("x");
  EXPECT_TRUE(Enabled(BoldToggleOf(0)));
  EXPECT_EQ(State(BoldToggleOf(0)), 0);
}

TEST_F(CommentLinesTest, APastedLineStaysOneLineAndLosesTrailingBlankLines) {
  FocusLine(2);
  Editor(2)->insertPlainText("Payments are due\r\non the first.\r\n\r\n");
  EXPECT_EQ(LineText(2), "Payments are due on the first.  ");
  EXPECT_EQ(Editor(2)->textCursor().position(), 32) << "the caret stays behind what was pasted";
  FocusLine(3);
  EXPECT_EQ(LineText(2), "Payments are due on the first.");
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(ButtonsEnabled());
  EXPECT_EQ(Session.ScheduleComments[2][0], "") << "only Save takes the line in";
}

// A comment the data file cannot hold is refused on leaving, keeping its text
// and the focus, and never reaches the loan's comments.
TEST_F(CommentLinesTest, ALineTheDataFileCannotHoldIsRefused) {
  FocusLine(3);
  Editor(3)->insertPlainText("Fine.");
  FocusLine(2);
  ASSERT_TRUE(ButtonsEnabled());
  Editor(2)->insertPlainText("Paid in \u00A3 or \u20BD \xF0\x9F\x98\x80");
  {
    Answers boxes({mb::IdOk});
    FocusLine(4);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Illegal entry...");
    EXPECT_EQ(boxes.Asked()[0].text, "These characters cannot be saved:  \u20BD \xF0\x9F\x98\x80\r\n\r\n"
                                     "Please replace or remove them.");
  }
  EXPECT_EQ(Focused(), Editor(2));
  EXPECT_EQ(LineText(2), "Paid in \u00A3 or \u20BD \xF0\x9F\x98\x80");
  {
    Answers boxes({mb::IdOk});
    ClickButton(GadgetWidget(GadgetCommentsSave));
    EXPECT_EQ(boxes.Asked().size(), 1u);
  }
  EXPECT_EQ(Session.ScheduleComments[2][0], "");
}

TEST_F(CommentLinesTest, ALineLeftAsTheLoanHasItIsNoChange) {
  FocusLine(1);
  Key(Qt::Key_End);
  Type("  ");
  FocusLine(2);
  EXPECT_EQ(LineText(1), "Second line.");
  EXPECT_FALSE(Session.DataModified);
  EXPECT_FALSE(ButtonsEnabled());
}

// Enter goes on to the next line; Tab goes along the focus chain as Shift+Tab
// comes back, each line's Bold toggle (while the line has text to make bold)
// between it and the next line; both end at the schedule box.
TEST_F(CommentLinesTest, EnterAndTabGoOnToTheScheduleBox) {
  const struct {
    Qt::Key key;
    std::vector<GadgetId> path;
  } cases[] = {
      {Qt::Key_Return,
       {CommentEditorOf(1), CommentEditorOf(2), CommentEditorOf(3), CommentEditorOf(4), GadgetCommentsOnSchedule}},
      {Qt::Key_Tab,
       {BoldToggleOf(0), CommentEditorOf(1), BoldToggleOf(1), CommentEditorOf(2), CommentEditorOf(3),
        CommentEditorOf(4), GadgetCommentsOnSchedule}},
  };
  for (const auto& c : cases) {
    FocusLine(0);
    Key(Qt::Key_End);
    for (GadgetId next : c.path) {
      QWidget* left = Focused();
      Key(c.key);
      EXPECT_EQ(Focused(), GadgetWidget(next)) << "key " << c.key << " towards " << next;
      if (auto* line = qobject_cast<QTextEdit*>(left)) {
        EXPECT_EQ(line->textCursor().position(), 0);
      }
    }
  }
  EXPECT_EQ(LineText(0), "First line.") << "no line break typed";
}

// Shift+Tab goes back through the lines, each line's Bold toggle on the way,
// instead of on to the next line as Tab does.
TEST_F(CommentLinesTest, ShiftTabGoesBackThroughTheLines) {
  Focus(GadgetCommentsOnSchedule);
  std::vector<QWidget*> reached;
  for (int press = 0; press < 10; ++press) {
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    reached.push_back(Focused());
  }
  auto at = reached.begin();
  for (int line = 4; line >= 0; --line) {
    at = std::find(at, reached.end(), GadgetWidget(CommentEditorOf(line)));
    EXPECT_NE(at, reached.end()) << "line " << line << " is reached after the lines below it";
  }
}

// Text dropped on a line the user is not in goes in as typed text does: the
// line takes the focus and keeps no more than its 250 characters.
TEST_F(CommentLinesTest, TextDroppedOnALineStopsAtItsLimit) {
  Focus(GadgetCommentsOnSchedule);
  QMimeData dragged;
  dragged.setText(QString(300, 'x'));
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Editor(3)->viewport(), &enter);
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(Editor(3)->viewport(), &drop);
  EXPECT_EQ(Focused(), Editor(3));
  EXPECT_EQ(LineText(3), std::string(250, 'x'));
}

// Pasted at the start of a line, text goes in as the same characters typed
// would: a line break or a tab as a blank, no more than the line's 250
// characters (with the beep), a double quote left out with its message and a
// control character with the beep; the caret stays behind what went in.
TEST_F(CommentLinesTest, APasteGoesInAsTypedTextDoes) {
  const QString thousand = ThousandCharactersOnTwentyLines();
  const std::string room = QString(thousand).replace('\n', ' ').left(250 - 12).toStdString();
  const struct {
    QString pasted;
    Qt::Key key;
    Qt::KeyboardModifier modifier;
    std::string kept;
    int beeps;
    bool quoteMessage;
  } cases[] = {
      {"Ten chars.", Qt::Key_V, Qt::ControlModifier, "Ten chars.", 0, false},
      {thousand, Qt::Key_Insert, Qt::ShiftModifier, room, 1, false},
      {"Due on\r\nthe first.\n", Qt::Key_V, Qt::ControlModifier, "Due on the first. ", 0, false},
      {"He said \"hi\" there. ", Qt::Key_V, Qt::ControlModifier, "He said hi there. ", 0, true},
      {"Tab\tand\x01 bell\a. ", Qt::Key_Insert, Qt::ShiftModifier, "Tab and bell. ", 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted.left(24).toStdString());
    Program.SuppressEvents = true;
    ShowCommentLine(1, "Second line.", false);
    Program.SuppressEvents = false;
    Focus(GadgetCommentsOnSchedule);
    FocusLine(1);
    Key(Qt::Key_Home);
    OfferTextOnClipboard(c.pasted);
    ResetBeepCount();
    Answers boxes(c.quoteMessage ? std::vector<int>{mb::IdOk} : std::vector<int>{});
    QTest::keyClick(Editor(1), c.key, c.modifier);
    EXPECT_EQ(LineText(1), c.kept + "Second line.");
    EXPECT_EQ(BeepCount(), c.beeps);
    if (c.quoteMessage) ExpectDoubleQuoteRefused(boxes);
    EXPECT_EQ(Focused(), Editor(1));
    EXPECT_EQ(Editor(1)->textCursor().position(), static_cast<int>(c.kept.size()));
  }
}

// A clipboard that offers nothing yet (its owner has not answered) pastes
// nothing, and of formatted text only its plain text goes in.
TEST_F(CommentLinesTest, APasteReadsOnlyTheClipboardsPlainText) {
  FocusLine(1);
  Key(Qt::Key_End);
  OfferNothingOnClipboard();
  QTest::keyClick(Editor(1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(LineText(1), "Second line.");
  OfferRichAndPlainOnClipboard("**Bold** words", "<b>Bold</b> words", " Plain words");
  QTest::keyClick(Editor(1), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(LineText(1), "Second line. Plain words");
}

// Each line shows its whole box at the scale the test program runs at, in the
// window sizes the start-up chooses at 96, 120 and 144 dots per inch: at 1.25
// the larger ones put every other line between two pixel rows.
TEST_F(CommentLinesTest, EachLineShowsItsWholeBox) {
  for (const QSize size : {QSize(790, 564), QSize(988, 705), QSize(1185, 846)}) {
    Build(size.width(), size.height());
    BindMainHandlers();
    ShowTab(TabReport);
    ExpectWholeFrames(Window(), {Editor(0), Editor(1), Editor(2), Editor(3), Editor(4)}, 100,
                      QString("comment_lines_%1").arg(size.width()));
  }
}

TEST(CommentLinesScaledTest, EachLineShowsItsWholeBoxAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "CommentLinesTest.EachLineShowsItsWholeBox"), 0);
}

TEST_F(CommentLinesTest, EscapeBringsBackTheLineAsFocused) {
  FocusLine(1);
  Key(Qt::Key_End);
  Type(" More.");
  Key(Qt::Key_Backspace);
  Key(Qt::Key_Escape);
  EXPECT_EQ(LineText(1), "Second line.");
  EXPECT_EQ(Editor(1)->textCursor().selectedText(), "Second line.");
}

TEST_F(CommentLinesTest, ADoubleQuoteIsRefusedWithItsMessage) {
  Answers boxes({mb::IdOk});
  FocusLine(1);
  Key(Qt::Key_Home);
  Type("\"");
  ExpectDoubleQuoteRefused(boxes);
  EXPECT_EQ(LineText(1), "Second line.");
  EXPECT_EQ(Focused(), Editor(1));
  EXPECT_EQ(Editor(1)->textCursor().position(), 12) << "the caret goes to the end";
  EXPECT_FALSE(Session.DataModified);
}

TEST_F(CommentLinesTest, ControlCharactersBeepButTheEditorsShortcutsWork) {
  FocusLine(1);
  Editor(1)->selectAll();
  QTest::keyClick(Focused(), Qt::Key_C, Qt::ControlModifier);
  Key(Qt::Key_End);
  QTest::keyClick(Focused(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(LineText(1), "Second line.Second line.");
  QTest::keyClick(Focused(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(LineText(1), "Second line.Second line.");
}

TEST_F(CommentLinesTest, TheBoldToggleShowsTheLineBoldAndMovesOn) {
  Click(BoldToggleOf(1));
  EXPECT_TRUE(ShownBold(1));
  EXPECT_NE(Focused(), GadgetWidget(BoldToggleOf(1)));
  EXPECT_TRUE(ButtonsEnabled());
  Click(BoldToggleOf(0));
  EXPECT_FALSE(ShownBold(0));
  EXPECT_TRUE(Session.DataModified) << "a change of the loan, as a line's text is";
  EXPECT_TRUE(SaveButtonEnabled());
  EXPECT_EQ(Session.ScheduleComments[1][1], "0") << "only Save takes the flags in";
}

TEST_F(CommentLinesTest, SaveTakesTheLinesAndCancelPutsThemBack) {
  FocusLine(2);
  Type("  Third line. ");
  Click(BoldToggleOf(2));
  Click(BoldToggleOf(0));
  Click(GadgetCommentsSave);
  using Lines = std::array<std::array<std::string, 2>, 5>;
  const Lines saved{{{"First line.", "0"}, {"Second line.", "0"}, {"Third line.", "1"}, {"", "0"}, {"", "0"}}};
  EXPECT_EQ(Session.ScheduleComments, saved);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_FALSE(ButtonsEnabled());
  EXPECT_EQ(Focused(), GadgetWidget(GadgetStyleColumnar)) << "back to the chosen style";

  FocusLine(1);
  Editor(1)->selectAll();
  Type("Changed");
  Click(BoldToggleOf(1));
  Click(GadgetCommentsCancel);
  EXPECT_EQ(Session.ScheduleComments, saved);
  EXPECT_EQ(LineText(1), "Second line.");
  EXPECT_EQ(State(BoldToggleOf(1)), 0);
  EXPECT_FALSE(ShownBold(1));
  EXPECT_TRUE(ShownBold(2));
  EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(CommentLinesTest, SavingNoLinesDisablesTheInclusionBoxesKeepingTheirTicks) {
  shell_->form.SetState(GadgetCommentsOnSchedule, 1);
  for (int line : {0, 1}) {
    FocusLine(line);
    Editor(line)->selectAll();
    Key(Qt::Key_Delete);
  }
  Click(GadgetCommentsSave);
  EXPECT_FALSE(Enabled(GadgetCommentsOnSchedule));
  EXPECT_FALSE(Enabled(GadgetCommentsOnSummary));
  EXPECT_EQ(State(GadgetCommentsOnSchedule), 1);
  FocusLine(4);
  Type("A line.");
  FocusLine(3);  // leaving the line offers the buttons
  Click(GadgetCommentsSave);
  EXPECT_TRUE(Enabled(GadgetCommentsOnSchedule));
  EXPECT_TRUE(Enabled(GadgetCommentsOnSummary));
}

TEST_F(CommentLinesTest, InclusionBoxes) {
  Click(GadgetCommentsOnSummary);
  EXPECT_TRUE(ButtonsEnabled());
  Focus(GadgetCommentsOnSchedule);
  EXPECT_TRUE(Session.DataModified);
  EXPECT_TRUE(SaveButtonEnabled());

  // Enter from the summary box goes back to the chosen style while there is
  // nothing to save.
  EnableCommentButtons(false);
  Focus(GadgetCommentsOnSummary);
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetStyleColumnar));
  EnableCommentButtons(true);
  Focus(GadgetCommentsOnSummary);
  Key(Qt::Key_Return);
  EXPECT_EQ(Focused(), GadgetWidget(GadgetCommentsSave));
  EXPECT_EQ(State(GadgetCommentsOnSummary), 1) << "Enter ticks nothing";
}

// At the window's default size a line of two rows, bold or not, fits its
// editor without a scroll bar; a longer line still scrolls.
TEST_F(CommentLinesTest, AScrollBarOnlyWhenTheLineDoesNotFit) {
  const std::string twoRows = "This schedule assumes that all payments are made ON the due date shown.";
  const std::string fourRows = twoRows + " " + twoRows;
  Program.SuppressEvents = true;
  for (int line = 0; line < 5; ++line) {
    for (const bool bold : {false, true}) {
      ShowCommentLine(line, twoRows, bold);
      QApplication::processEvents();
      QTextEdit* editor = Editor(line);
      EXPECT_FALSE(editor->verticalScrollBar()->isVisible()) << line << (bold ? " bold" : "");
    }
  }
  ShowCommentLine(0, fourRows, true);
  Program.SuppressEvents = false;
  QApplication::processEvents();
  EXPECT_TRUE(Editor(0)->verticalScrollBar()->isVisible());
}

}  // namespace
