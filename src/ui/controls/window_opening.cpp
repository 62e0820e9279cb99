#include "window_opening.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

#include "screen_fit.h"

namespace {

constexpr const char* kPlacerName = "vantorelPlaceAsShown";

// Works out a window's place once more as it first shows, when the layout has
// given it its final size, and again when the window system first shows it on
// the screen (or now, when it is on the screen already): a window manager has
// framed it by then, and only then is its frame known.
class PlaceAsShown : public QObject {
 public:
  PlaceAsShown(QWidget& window, std::function<void()> place)
      : QObject(&window), window_(window.windowHandle()), place_(std::move(place)) {
    setObjectName(kPlacerName);
    if (window.isVisible()) PlaceSoon();
    else window.installEventFilter(this);
    // A window just hidden may still count as exposed until the window system
    // has taken it off the screen: only a shown one is on the screen.
    if (window.isVisible() && window_ && window_->isExposed()) PlaceSoon(true);
    else if (window_) window_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched != window_) {
      watched->removeEventFilter(this);
      PlaceSoon();
    } else if (event->type() == QEvent::Expose && watched == window_ && window_->isExposed()) {
      watched->removeEventFilter(this);
      PlaceSoon(true);
    }
    return false;
  }

 private:
  // Once the event has been dealt with; the last time when `last`.
  void PlaceSoon(bool last = false) {
    QTimer::singleShot(0, this, [this, last] {
      place_();
      if (last) deleteLater();
    });
  }

  QPointer<QWindow> window_;
  std::function<void()> place_;
};

// A later opening replaces what an earlier one left waiting for the show.
void PlaceNowAndAsShown(QWidget& window, const std::function<void()>& place) {
  delete window.findChild<QObject*>(kPlacerName, Qt::FindDirectChildrenOnly);
  place();
  new PlaceAsShown(window, place);
}

bool Placeable(const QWidget& window) {
  return !(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
}

// A window the window manager leaves without a frame of its own: its frame
// is its client area.
bool Unframed(const QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  const Qt::WindowType type = window.windowType();
  return (flags & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint)) || type == Qt::Popup ||
         type == Qt::ToolTip || type == Qt::SplashScreen;
}

// The frame a window has, or, before the window manager has framed it, the
// one it will get, taken to be like `like`'s; none for a window left unframed.
QMargins ExpectedFrame(const QWidget& window, const QWidget* like) {
  const QMargins own = FrameMargins(window);
  if (!own.isNull() || !like || Unframed(window)) return own;
  return FrameMargins(*like);
}

// Puts the frame of the (created) window at `topLeft`. A window not framed
// yet is moved by its client area, which lies inside the `margins` expected.
void MoveFrameTo(QWidget& window, QPoint topLeft, const QMargins& margins) {
  const QMargins own = FrameMargins(window);
  window.move(topLeft + QPoint(margins.left() - own.left(), margins.top() - own.top()));
}

// Created now, so that every move is one of the window system's window, and
// given its owner, if any.
void CreateOwnedBy(QWidget& window, QWidget* owner) {
  window.winId();
  if (!owner) return;
  QWidget* ownerWindow = owner->window();
  ownerWindow->winId();
  window.windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

QRect ScreenAreaOf(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(QPoint(), window.size());
}

}  // namespace

QRect CentredFrame(QSize size, const QRect& over, const QRect& area) {
  QRect frame(QPoint(), size);
  frame.moveCenter(over.center());
  return FitInside(frame, area);
}

void OpenCentredOn(QWidget& window, QWidget* owner) {
  CreateOwnedBy(window, owner);
  OpenCentredOver(window, owner);
}

void OpenCentredOver(QWidget& window, const QWidget* over) {
  window.winId();
  const bool shown = over && over->isVisible() && !over->window()->isMinimized();
  const QPointer<const QWidget> by(shown ? over->window() : nullptr);
  PlaceNowAndAsShown(window, [&window, over = by] {
    if (!Placeable(window)) return;
    const QMargins margins = ExpectedFrame(window, over);
    const QSize size = window.size().grownBy(margins);
    QRect frame;
    if (over) {
      const QRect by = over->frameGeometry();
      frame = CentredFrame(size, by, AvailableAreaAt(by));
    } else {
      const QRect area = ScreenAreaOf(window);
      frame = CentredFrame(size, area, area);
    }
    MoveFrameTo(window, frame.topLeft(), margins);
  });
}

void OpenAt(QWidget& window, QPoint topLeft, QWidget* owner) {
  CreateOwnedBy(window, owner);
  PlaceNowAndAsShown(window, [&window, topLeft] {
    if (!Placeable(window)) return;
    const QMargins margins = FrameMargins(window);
    const QRect asked(topLeft, window.size().grownBy(margins));
    const QRect area = AvailableAreaAt(asked);
    // A window kept from a larger screen shrinks where it may.
    const QRect fitted = FitInside(asked, area);
    if (fitted.size() != asked.size()) window.resize(fitted.size().shrunkBy(margins));
    MoveFrameTo(window, FitInside(QRect(topLeft, window.size().grownBy(margins)), area).topLeft(), margins);
  });
}
