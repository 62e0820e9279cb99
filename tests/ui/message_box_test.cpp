#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "file_name_items.h"
#include "scaled_run.h"
#include "whole_title.h"

namespace {

class MessageBoxTest : public QtTest {
 protected:
  void SetUp() override {
    owner = std::make_unique<QWidget>();
    ShowAndActivate(*owner);
  }
  std::unique_ptr<QWidget> owner;
};

TEST_F(MessageBoxTest, ScriptAnswersInOrderAndRecordsTheQuestions) {
  ScriptedMessageBoxes script({mb::IdNo, mb::IdOk}, FailOnUnexpectedBox());
  EXPECT_EQ(ShowMessageBox(owner.get(), "Save now?", "Unsaved", mb::YesNo | mb::IconQuestion), mb::IdNo);
  EXPECT_EQ(ShowMessageBox(nullptr, "Done", "Info", mb::IconInformation), mb::IdOk);
  ASSERT_EQ(script.Asked().size(), 2u);
  EXPECT_EQ(script.Asked()[0].title, "Unsaved");
  EXPECT_EQ(script.Asked()[0].text, "Save now?");
  EXPECT_EQ(script.Asked()[0].flags, 0x24);
  EXPECT_EQ(script.Remaining(), 0u);
}

TEST_F(MessageBoxTest, BoxesOutsideTheScriptAreReportedAndDismissed) {
  std::vector<std::string> reports;
  ScriptedMessageBoxes script({mb::IdYes}, [&](const AskedMessageBox& asked, const std::string&) {
    reports.push_back(asked.title);
  });
  // IdYes is no button of an OK/Cancel box.
  EXPECT_EQ(ShowMessageBox(nullptr, "t", "wrong answer", mb::OkCancel), mb::IdCancel);
  EXPECT_EQ(ShowMessageBox(nullptr, "t", "one too many", mb::YesNo), mb::IdNo);
  EXPECT_EQ(reports, (std::vector<std::string>{"wrong answer", "one too many"}));
}

TEST_F(MessageBoxTest, RealBoxShowsIconButtonsAndDefaultAsFlagsSay) {
  struct Case {
    int flags;
    QMessageBox::Icon icon;
    std::vector<QString> buttons;
    int answerOfDefault;
  };
  const Case cases[] = {
      {mb::Ok | mb::IconStop, QMessageBox::Critical, {"OK"}, mb::IdOk},
      {mb::YesNo | mb::IconQuestion, QMessageBox::Question, {"Yes", "No"}, mb::IdYes},
      {mb::YesNo | mb::IconQuestion | mb::DefButton2, QMessageBox::Question, {"Yes", "No"}, mb::IdNo},
      {mb::YesNoCancel | mb::IconExclamation | mb::DefButton3, QMessageBox::Warning, {"Yes", "No", "Cancel"},
       mb::IdCancel},
      {mb::OkCancel | mb::IconInformation, QMessageBox::Information, {"OK", "Cancel"}, mb::IdOk},
  };
  for (const Case& c : cases) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<QString> buttons;
    QString text;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      icon = box->icon();
      text = box->text();
      for (QAbstractButton* b : box->buttons()) buttons.push_back(b->text().remove('&'));
      box->defaultButton()->click();
    });
    const int answer = ShowMessageBox(owner.get(), "line one\r\nline two", "Title", c.flags);
    EXPECT_EQ(answer, c.answerOfDefault) << c.flags;
    EXPECT_EQ(icon, c.icon) << c.flags;
    std::sort(buttons.begin(), buttons.end());
    std::vector<QString> expected = c.buttons;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(buttons, expected) << c.flags;
    EXPECT_EQ(text, "line one\nline two");
  }
}

// A box that must leave part of its owner in sight stands beside that part,
// not centred over the owner; a script answers it like any other box.
// A short text under a long title: the box is as wide as its title needs
// for the window manager to show it whole.
TEST_F(MessageBoxTest, ABoxIsWideEnoughForItsTitle) {
  int width = 0, needed = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    width = box->width();
    needed = WholeTitleWidth(*box);
    box->grab().save(QString::fromStdString(testing::TempDir() + "message_box_title.png"));
    box->accept();
  });
  ShowMessageBox(owner.get(), "Your changes have been saved.", "Default Header Text updated",
                 mb::Ok | mb::IconInformation);
  EXPECT_GT(needed, 0);
  EXPECT_GE(width, needed);
}

TEST_F(MessageBoxTest, ABoxClearOfAPartLeavesThePartInSight) {
  owner->resize(600, 360);
  auto* panel = new QWidget(owner.get());
  panel->setGeometry(10, 90, 280, 174);
  panel->show();
  QRect boxFrame;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    boxFrame = box->frameGeometry();
    box->defaultButton()->click();
  });
  EXPECT_EQ(ShowMessageBoxClearOf(owner.get(), *panel, "The file 'a.vnx' is too old to convert...", "Title",
                                  mb::Ok | mb::IconExclamation),
            mb::IdOk);
  ASSERT_FALSE(boxFrame.isEmpty());
  EXPECT_FALSE(boxFrame.intersects(QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size())));

  ScriptedMessageBoxes script({mb::IdNo}, FailOnUnexpectedBox());
  EXPECT_EQ(ShowMessageBoxClearOf(owner.get(), *panel, "Overwrite?", "Title", mb::YesNo), mb::IdNo);
  ASSERT_EQ(script.Asked().size(), 1u);
  EXPECT_EQ(script.Asked()[0].text, "Overwrite?");
}

// A file named in Windows-1252 bytes, not UTF-8, is named in the box as the
// lists show it, and the script records the bytes the program asked with.
TEST_F(MessageBoxTest, AFileNameOfWindows1252BytesShowsReadably) {
  const std::string text = "The file:\r\n\t/data/caf\xE9.vnx\r\ncould not be read.";
  QString shown;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = box->text();
    box->defaultButton()->click();
  });
  ShowMessageBox(owner.get(), text, "Title", mb::Ok | mb::IconStop);
  EXPECT_EQ(shown, QString::fromUtf8("The file:\n\t/data/caf\u00E9.vnx\ncould not be read."));

  ScriptedMessageBoxes script({mb::IdOk}, FailOnUnexpectedBox());
  ShowMessageBox(owner.get(), text, "Title", mb::Ok);
  ASSERT_EQ(script.Asked().size(), 1u);
  EXPECT_EQ(script.Asked()[0].text, text);
}

// A message that names a long file shows all of it: the path wraps after its
// folders, and a name too long for a line goes on in the next, where the box
// cut it at its edge; what is copied from it is the message as given.
// (The test below runs this at 1.25 too.)
TEST_F(MessageBoxTest, ALongPathWrapsAndShowsWhole) {
  const ScopedUserLocale german(QLocale("de_DE"));
  // A name of 250 bytes, copied from Windows: as long as a name can be.
  const std::string name = "Darlehen_M\xFCller_" + std::string(232, 'x') + ".vnx";
  const std::string path = "/home/lender/.local/share/Vantorel10/Data/Daten/Sicherung_\xE4/Kunden_\xFC/" + name;
  const std::string text = "The file:\r\n\t" + path +
                           "\r\ncould not be added to the archive file.\r\n\r\nAborting the backup procedure.";
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shown = true;
    auto* label = box->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_NE(label, nullptr);
    // The text laid out as the label lays it out, in the room it has: no line wider.
    QTextDocument laidOut;
    laidOut.setDefaultFont(label->font());
    laidOut.setDocumentMargin(0);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WordWrap);
    laidOut.setDefaultTextOption(wrapping);
    laidOut.setPlainText(label->text());
    laidOut.setTextWidth(label->contentsRect().width());
    EXPECT_LE(laidOut.idealWidth(), label->contentsRect().width());
    EXPECT_LE(laidOut.size().height(), label->contentsRect().height());
    EXPECT_TRUE(box->screen()->availableGeometry().contains(box->frameGeometry()));
    box->grab().save(QString::fromStdString(testing::TempDir()) +
                     QString("message_box_long_path_at_%1.png").arg(box->devicePixelRatioF()));
    // The text selected with the mouse and copied.
    label->setSelection(0, static_cast<int>(label->text().size()));
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    box->defaultButton()->click();
  });
  ShowMessageBox(owner.get(), text, "Error during backup...", mb::Ok | mb::IconStop);
  EXPECT_TRUE(shown);
  const QString copied = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(copied.contains("\t" + FileNameText(path) + "\n")) << copied.toStdString();
}

TEST(MessageBoxScaledTest, ALongPathWrapsAndShowsWholeAtOneAndAQuarter) {
  EXPECT_EQ(RunScaled("1.25", "MessageBoxTest.ALongPathWrapsAndShowsWhole"), 0);
}

}  // namespace
