// The questions asked while the loan form is on screen, through the real
// dialogs: each stands beside the form's input column, so that the figures
// they ask about (the Periodic Payment first) stay in sight, in English at
// 1.0 and in German at 1.25.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command_steps.h"
#include "event_deadline.h"
#include "form_reset.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_terms.h"
#include "loan_window_env.h"
#include "locale_settings.h"
#include "main_bindings.h"
#include "main_loop.h"
#include "preferences.h"
#include "program_state.h"
#include "schedule_grid_proc.h"
#include "test_locales.h"
#include "window_helpers.h"
#include "window_wait.h"

namespace {

struct Seen {
  std::string title;
  bool overForm;
};

class QuestionsBesideLoanFormTest : public LoanWindowTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LoanWindowTest::SetUp();
    const bool english = GetParam();
    loop_.reset();
    LocaleSetup(english ? DotLocale() : CommaLocale());
    Build(english ? 790 : 988, english ? 564 : 705);
    BindMainHandlers();
    SubclassScheduleList();
    Program.ProgramFolder = Folder();
    DataFolder = Folder();
    loop_ = std::make_unique<MainLoop>(*shell_);
    guard_.reset();
    answering_.setInterval(20);
    QObject::connect(&answering_, &QTimer::timeout, [this] { Answer(); });
  }
  void TearDown() override {
    answering_.stop();
    LoanWindowTest::TearDown();
  }

  // Whether a window covers part of the loan form's fields on screen (the
  // options window meets the column's scroll bar by design).
  static bool OverForm(const QWidget& window) {
    const auto* form = qobject_cast<QScrollArea*>(GadgetWidget(GadgetInputArea));
    if (!form || !form->isVisible()) return false;
    const QWidget* fields = form->viewport();
    return window.frameGeometry().intersects(QRect(fields->mapToGlobal(QPoint(0, 0)), fields->size()));
  }

  // Each real box as it comes: seen, then answered by its title.
  void Answer() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || (!seen_.empty() && answered_ == box)) return;
    answered_ = box;
    const std::string title = box->windowTitle().toStdString();
    seen_.push_back({title, OverForm(*box)});
    const auto found = answers_.find(title);
    const QMessageBox::StandardButton pressed = found != answers_.end() ? found->second : QMessageBox::Ok;
    if (QAbstractButton* button = box->button(pressed)) button->click();
    else box->reject();
  }

  std::vector<Seen> seen_;
  std::map<std::string, QMessageBox::StandardButton> answers_;
  QTimer answering_;
  QPointer<QMessageBox> answered_;
};

std::string Covering(const std::vector<Seen>& seen) {
  std::string out;
  for (const Seen& s : seen)
    if (s.overForm) out += "\"" + s.title + "\" ";
  return out;
}

// Variable Rate chosen under a calculated schedule: the two questions before
// the options window, the window, and its question on a loan without a first
// adjustment, answered No before the window is cancelled.
TEST_P(QuestionsBesideLoanFormTest, ChoosingVariableRate) {
  Open(Loan("E1.vnx"));
  ASSERT_GT(ListRows(), 0);
  answers_ = {{"Please confirm change...", QMessageBox::Yes},
              {"Recalc payment amount...", QMessageBox::No},
              {"Please verify entries...", QMessageBox::No}};
  bool windowOverForm = true;
  WhenActive(WindowVarRateOptions, [&](QWidget& dialog) {
    windowOverForm = OverForm(dialog);
    ClickButton(GadgetWidget(GadgetVarAccept));
    // Its question asked and answered.
    WaitUntil([&] {
      return !seen_.empty() && seen_.back().title == "Please verify entries..." &&
             !qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    });
    ClickButton(GadgetWidget(GadgetVarCancel));
  });
  answering_.start();
  Activate();
  auto* combo = qobject_cast<QComboBox*>(GadgetWidget(GadgetRateType));
  combo->setFocus(Qt::TabFocusReason);
  QTest::keyClick(combo, Qt::Key_Down);
  ASSERT_TRUE(QTest::qWaitFor([] { return WindowWidget(WindowVarRateOptions) == nullptr; }, kEventDeadlineMs));
  answering_.stop();
  std::vector<std::string> titles;
  for (const Seen& s : seen_) titles.push_back(s.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"Please confirm change...", "Recalc payment amount...",
                                              "Please verify entries..."}));
  EXPECT_EQ(Covering(seen_), "");
  EXPECT_FALSE(windowOverForm);
}

// An accelerated Canadian loan copied from the loan calculator without its
// payment, then calculated: the payment is worked out and its payout told.
TEST_P(QuestionsBesideLoanFormTest, ThePayoutOfACopiedAcceleratedLoan) {
  Program.SuppressEvents = true;
  ResetLoanForm(shell_->bench);
  ResetLoanCalculator(shell_->bench);
  Program.SuppressEvents = false;
  Session.DataModified = false;
  SelectTab(TabCalculators);
  answers_ = {{"Please note...", QMessageBox::No}};
  answering_.start();
  qobject_cast<QAbstractButton*>(GadgetWidget(GadgetCalcCdn))->click();
  shell_->form.SetState(GadgetCalcFrequencyCdn, FreqAccelWeeklyCdn - FreqAnnualCdn);
  for (const auto& [field, text] : {std::pair{GadgetCalcAmount, "100,000.00"}, {GadgetCalcRate, "6.0000"},
                                    {GadgetCalcYears, "0"}, {GadgetCalcMonths, "0"}, {GadgetCalcWeeks, "1300"},
                                    {GadgetCalcPayment, "0.00"}})
    Fill(field, InLocale(text));
  ClickButton(GadgetWidget(GadgetCalcButtonCopy));
  ASSERT_EQ(Session.CurrentTab, TabSchedule);
  ClickButton(GadgetWidget(GadgetCalcButton));
  ASSERT_GT(ListRows(), 0);
  answering_.stop();
  ASSERT_FALSE(seen_.empty());
  EXPECT_EQ(seen_.back().title, "For your information...");
  EXPECT_EQ(Covering(seen_), "");
  EXPECT_EQ(Text(GadgetPeriodicPayment), InLocale("159.95"));
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, QuestionsBesideLoanFormTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "English" : "German");
                         });

}  // namespace
