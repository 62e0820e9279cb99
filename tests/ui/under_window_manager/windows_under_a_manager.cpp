// Windows opened under a window manager that frames them late, moves them on
// request and keeps bands of the screen's edges for panels: run on an X server
// of the test's own by window_manager_test.cpp. The frames are read back from
// the X server, not from the toolkit, whose idea of them is what is tested.
#include <QApplication>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "frames_on_the_server.h"
#include "opening_place.h"
#include "qt_test_env.h"
#include "window_manager.h"
#include "window_opening.h"

namespace {

using frames_on_the_server::Frame;
using frames_on_the_server::Text;

class WindowsUnderAManager : public QtTest {};

// Generous: the window manager and the server answer late on a busy machine.
constexpr int kDeadline = 30000;

// A window with a title, so that a failure names it.
std::unique_ptr<QWidget> NewWindow(const char* title, QSize size, Qt::WindowFlags flags = Qt::Window) {
  auto window = std::make_unique<QWidget>(nullptr, flags);
  window->setWindowTitle(title);
  window->resize(size);
  return window;
}

// Whether `frame` is `expected` within a pixel: a centre halfway between two
// pixels may go either way.
bool Near(const QRect& frame, const QRect& expected) {
  return frame.size() == expected.size() && std::abs(frame.x() - expected.x()) <= 1 &&
         std::abs(frame.y() - expected.y()) <= 1;
}

// Waits until the server has `window`'s frame at `expected` (computed from
// the frame as it then is); fails naming where it is otherwise.
template <typename Expected>
void ExpectFrameComesTo(const QWidget& window, Expected expected) {
  std::optional<QRect> frame;
  const bool came = QTest::qWaitFor(
      [&] {
        frame = Frame(window);
        return frame && Near(*frame, expected(*frame));
      },
      kDeadline);
  EXPECT_TRUE(came) << window.windowTitle().toStdString() << ": frame " << Text(frame).toStdString()
                    << ", expected " << (frame ? Text(expected(*frame)).toStdString() : std::string("a frame"));
}

// Shows an owner at a kept place, the frame's, and waits until it is there.
std::unique_ptr<QWidget> OwnerAt(QPoint kept, QSize size) {
  auto owner = NewWindow("owner", size);
  OpenAt(*owner, kept);
  owner->show();
  ExpectFrameComesTo(*owner, [kept](const QRect& frame) { return QRect(kept, frame.size()); });
  return owner;
}

// The owner moved and sized from outside, as the user does with the window
// manager, until the toolkit has heard of it.
void MoveFromOutside(QWidget& owner, QPoint to, QSize size) {
  const QRect before = owner.frameGeometry();
  const QString id = QString::number(owner.winId());
  QProcess::execute("xdotool", {"windowmove", id, QString::number(to.x()), QString::number(to.y()), "windowsize", id,
                                QString::number(size.width()), QString::number(size.height())});
  std::optional<QRect> frame;
  const bool heard = QTest::qWaitFor(
      [&] {
        frame = Frame(owner);
        return frame && frame->topLeft() != before.topLeft() && owner.size() == size;
      },
      kDeadline);
  ASSERT_TRUE(heard) << "the owner is at " << Text(frame).toStdString() << " on the server, "
                     << Text(owner.frameGeometry()).toStdString() << " to the toolkit";
}

// A window over another opens centred on the owner's frame as it is when the
// window opens, the frame the window manager gave it and the one it moved it
// to since; a window without a frame of its own (as the About box) is centred
// by its client area, which is its frame.
TEST_F(WindowsUnderAManager, AWindowOpensCentredOnItsOwnersFrameAsItIsNow) {
  auto owner = OwnerAt({406, 228}, {790, 564});
  MoveFromOutside(*owner, {300, 200}, {700, 500});
  const auto centred = [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  };
  auto dialog = NewWindow("dialog", {320, 200}, Qt::Dialog);
  OpenCentredOn(*dialog, owner.get());
  dialog->show();
  ExpectFrameComesTo(*dialog, centred);
  auto frameless = NewWindow("frameless box", {320, 200}, Qt::Window | Qt::FramelessWindowHint);
  OpenCentredOn(*frameless, owner.get());
  frameless->show();
  ExpectFrameComesTo(*frameless, centred);
}

// Placed near each edge of the screen, a window stays off the panels' bands:
// at a kept place beyond the edge, centred on an owner at the edge, and
// centred on the work area, not the screen, without an owner.
TEST_F(WindowsUnderAManager, AWindowOpensWithinTheWorkAreaNearEachEdge) {
  const struct {
    const char* edge;
    QPoint kept;
  } places[] = {{"left", {0, 400}}, {"right", {1270, 400}}, {"top", {500, 0}}, {"bottom", {500, 1020}}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.edge);
    auto window = NewWindow(place.edge, {300, 200});
    OpenAt(*window, place.kept);
    window->show();
    ExpectFrameComesTo(*window, [&place](const QRect& frame) {
      return opening_place::Expected(frame.size(), QRect(place.kept, frame.size()), kWorkArea);
    });
  }
  auto owner = OwnerAt({kWorkArea.right() + 1 - 400, kWorkArea.bottom() + 1 - 300}, {380, 270});
  auto large = NewWindow("large dialog", {600, 500}, Qt::Dialog);
  OpenCentredOn(*large, owner.get());
  large->show();
  ExpectFrameComesTo(*large, [&owner](const QRect& frame) {
    return opening_place::Expected(frame.size(), *Frame(*owner), kWorkArea);
  });
  auto alone = NewWindow("alone", {300, 200});
  OpenCentredOn(*alone, nullptr);
  alone->show();
  ExpectFrameComesTo(*alone, [](const QRect& frame) {
    return opening_place::Expected(frame.size(), kWorkArea, kWorkArea);
  });
}

}  // namespace
