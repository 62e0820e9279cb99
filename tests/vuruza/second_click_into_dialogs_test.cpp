// A fast double-click on a question's answer, or on a button, answers that
// one window: the dialog it opens under the pointer takes nothing of the
// second click, neither in its file list nor on its fields. The clicks go the
// way the window system's do, through the application's window-system queue,
// 80 ms apart at one place, the second once the dialog is up.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "event_deadline.h"
#include "file_chooser.h"
#include "file_dialog_wait.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_window_env.h"
#include "program_state.h"
#include "window_wait.h"

namespace {

class SecondClickIntoDialogsTest : public LoanWindowTest {
 protected:
  void SetUp() override {
    LoanWindowTest::SetUp();
    guard_.reset();  // the questions are the real boxes, clicked as the user clicks them
    // After every press and release the tests before sent: the window system's clock runs on.
    clock = QTest::lastMouseTimestamp + 10 * QTest::mouseDoubleClickInterval;
  }
  void TearDown() override {
    QTest::lastMouseTimestamp = clock + 10 * QTest::mouseDoubleClickInterval;
    LoanWindowTest::TearDown();
  }

  // A press and a release of the left button at `global`, `ms` after the
  // double-click began, as the window system gives them to `widget`'s window.
  void Click(QWidget& widget, QPoint global, int ms) {
    QWindow* window = widget.window()->windowHandle();
    const QPointF local(window->mapFromGlobal(global));
    qt_handleMouseEvent(window, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                        Qt::NoModifier, clock + ms);
    qt_handleMouseEvent(window, local, QPointF(global), Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                        Qt::NoModifier, clock + ms + 40);
  }

  // The first click on `button` of the question `command` asks, the second
  // once the file dialog it leads to is up; `seen` looks at the dialog then.
  void DoubleClickIntoFileDialog(QMessageBox::StandardButton button, const std::function<void()>& command,
                                 const std::function<void(FileChooser&, QPoint)>& seen) {
    QPoint at;
    bool answered = false, looked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!answered && box && box->isVisible() && box->isActiveWindow()) {
        answered = true;
        QAbstractButton* answer = box->button(button);
        at = answer->mapToGlobal(answer->rect().center());
        Click(*box, at, 0);
        return;
      }
      QDialog* shown = ShownFileDialog();
      auto* dialog = dynamic_cast<FileChooser*>(shown);
      if (!answered || looked || !dialog) return;
      looked = true;
      seen(*dialog, at);
      dialog->reject();
    });
    poll.start(10);
    command();
    WaitUntil([&] { return looked; });
    EXPECT_TRUE(looked) << "no file dialog came";
  }

  // Loans enough in the test's folder that the file dialog's list is full of them.
  void FillTheFolder() {
    for (int n = 10; n < 60; ++n)
      std::filesystem::copy_file(Folder() + "/E1.vnx", Folder() + "/Loan " + std::to_string(n) + ".vnx");
  }

  // The second click on the dialog's file list, where the first one was, and
  // what the dialog shows after it: the name it proposed and no file picked.
  void ExpectTheListTakesNothing(FileChooser& dialog, QPoint at) {
    auto* list = dialog.findChild<QTreeWidget*>("listView");
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    QWidget* viewport = list->viewport();
    const QPoint inList = viewport->mapFromGlobal(at);
    ASSERT_TRUE(viewport->rect().contains(inList)) << "the second click lands outside the file list";
    ASSERT_NE(list->itemAt(inList), nullptr) << "the second click lands on no file";
    const QString proposed = name->text();
    Click(dialog, at, 80);
    if (const char* out = std::getenv("VANTOREL_SCREENSHOTS")) dialog.grab().save(QString(out) + "/second_click.png");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(name->text(), proposed);
    EXPECT_TRUE(list->selectedItems().isEmpty());
  }

  int clock = 0;
};

// Alt+F4 on an edited loan, and a double-click on Yes to "You have not
// saved...": Save As keeps the loan's own name, not that of the file under the
// second click, which Save would then have replaced.
TEST_F(SecondClickIntoDialogsTest, SaveAsFromTheExitQuestion) {
  Open(Loan("E1.vnx"));
  FillTheFolder();
  Session.DataModified = true;
  DoubleClickIntoFileDialog(
      QMessageBox::Yes, [&] { Window().close(); },
      [&](FileChooser& dialog, QPoint at) { ExpectTheListTakesNothing(dialog, at); });
}

// Ctrl+O on an edited loan, and a double-click on No to "You have not saved
// your current data": the Open dialog picks no file under the second click.
TEST_F(SecondClickIntoDialogsTest, OpenFromTheUnsavedDataQuestion) {
  Open(Loan("E1.vnx"));
  FillTheFolder();
  Session.DataModified = true;
  DoubleClickIntoFileDialog(
      QMessageBox::No, [&] { Keys(Qt::Key_O); },
      [&](FileChooser& dialog, QPoint at) { ExpectTheListTakesNothing(dialog, at); });
}

// A double-click on the schedule's Insert button: Insert New Payment, a
// window of the program's own, takes nothing of the second click: its payment
// date, whose whole text it opens selected for typing over, stays so. Where it
// opens is for the screen and the window manager to say; here it is under the
// pointer, its date where the first click was.
TEST_F(SecondClickIntoDialogsTest, InsertNewPaymentFromItsButton) {
  Calculate();
  SelectRow(3);
  QWidget* insert = GadgetWidget(GadgetInsertButton);
  const QPoint at = insert->mapToGlobal(insert->rect().center());
  bool looked = false;
  QString selectedBefore, selectedAfter;
  WhenActive(WindowInsertPayment, [&](QWidget& dialog) {
    looked = true;
    auto* date = qobject_cast<QLineEdit*>(GadgetWidget(GadgetInsDate));
    dialog.move(dialog.pos() + at - date->mapToGlobal(QPoint(date->width() / 4, date->height() / 2)));
    ASSERT_TRUE(date->rect().contains(date->mapFromGlobal(at)));
    selectedBefore = date->selectedText();
    Click(dialog, at, 80);
    selectedAfter = date->selectedText();
    QTest::mouseClick(GadgetWidget(GadgetInsCancel), Qt::LeftButton);
  });
  Click(*insert, at, 0);
  WaitUntil([&] { return looked && !WindowWidget(WindowInsertPayment); });
  EXPECT_TRUE(looked) << "Insert New Payment did not open";
  EXPECT_FALSE(selectedBefore.isEmpty());
  EXPECT_EQ(selectedAfter, selectedBefore);
}

}  // namespace
