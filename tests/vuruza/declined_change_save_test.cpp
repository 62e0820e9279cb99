// A value typed over a loan term under a schedule on screen, then saved at
// once with Ctrl+S or left with Enter: the field asks whether the schedule may
// go. No keeps the old value, on screen and in the file saved. The boxes are real
// ones, so that the main window is activated again as each closes and its
// focused field gets the focus back, as under a window system.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "event_deadline.h"
#include "ids.h"
#include "loan_window_env.h"
#include "main_shell.h"
#include "number_text.h"

namespace {

class DeclinedChangeSaveTest : public LoanWindowTest {
 protected:
  void SetUp() override {
    LoanWindowTest::SetUp();
    // The real boxes, not the scripted answers of the test's guard.
    guard_.reset();
    QObject::connect(&answering_, &QTimer::timeout, [this] { Answer(); });
    answering_.start(20);
  }
  void TearDown() override {
    answering_.stop();
    LoanWindowTest::TearDown();
  }
  // Each box answered No where it offers it (the recalculation question; the
  // unsaved changes before the next case's loan opens), any other closed with
  // its default button; each title kept.
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || answered_ == box) return;
    answered_ = box;
    titles_.push_back(box->windowTitle().toStdString());
    QAbstractButton* no = box->button(QMessageBox::No);
    if (no) no->click();
    else if (QAbstractButton* chosen = box->defaultButton()) chosen->click();
    else box->reject();
  }

  QTimer answering_;
  QPointer<QMessageBox> answered_;
  std::vector<std::string> titles_;
};

TEST_F(DeclinedChangeSaveTest, NoToTheScheduleQuestionKeepsTheOldValue) {
  struct Case {
    GadgetId field;
    const char* typed;
    const char* key;
  };
  const Case cases[] = {
      {GadgetLoanAmount, "60000", "prin"},
      {GadgetInterestRate, "9.5", "lnrt"},
      {GadgetPeriodicPayment, "777", "ppmt"},
      {GadgetContractDate, "12/20/2024", "lndt"},
      {GadgetFirstPaymentDate, "1/20/2025", "pmt1"},
  };
  const std::pair<const char*, Qt::KeyboardModifiers> ways[] = {{"Ctrl+S", Qt::ControlModifier},
                                                                {"Enter", Qt::NoModifier}};
  for (const auto& [way, modifiers] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way) + " " + c.key);
      const std::string loan = Loan("S1_interest_only_saved.vnx");
      Open(loan);
      const std::string stored = Stored(loan, c.key);
      const std::string shown = Text(c.field);
      Activate();
      // A change of its own first, so that the loan is saved whatever the question's answer.
      Focus(GadgetLoanName);
      Edit(GadgetLoanName)->end(false);
      Type(" renamed");
      Focus(c.field);
      Edit(c.field)->selectAll();
      Type(c.typed);
      titles_.clear();
      QTest::keyClick(Focused(), modifiers == Qt::NoModifier ? Qt::Key_Return : Qt::Key_S, modifiers);
      ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kEventDeadlineMs));
      ASSERT_FALSE(titles_.empty());
      EXPECT_EQ(titles_[0], "Please confirm change...");
      EXPECT_EQ(StripThousands(Text(c.field)), StripThousands(shown));
      EXPECT_EQ(Stored(loan, c.key), stored);
      EXPECT_GT(ListRows(), 1) << "the schedule stays";
    }
  }
}

// The same for the loan's choices: a new item picked with the keyboard, then
// the loan saved at once or the list left.
TEST_F(DeclinedChangeSaveTest, NoToTheScheduleQuestionKeepsTheOldChoice) {
  struct Case {
    GadgetId list;
    const char* key;
  };
  const Case cases[] = {{GadgetFrequency, "freq"}, {GadgetInterestBasis, "calc"}, {GadgetFullPayLast, "bldu"}, {GadgetRateType, "fixvar"}};
  const std::pair<const char*, Qt::Key> ways[] = {{"Ctrl+S", Qt::Key_S}, {"Tab", Qt::Key_Tab}};
  for (const auto& [way, key] : ways) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(way) + " " + c.key);
      const std::string loan = Loan("S1_interest_only_saved.vnx");
      Open(loan);
      const std::string stored = Stored(loan, c.key);
      const int shown = Shell()->form.State(c.list);
      Activate();
      Focus(GadgetLoanName);
      Edit(GadgetLoanName)->end(false);
      Type(" renamed");
      Focus(c.list);
      titles_.clear();
      QTest::keyClick(Focused(), shown > 0 ? Qt::Key_Up : Qt::Key_Down);
      ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kEventDeadlineMs));
      // The rate type asks as soon as it is picked; the others as they are left.
      if (titles_.empty()) {
        ASSERT_NE(Shell()->form.State(c.list), shown);
        QTest::keyClick(Focused(), key, key == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, kEventDeadlineMs));
      } else {
        QTest::keyClick(Focused(), key, key == Qt::Key_S ? Qt::ControlModifier : Qt::NoModifier);
      }
      ASSERT_FALSE(titles_.empty());
      EXPECT_EQ(titles_[0], "Please confirm change...");
      EXPECT_EQ(Shell()->form.State(c.list), shown);
      EXPECT_EQ(Stored(loan, c.key), stored);
      EXPECT_GT(ListRows(), 1) << "the schedule stays";
    }
  }
}

}  // namespace
