#include "screen_fit.h"

#include <QGuiApplication>
#include <QPoint>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Gives the window the frame rectangle `frame`, whose frame is `margins` wide.
void SetFrame(QWidget& window, const QRect& frame, const QMargins& margins) {
  window.resize(frame.size().shrunkBy(margins));
  window.move(frame.topLeft());
}

}  // namespace

QMargins FrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  // Read while the window manager is still making the frame, the toolkit may
  // give it as smaller than the window (one pixel square): none is known yet.
  if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0) return {};
  return margins;
}

QRect FitInside(QRect frame, const QRect& area) {
  frame.setWidth(std::min(frame.width(), area.width()));
  frame.setHeight(std::min(frame.height(), area.height()));
  frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() + 1 - frame.width()));
  frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
  return frame;
}

QRect AvailableAreaAt(const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : frame;
}

void FitOnScreen(QWidget& window) {
  if (window.isMaximized() || window.isFullScreen()) return;
  const QRect frame = window.frameGeometry();
  const QRect area = AvailableAreaAt(frame);
  const QRect fitted = FitInside(frame, area);
  if (fitted == frame) return;
  SetFrame(window, fitted, FrameMargins(window));
  // The minimum size may have kept the window larger than the area: it then
  // shows from the area's top-left corner on.
  const QRect kept = window.frameGeometry();
  if (!area.contains(kept)) window.move(FitInside(kept, area).topLeft());
}

void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QRect by = owner.frameGeometry();
  const QRect area = AvailableAreaAt(by);
  // A window that has not shown yet has no frame; it will get one like the owner's.
  const QMargins margins = window.isVisible() ? FrameMargins(window) : FrameMargins(owner);
  QRect frame = window.geometry().marginsAdded(margins);
  if (by.right() + 1 + frame.width() <= area.right() + 1)
    frame.moveTopLeft({by.right() + 1, by.top()});
  else if (by.left() - frame.width() >= area.left())
    frame.moveTopLeft({by.left() - frame.width(), by.top()});
  else
    frame.moveTopLeft({by.right() + 1 - frame.width(), by.top()});
  SetFrame(window, FitInside(frame, area), margins);
}

QRect PlaceClearOf(QSize size, const QRect& keepInSight) {
  const QRect area = AvailableAreaAt(keepInSight);
  const QPoint centre = keepInSight.center();
  const int gap = 8;
  const QRect places[] = {
      QRect(QPoint(keepInSight.right() + 1 + gap, centre.y() - size.height() / 2), size),
      QRect(QPoint(keepInSight.left() - gap - size.width(), centre.y() - size.height() / 2), size),
      QRect(QPoint(centre.x() - size.width() / 2, keepInSight.bottom() + 1 + gap), size),
      QRect(QPoint(centre.x() - size.width() / 2, keepInSight.top() - gap - size.height()), size),
  };
  const auto covered = [&keepInSight](const QRect& frame) {
    const QRect over = frame.intersected(keepInSight);
    return static_cast<long long>(over.width()) * over.height();
  };
  QRect best;
  long long least = -1;
  for (const QRect& place : places) {
    const QRect fitted = FitInside(place, area);
    const long long cover = covered(fitted);
    if (least < 0 || cover < least) {
      best = fitted;
      least = cover;
    }
    if (cover == 0) break;
  }
  return best;
}
