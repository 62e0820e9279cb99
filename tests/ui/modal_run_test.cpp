// A dialog's own loop over its disabled owner: what the owner and the dialog
// look like while it runs, when the answer is left, and how a run ends early.
#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

#include "event_deadline.h"
#include "modal_run.h"
#include "qt_test_env.h"

namespace {

class ModalRunTest : public QtTest {
 protected:
  void SetUp() override {
    ShowAndActivate(owner_);
    dialog_ = std::make_unique<QWidget>();
    dialog_->show();
  }

  // Fails the test, and ends the run, when it still waits after a while.
  void Guard(ModalRun& run) {
    QTimer::singleShot(kEventDeadlineMs, &run, [&run] {
      ADD_FAILURE() << "the run did not end";
      run.End(-1);
    });
  }

  QWidget owner_;
  std::unique_ptr<QWidget> dialog_;
};

TEST_F(ModalRunTest, TheOwnerWaitsDisabledAndTheAnswerComesBeforeTheDialogHides) {
  ModalRun run;
  Guard(run);
  bool ownerEnabledInLoop = true, runningInLoop = false;
  QTimer::singleShot(0, &run, [&] {
    ownerEnabledInLoop = owner_.isEnabled();
    runningInLoop = run.IsRunning();
    run.End(7);
  });
  int answered = -1;
  bool shownAtAnswer = false, ownerEnabledAtAnswer = true;
  const int code = run.Run(dialog_.get(), &owner_, [&](int ending) {
    answered = ending;
    shownAtAnswer = dialog_->isVisible();
    ownerEnabledAtAnswer = owner_.isEnabled();
  });
  EXPECT_EQ(code, 7);
  EXPECT_EQ(answered, 7);
  EXPECT_FALSE(ownerEnabledInLoop);
  EXPECT_TRUE(runningInLoop);
  EXPECT_TRUE(shownAtAnswer);
  EXPECT_FALSE(ownerEnabledAtAnswer);
  EXPECT_FALSE(run.IsRunning());
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(owner_.isEnabled());
  EXPECT_TRUE(QTest::qWaitForWindowActive(&owner_));
}

TEST_F(ModalRunTest, AnEndWhileTheDialogSetsItselfUpMeansNoLoop) {
  ModalRun run;
  Guard(run);
  run.Begin();
  EXPECT_TRUE(run.IsRunning());
  run.End(3);
  EXPECT_FALSE(run.IsRunning());
  // Any loop would see this before Run returns.
  bool looped = false;
  QTimer::singleShot(0, &run, [&] { looped = true; });
  EXPECT_EQ(run.Run(dialog_.get(), &owner_), 3);
  EXPECT_FALSE(looped);
  EXPECT_FALSE(dialog_->isVisible());
  EXPECT_TRUE(owner_.isEnabled());
  // The early end is spent: the next run waits for its own.
  dialog_->show();
  QTimer::singleShot(0, &run, [&] { run.End(4); });
  EXPECT_EQ(run.Run(dialog_.get(), &owner_), 4);
}

TEST_F(ModalRunTest, AnEndWhileNothingRunsIsLost) {
  ModalRun run;
  run.End(5);
  EXPECT_FALSE(run.IsRunning());
  Guard(run);
  QTimer::singleShot(0, &run, [&] { run.End(6); });
  EXPECT_EQ(run.Run(dialog_.get(), nullptr), 6);
}

// The run as a member of a dialog that is deleted while the run waits.
TEST_F(ModalRunTest, ADialogDeletedDuringItsRunStillGivesTheOwnerBack) {
  struct Dialog : QWidget {
    ModalRun run;
  };
  auto* dialog = new Dialog;
  dialog->show();
  QTimer::singleShot(0, &owner_, [dialog] {
    dialog->run.End(2);
    delete dialog;
  });
  int answered = -1;
  EXPECT_EQ(dialog->run.Run(dialog, &owner_, [&](int ending) { answered = ending; }), 2);
  EXPECT_EQ(answered, 2);
  EXPECT_TRUE(owner_.isEnabled());
}

// The owner made the active window while the dialog waits (the window manager
// gives the focus back to it as a box over it closes, or the user clicks it):
// the dialog comes to the front again, active, as a modal window does, rather
// than staying hidden behind a disabled owner.
TEST_F(ModalRunTest, TheOwnerMadeActiveWhileTheDialogWaitsBringsTheDialogForward) {
  ModalRun run;
  Guard(run);
  dialog_->setWindowTitle("dialog");
  bool dialogUp = false, ownerActivated = false, dialogBack = false;
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &run, [&](QWindow* focused) {
    if (focused && focused == owner_.windowHandle()) ownerActivated = true;
  });
  QTimer::singleShot(0, &run, [&] {
    dialogUp = QTest::qWaitForWindowActive(dialog_.get());
    owner_.activateWindow();
    dialogBack = QTest::qWaitFor(
        [&] { return ownerActivated && QApplication::activeWindow() == dialog_.get(); }, kEventDeadlineMs);
    run.End(1);
  });
  dialog_->activateWindow();
  EXPECT_EQ(run.Run(dialog_.get(), &owner_), 1);
  EXPECT_TRUE(dialogUp);
  EXPECT_TRUE(ownerActivated);
  EXPECT_TRUE(dialogBack);
}

}  // namespace
