#pragma once
// Where a window's frame is, as the X server has it: the client window's place
// on the root window (xwininfo) less the frame the window manager put round it
// (_NET_FRAME_EXTENTS). The toolkit's own idea of it is what is under test.
#include <QMargins>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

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

// The frame of `window`'s client window; none before the window manager has framed it.
inline std::optional<QRect> Frame(const QWidget& window) {
  const QString id = QString::number(window.winId());
  const QString extents = Output("xprop", {"-id", id, "_NET_FRAME_EXTENTS"});
  const QRegularExpressionMatch sides =
      QRegularExpression(R"(=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+))").match(extents);
  if (!sides.hasMatch()) return std::nullopt;
  const QMargins frame(sides.captured(1).toInt(), sides.captured(3).toInt(), sides.captured(2).toInt(),
                       sides.captured(4).toInt());
  const QString info = Output("xwininfo", {"-id", id});
  const QRect client(Field(info, "Absolute upper-left X"), Field(info, "Absolute upper-left Y"), Field(info, "Width"),
                     Field(info, "Height"));
  return client.marginsAdded(frame);
}

inline QString Text(const std::optional<QRect>& frame) {
  if (!frame) return "no frame";
  return QString("%1,%2 %3x%4").arg(frame->x()).arg(frame->y()).arg(frame->width()).arg(frame->height());
}

}  // namespace frames_on_the_server
