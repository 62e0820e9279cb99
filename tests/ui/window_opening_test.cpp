// Where the shared windows open: centred on the window they belong to, or on
// the screen, and always wholly on the screen, at the scales 1.0, 1.25 and 1.5.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>

#include "error_report_dialog.h"
#include "event_deadline.h"
#include "gadget_registry.h"
#include "input_dialog.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "opening_place.h"
#include "qt_test_env.h"
#include "scaled_run.h"
#include "shared_window_ids.h"
#include "tip_of_day.h"
#include "window_opening.h"

namespace {

TEST(CentredFrame, CentresOnTheOwnerAndStaysOnTheArea) {
  const QRect area(0, 30, 1000, 700);  // a panel above
  struct Case {
    const char* what;
    QSize size;
    QRect over;
    QRect placed;
  } cases[] = {
      {"inside", {200, 100}, {100, 100, 400, 300}, {200, 200, 200, 100}},
      {"past the right and bottom edges", {200, 100}, {900, 650, 400, 300}, {800, 630, 200, 100}},
      {"past the left edge and under the panel", {200, 100}, {-300, 0, 400, 60}, {0, 30, 200, 100}},
      {"wider and higher than the area", {1200, 800}, {100, 100, 400, 300}, {0, 30, 1000, 700}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CentredFrame(c.size, c.over, area), c.placed);
  }
}

// A window framed as its owner is (a title bar 20 px tall, a border of 1 and
// a grip of 5 along the foot) counts by its own frame once the window manager
// has made it, by its owner's until then.
TEST(ExpectedFrameMargins, TheOwnFrameCountsOnceItHasItsTitleBar) {
  const QMargins owners(1, 20, 1, 5);
  struct Case {
    const char* what;
    QMargins own;
    QMargins expected;
  } cases[] = {
      {"not framed yet", {}, owners},
      {"read while being made, without its title bar", {1, 0, 1, 5}, owners},
      {"read while being made, its title bar short", {1, 4, 1, 1}, owners},
      {"made, as the owner's", owners, owners},
      {"made, of a fixed size: no grip along its foot", {1, 20, 1, 1}, {1, 20, 1, 1}},
      {"made, with a border narrower than the owner's", {0, 21, 0, 0}, {0, 21, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ExpectedFrameMargins(c.own, owners), c.expected);
  }
}

// An owner window somewhere on the screen: in its middle, or half past its
// bottom-right corner, where a window centred on it would leave the screen.
class WindowOpeningTest : public QtTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    std::ofstream(folder_.filePath("TIPOFDAY.TXT").toStdString(), std::ios::binary) << "A tip.\r\n";
  }
  QWidget& Owner(bool pastTheCorner) {
    owner_ = std::make_unique<QWidget>();
    owner_->setWindowTitle("Owner");
    owner_->resize(420, 300);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    owner_->move(pastTheCorner ? area.bottomRight() - QPoint(200, 150) : area.center() - QPoint(210, 150));
    RegisterWindow(kOwnerId, owner_.get());
    ShowAndActivate(*owner_);
    return *owner_;
  }

  // `check` runs on the modal dialog once it is up and active, and so placed,
  // then `close` closes it; a dialog that never gets there fails the test.
  static void WhenUp(const std::function<void(QWidget&)>& check,
                     const std::function<void(QDialog&)>& close = [](QDialog& dialog) { dialog.reject(); }) {
    auto* poll = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, check, close] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      const bool up = dialog && dialog->isVisible() && dialog->isActiveWindow();
      if (!up && clock->elapsed() < kEventDeadlineMs) return;
      poll->deleteLater();
      poll->stop();
      if (!up) {
        ADD_FAILURE() << "no dialog came up";
        if (dialog) dialog->reject();
        return;
      }
      check(*dialog);
      close(*dialog);
    });
    poll->start(10);
  }

  static constexpr int kOwnerId = 900;
  QTemporaryDir folder_;
  std::unique_ptr<QWidget> owner_;
};

TEST_F(WindowOpeningTest, DialogsOpenCentredOnTheirOwnerWhollyOnTheScreen) {
  for (bool pastTheCorner : {false, true}) {
    SCOPED_TRACE(pastTheCorner ? "owner past the screen's corner" : "owner in the middle");
    QWidget& owner = Owner(pastTheCorner);
    WhenUp([&](QWidget& w) { opening_place::ExpectCentredOn(w, &owner); });
    InputDialog("Include a name?", "Enter the borrower's name", "Jane Roe", kOwnerId, 357, 160);

    WhenUp([&](QWidget& w) { opening_place::ExpectCentredOn(w, &owner); });
    TipOfDayWindow(kOwnerId, folder_.path().toStdString(), folder_.filePath("Deviru.daz").toStdString());

    WhenUp([&](QWidget& w) { opening_place::ExpectCentredOn(w, &owner); });
    ShowMessageBox(&owner, "The loan has changed. Save it?", "Save changes", mb::YesNo | mb::IconQuestion);
  }
}

TEST_F(WindowOpeningTest, TheErrorReportOpensCentredOnTheScreen) {
  Owner(true);
  WhenUp([](QWidget& w) { opening_place::ExpectCentredOn(w, nullptr); },
         [](QDialog& dialog) { qobject_cast<ErrorReportDialog*>(&dialog)->continueButton()->click(); });
  ShowErrorDialog("Error", "An error occurred ...", "0x0\n\tboom", "Vantorel", "10.0", kOwnerId, 0, true);
}

TEST(WindowOpeningScaled, AtOneAndAQuarterAndOneAndAHalf) {
  for (const char* scale : {"1.25", "1.5"}) EXPECT_EQ(RunScaled(scale, "WindowOpeningTest.*"), 0) << scale;
}

}  // namespace
