// A question that opens right after another, under the pointer or the key
// that answered the first one, takes only what the user does to it once it is
// up: not the second click of a double-click, not a held key's repeats. The
// events go the way the window system's
// do, through the application's window-system queue to the box's window.
#include "message_box.h"
#include "message_box_codes.h"
#include "qt_test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "event_deadline.h"

namespace {

class QuestionInputTest : public QtTest {
 protected:
  void SetUp() override {
    owner = std::make_unique<QWidget>();
    owner->resize(600, 400);
    ShowAndActivate(*owner);
    // After every press and release the tests before sent: the window system's clock runs on.
    clock = QTest::lastMouseTimestamp + 10 * QTest::mouseDoubleClickInterval;
  }
  void TearDown() override { QTest::lastMouseTimestamp = clock + 10 * QTest::mouseDoubleClickInterval; }

  // The two questions of a deleted first payment, one right after the other,
  // their Yes at the same place; the second only after a Yes to the first.
  std::vector<int> AskBoth() {
    std::vector<int> answers{
        ShowMessageBox(owner.get(), "Are you sure you want to delete the payment?", "Question", kQuestion)};
    if (answers.back() == mb::IdYes)
      answers.push_back(
          ShowMessageBox(owner.get(), "Are you sure you want to adjust the payment?", "Question", kQuestion));
    return answers;
  }

  // Calls `act` once for each box that comes up, with its number from 0, once it is shown and active.
  void OnEachBox(const std::function<void(QMessageBox&, int)>& act) {
    QObject::connect(&poll, &QTimer::timeout, [this, act] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || !box->isActiveWindow() || acted.count(box->text())) return;
      acted.insert(box->text());
      act(*box, static_cast<int>(acted.size()) - 1);
    });
    poll.start(10);
  }

  static QPushButton* Button(QMessageBox& box, QMessageBox::StandardButton which) {
    return qobject_cast<QPushButton*>(box.button(which));
  }

  // A press or release of the left button at `global`, stamped `time`, as the window system gives it to `box`.
  static void Mouse(QMessageBox& box, QEvent::Type type, QPoint global, int time) {
    QWindow* window = box.windowHandle();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    qt_handleMouseEvent(window, QPointF(window->mapFromGlobal(global)), QPointF(global), held, Qt::LeftButton, type,
                        Qt::NoModifier, time);
  }

  // A key pressed on the box as the window system gives it, a repeat of a held key or not.
  static void KeyPress(QMessageBox& box, Qt::Key key, bool repeat) {
    const QString text = key == Qt::Key_Return ? QString("\r") : key == Qt::Key_Escape ? QString(QChar(27)) : QString();
    QTest::simulateEvent(box.windowHandle(), true, key, Qt::NoModifier, text, repeat);
  }

  static constexpr int kQuestion = mb::YesNo | mb::IconQuestion;
  std::unique_ptr<QWidget> owner;
  int clock = 0;
  QTimer poll;
  std::set<QString> acted;
};

// A double-click on the first question's Yes (the clicks 100 ms apart): its
// second click comes to the second question, which stays up; a click the user
// then gives it answers it.
TEST_F(QuestionInputTest, TheSecondClickOfADoubleClickAnswersNoQuestion) {
  QPoint yes;
  bool secondStayedUp = false;
  OnEachBox([&](QMessageBox& box, int index) {
    QPushButton* button = Button(box, QMessageBox::Yes);
    if (index == 0) {
      yes = button->mapToGlobal(button->rect().center());
      Mouse(box, QEvent::MouseButtonPress, yes, clock);
      Mouse(box, QEvent::MouseButtonRelease, yes, clock + 40);
      return;
    }
    ASSERT_TRUE(button->rect().contains(button->mapFromGlobal(yes))) << "the second Yes stands elsewhere";
    Mouse(box, QEvent::MouseButtonPress, yes, clock + 100);
    Mouse(box, QEvent::MouseButtonRelease, yes, clock + 140);
    secondStayedUp = box.isVisible();
    if (!secondStayedUp) return;
    QPushButton* no = Button(box, QMessageBox::No);
    const QPoint at = no->mapToGlobal(no->rect().center());
    clock += 10 * QTest::mouseDoubleClickInterval;
    Mouse(box, QEvent::MouseButtonPress, at, clock);
    Mouse(box, QEvent::MouseButtonRelease, at, clock + 40);
  });
  EXPECT_EQ(AskBoth(), (std::vector<int>{mb::IdYes, mb::IdNo}));
  EXPECT_TRUE(secondStayedUp);
}

// Enter held: its repeats answer neither question; Enter pressed again
// answers the first, Escape the second.
TEST_F(QuestionInputTest, AHeldEntersRepeatsAnswerNoQuestion) {
  std::vector<bool> stayedUp;
  OnEachBox([&](QMessageBox& box, int index) {
    QPushButton* yes = Button(box, QMessageBox::Yes);
    for (int repeat = 0; repeat < 3; ++repeat) KeyPress(box, Qt::Key_Return, true);
    stayedUp.push_back(box.isVisible() && !yes->isDown());
    if (!stayedUp.back()) return;
    KeyPress(box, index == 0 ? Qt::Key_Return : Qt::Key_Escape, false);
  });
  EXPECT_EQ(AskBoth(), (std::vector<int>{mb::IdYes, mb::IdNo}));
  EXPECT_EQ(stayedUp, (std::vector<bool>{true, true}));
}

// The left button held on the window below opens a question from its press
// and is let go over the question's default button: the question, which saw
// no press, stays up, and a click the user then gives it answers it. The
// release comes to the question's window, as a window system that gave it
// to the window under the pointer would.
TEST_F(QuestionInputTest, AReleaseWhosePressWentToTheWindowBelowAnswersNothing) {
  class Below : public QWidget {
   public:
    std::function<void()> onPress;

   protected:
    void mousePressEvent(QMouseEvent*) override { onPress(); }
  };
  Below below;
  below.resize(600, 400);
  ShowAndActivate(below);
  std::vector<int> answers;
  below.onPress = [&] {
    answers.push_back(ShowMessageBox(&below, "Are you sure you want to delete the payment?", "Question", kQuestion));
  };
  bool stayedUp = false;
  OnEachBox([&](QMessageBox& box, int) {
    QPushButton* yes = Button(box, QMessageBox::Yes);
    ASSERT_EQ(box.defaultButton(), yes);
    Mouse(box, QEvent::MouseButtonRelease, yes->mapToGlobal(yes->rect().center()), clock + 300);
    stayedUp = box.isVisible();
    if (!stayedUp) return;
    QPushButton* no = Button(box, QMessageBox::No);
    const QPoint at = no->mapToGlobal(no->rect().center());
    clock += 10 * QTest::mouseDoubleClickInterval;
    Mouse(box, QEvent::MouseButtonPress, at, clock);
    Mouse(box, QEvent::MouseButtonRelease, at, clock + 40);
  });
  QWindow* window = below.windowHandle();
  const QPoint held = below.mapToGlobal(QPoint(300, 200));
  qt_handleMouseEvent(window, QPointF(window->mapFromGlobal(held)), QPointF(held), Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, clock);
  WaitUntil([&] { return !answers.empty(); });
  EXPECT_EQ(answers, (std::vector<int>{mb::IdNo}));
  EXPECT_TRUE(stayedUp);
}

}  // namespace
