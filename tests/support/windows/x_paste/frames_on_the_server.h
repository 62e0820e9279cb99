#pragma once
// Where a window's frame is, as the X server has it: the client window's place
// on the root window (xwininfo) less the frame the window manager put round it
// (_NET_FRAME_EXTENTS). The toolkit's own idea of it is what is under test.
// A window is moved from outside, and waited for at its place, there too.
#include <QMargins>
#include <QPoint>
#include <QPointF>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

namespace frames_on_the_server {

inline QString Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(20000)) return {};
  return QString::fromLatin1(process.readAllStandardOutput());
}

inline int Field(const QString& text, const QString& name) {
  const QRegularExpressionMatch match = QRegularExpression(name + R"(:\s*(-?\d+))").match(text);
  return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// What the window manager's frame adds round `window`'s client window; none
// before it has framed it.
inline std::optional<QMargins> Extents(const QWidget& window) {
  const QString extents = Output("xprop", {"-id", QString::number(window.winId()), "_NET_FRAME_EXTENTS"});
  const QRegularExpressionMatch sides =
      QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
  if (!sides.hasMatch()) return std::nullopt;
  return QMargins(sides.captured(1).toInt(), sides.captured(3).toInt(), sides.captured(2).toInt(),
                  sides.captured(4).toInt());
}

// The frame of `window`'s client window; none before the window manager has framed it.
inline std::optional<QRect> Frame(const QWidget& window) {
  const std::optional<QMargins> frame = Extents(window);
  if (!frame) return std::nullopt;
  const QString info = Output("xwininfo", {"-id", QString::number(window.winId())});
  const QRect client(Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"), Field(info, "Width"),
                     Field(info, "Height"));
  return client.marginsAdded(*frame);
}

inline QString Text(const std::optional<QRect>& frame) {
  if (!frame) return "no frame";
  return QString("%1,%2 %3x%4").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height());
}

// Generous: the window manager and the server answer late on a busy machine.
constexpr int kDeadline = 30000;

// Whether `frame` is `expected` within a pixel: a centre halfway between two
// pixels may go either way.
inline bool Near(const QRect& frame, const QRect& expected) {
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

// `window` moved and sized from outside, as the user does with the window
// manager: its frame to `to` and its client to `size`, in the server's
// pixels. Until the server has it there and the toolkit has heard of it,
// the place as well as the size: the window manager may take a request in
// more than one step.
inline void MoveFromOutside(QWidget& window, QPoint to, QSize size) {
  const std::optional<QMargins> margins = Extents(window);
  ASSERT_TRUE(margins) << window.windowTitle().toStdString() << " has no frame";
  const QString id = QString::number(window.winId());
  const QPoint client = to + QPoint(margins->left(), margins->top());
  QProcess::execute("xdotool", {"windowmove", id, QString::number(client.x()), QString::number(client.y()),
                                "windowsize", id, QString::number(size.width()), QString::number(size.height())});
  std::optional<QRect> frame;
  const bool heard = QTest::qWaitFor(
      [&] {
        frame = Frame(window);
        if (!frame || frame->topLeft() != to) return false;
        const double scale = window.devicePixelRatio();
        const QPointF place = QPointF(window.frameGeometry().topLeft()) * scale;
        return (QSizeF(window.size()) * scale).toSize() == size && std::abs(place.x() - frame->x()) <= 1 &&
               std::abs(place.y() - frame->y()) <= 1;
      },
      kDeadline);
  ASSERT_TRUE(heard) << window.windowTitle().toStdString() << " is at " << Text(frame).toStdString()
                     << " on the server, " << Text(window.frameGeometry()).toStdString() << " to the toolkit";
}

}  // namespace frames_on_the_server
