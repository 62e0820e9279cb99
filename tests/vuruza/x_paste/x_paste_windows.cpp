// A comment line, a row of the default comments editor and block 1 of the
// header-text editor pasted into under a real X server while another process,
// a program built on Tk, owns the clipboard. The test paste_under_x_test.cpp
// runs this program there with every core kept busy; on its own it has no X
// server to run on.
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "clipboard_offers.h"
#include "clipboard_owner.h"
#include "default_comments_state.h"
#include "default_comments_window.h"
#include "gadget_registry.h"
#include "header_text_state.h"
#include "header_text_window.h"
#include "ids.h"
#include "main_loop.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "qt_test_env.h"
#include "tab_options_env.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

struct Paste {
  QString copied;
  std::string kept;  // what the empty box holds after the paste
};

// The pastes into an empty `box`, each first as the user made it: a program
// has just taken the clipboard, a second later the box is clicked and 0.3 s
// later Ctrl+V pressed, while the program may not have the clipboard yet.
// Then once it has it, with Shift+Insert; and once it has given it up, with
// the clipboard left without an owner.
void PasteFromAnotherProgram(QTextEdit* box, const std::vector<Paste>& pastes) {
  for (const Paste& paste : pastes) {
    SCOPED_TRACE(paste.kept.substr(0, 20));
    box->clear();
    Owner().Take(paste.copied);
    QTest::qWait(1000);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::qWait(300);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const std::string first = box->toPlainText().toStdString();
    EXPECT_TRUE(first.empty() || first == paste.kept) << first.substr(0, 40);
    ASSERT_TRUE(Owner().Answered("owned"));
    box->clear();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box->toPlainText().toStdString(), paste.kept);
    Owner().Release();
    ASSERT_TRUE(Owner().Answered("released"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText().toStdString(), paste.kept) << "pasted from a clipboard without an owner";
  }
}

std::vector<Paste> Pastes(int limit) {
  const QString thousand = ThousandCharactersOnTwentyLines();
  return {{"Ten chars.", "Ten chars."}, {thousand, QString(thousand).replace('\n', ' ').left(limit).toStdString()}};
}

class XClipboardPasteTest : public TabOptionsTest {};

TEST_F(XClipboardPasteTest, CommentLine) {
  ShowTab(TabReport);
  PasteFromAnotherProgram(qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(4))), Pastes(250));
}

// A double quote in a pasted text brings its message. Answered, the line goes
// on after what went in, as after a typed quote: the main window's activation,
// which selects the last field's whole text, comes as the box goes, not later
// from the window system, when the next key would type over the line.
TEST_F(XClipboardPasteTest, TheLineGoesOnAfterThePasteOnceTheQuoteMessageIsAnswered) {
  MainLoop loop(*shell_);
  guard_.reset();  // the message is a real box, answered with Enter below
  ShowTab(TabReport);
  auto* line = qobject_cast<QTextEdit*>(GadgetWidget(CommentEditorOf(4)));
  line->clear();
  Owner().Take("ab\"cd");
  ASSERT_TRUE(Owner().Answered("owned"));
  QTest::mouseClick(line->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
  int answered = 0;
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [&answered] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++answered;
      QTest::keyClick(box, Qt::Key_Return);
    }
  });
  answer.start(100);
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  answer.stop();
  EXPECT_EQ(answered, 1);
  QTest::qWait(500);
  QTest::keyClicks(QApplication::focusWidget(), "Z");
  EXPECT_EQ(line->toPlainText().toStdString(), "abcdZ");
}

TEST_F(XClipboardPasteTest, DefaultCommentsEditor) {
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  WhenActive(WindowDefaultComments, [](QWidget&) {
    PasteFromAnotherProgram(qobject_cast<QTextEdit*>(GadgetWidget(DefCommentEditor(0))), Pastes(250));
    ClickButton(GadgetWidget(GadgetDefCommentsCancel));  // discard? Yes
  });
  Session.FormParam = "";
  DefaultCommentsWindow();
  if (QWidget* window = WindowWidget(WindowDefaultComments)) window->close();
}

TEST_F(XClipboardPasteTest, HeaderBlockOne) {
  ScriptedMessageBoxes boxes({mb::IdYes}, FailOnUnexpectedBox());
  WhenActive(WindowHeaderText, [](QWidget&) {
    PasteFromAnotherProgram(HdrEditorWidget(0), Pastes(1000));
    ClickButton(GadgetWidget(GadgetHdrCancel));  // discard? Yes
  });
  Session.FormParam = "Custom";
  HeaderTextWindow();
  if (QWidget* window = WindowWidget(WindowHeaderText)) window->close();
}

}  // namespace
