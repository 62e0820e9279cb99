#include "window_extras.h"

#include <QBitmap>
#include <QBrush>
#include <QEvent>
#include <QObject>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QVariant>

namespace {

class MoveLock : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move) {
      auto* w = static_cast<QWidget*>(watched);
      const QVariant at = w->property("vantorelLockedAt");
      if (at.isValid() && w->pos() != at.toPoint()) w->move(at.toPoint());
    }
    return false;
  }
};

// Changing window flags hides a window; it comes back where it was.
void ChangeFlag(QWidget* window, Qt::WindowType flag, bool on) {
  const bool visible = window->isVisible();
  const QRect geometry = window->geometry();
  window->setWindowFlag(flag, on);
  if (visible) {
    window->setGeometry(geometry);
    window->show();
  }
}

}  // namespace

int WinExtSetWindowSkin(QWidget* window, const QImage& picture) {
  if (!window || picture.isNull()) return 0;
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  window->setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, 0), Qt::MaskInColor)));
  QPalette palette = window->palette();
  palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(image)));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->update();
  return 1;
}

int WinExtSetTopmost(QWidget* window, int flag) {
  if (!window) return 0;
  ChangeFlag(window, Qt::WindowStaysOnTopHint, flag != 0);
  return 1;
}

int WinExtMovable(QWidget* window, int flag) {
  if (!window) return 0;
  static MoveLock lock;
  if (flag == 0) {
    window->setProperty("vantorelLockedAt", window->pos());
    window->removeEventFilter(&lock);
    window->installEventFilter(&lock);
  } else {
    window->setProperty("vantorelLockedAt", QVariant());
  }
  return 1;
}
