// What the schedule's dialogs refuse stands over the dialog it came from,
// centred on it: the user's eyes are on the dialog, and the main window's
// loan form it would otherwise stand beside is on another tab. In English at
// 1.0 and in German at 1.25.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "event_deadline.h"
#include "first_payment_window.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "main_bindings.h"
#include "program_state.h"
#include "schedule_dialogs_env.h"
#include "schedule_grid_proc.h"
#include "test_locales.h"
#include "window_wait.h"

namespace {

class BoxesOverScheduleDialogsTest : public ScheduleDialogsTest, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    ScheduleDialogsTest::SetUp();
    const bool english = GetParam();
    LocaleSetup(english ? DotLocale() : CommaLocale());
    Build(english ? 790 : 988, english ? 564 : 705);
    BindMainHandlers();
    SubclassScheduleList();
    guard_.reset();  // the real boxes, where they open
  }

  // While `open` brings up the dialog numbered `dialogId` and `refuse` makes
  // it refuse an entry, the box that refuses it, where it stands on the
  // dialog (by their frames on screen), answered with OK before the dialog is
  // closed. A question on the way to the dialog is answered Yes.
  void Refusal(int dialogId, const std::function<void()>& open, const std::function<void()>& refuse) {
    QTimer answer;
    QPointer<QMessageBox> answered;
    QObject::connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || box == answered) return;
      answered = box;
      QWidget* dialog = WindowWidget(dialogId);
      if (!dialog || !dialog->isVisible()) return box->button(QMessageBox::Yes)->click();
      title = box->windowTitle().toStdString();
      boxFrame = box->frameGeometry();
      dialogFrame = dialog->frameGeometry();
      box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);
    WhenActive(dialogId, [&](QWidget& dialog) {
      refuse();
      WaitUntil([&] { return !title.empty() && !QApplication::activeModalWidget(); });
      dialog.close();
    });
    open();
    // Ended, a dialog may be left for its caller to close.
    if (QWidget* left = WindowWidget(dialogId)) left->close();
    ASSERT_EQ(title, "Illegal entry...");
  }

  void ExpectCentredOnTheDialog() {
    const QPoint off = boxFrame.center() - dialogFrame.center();
    EXPECT_LE(std::abs(off.x()), 1) << "the box stands " << off.x() << " px right of the dialog's centre";
    EXPECT_LE(std::abs(off.y()), 1) << "the box stands " << off.y() << " px below the dialog's centre";
  }

  std::string title;
  QRect boxFrame, dialogFrame;
};

TEST_P(BoxesOverScheduleDialogsTest, InsertNewPayment) {
  Calculate(0, 0, InLocale("100,000.00").c_str());
  SelectRow(3);
  Refusal(
      WindowInsertPayment, [] { QTest::mouseClick(GadgetWidget(GadgetInsertButton), Qt::LeftButton); },
      [] {
        TypeAndLeave(GadgetInsDate, DateIn(2024, 4, 15));
        TypeAndLeave(GadgetInsRate, InLocale("1000.0000"));
      });
  ExpectCentredOnTheDialog();
}

TEST_P(BoxesOverScheduleDialogsTest, InterestOnlyPayment) {
  Calculate(0, 2, InLocale("175,080.00").c_str());
  Refusal(
      WindowIntOnlyPayment, [] { RightClick(0, 3); },
      [] { TypeAndLeave(GadgetIntOnlyPaid, InLocale("99,999,999,999.00")); });
  ExpectCentredOnTheDialog();
}

TEST_P(BoxesOverScheduleDialogsTest, FirstPaymentOptions) {
  Calculate(0, 0, InLocale("100,000.00").c_str());
  Session.SelectedRow = 0;
  Refusal(
      WindowFirstPaymentMod, [] { FirstPymtModWindow(0); }, [] { TypeAndLeave(GadgetFirstPymtOddDays, "-31"); });
  ExpectCentredOnTheDialog();
}

INSTANTIATE_TEST_SUITE_P(EnglishAndGerman, BoxesOverScheduleDialogsTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "EnglishAt1" : "GermanAt125");
                         });

}  // namespace
