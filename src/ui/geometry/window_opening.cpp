#include "window_opening.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <functional>
#include <utility>

#include "screen_fit.h"

namespace {

constexpr const char* kPlacerName = "vantorelPlaceAsShown";
constexpr const char* kOwnDialogsWatchName = "vantorelOwnDialogsCentred";

// The widget's copy of its frame is brought up to what the window system reads
// now. The copy is refreshed only when the window moves or is resized, and a
// window the window manager frames where it stands hears of neither: placed
// by that copy, a dialog framed so opened off centre. A move
// to where the window stands refreshes it and moves nothing.
void RefreshFrameCopy(QWidget& widget, QWindow* window) {
  if (!window || !widget.isVisible()) return;
  const QMargins read = window->frameMargins();
  if (read.isNull() || read == FrameMargins(widget)) return;
  QMoveEvent moved(window->position(), window->position());
  QCoreApplication::sendEvent(window, &moved);
}

// Works out a window's place once more as it first shows, when the layout has
// given it its final size, and again when the window system first shows it on
// the screen (or now, when it is on the screen already): a window manager has
// framed it by then, and only then is its frame known. A window manager still
// making the frame then may have let the toolkit read it wrong (one pixel
// square, or without its title bar): while the window stays up, the place is
// worked out once more when the frame the toolkit reads first differs from
// the one it read at that placing. A user's move changes no frame.
class PlaceAsShown : public QObject {
 public:
  PlaceAsShown(QWidget& window, std::function<void()> place)
      : QObject(&window), widget_(window), window_(window.windowHandle()), place_(std::move(place)) {
    setObjectName(kPlacerName);
    window.installEventFilter(this);
    if (window.isVisible()) Place(Step::AsShown);
    // A window just hidden may still count as exposed until the window system
    // has taken it off the screen: only a shown one is on the screen.
    if (window.isVisible() && window_ && window_->isExposed()) Place(Step::OnScreen);
    if (window_) window_->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &widget_) {
      if (type == QEvent::Show && step_ == Step::Opened) Place(Step::AsShown);
      else if (type == QEvent::Hide && step_ == Step::Settling) deleteLater();
    } else if (watched == window_) {
      if (type == QEvent::Expose && step_ < Step::OnScreen && window_->isExposed()) Place(Step::OnScreen);
      else if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) && step_ == Step::Settling &&
               FrameMargins(widget_) != readOnScreen_)
        Place(Step::Settled);
    }
    return false;
  }

 private:
  enum class Step { Opened, AsShown, OnScreen, Settling, Settled };

  // Once the event has been dealt with.
  void Place(Step step) {
    step_ = step;
    QTimer::singleShot(0, this, [this, step] {
      if (step >= Step::OnScreen) RefreshFrameCopy(widget_, window_);
      place_();
      if (step == Step::Settled) {
        deleteLater();
      } else if (step == Step::OnScreen) {
        readOnScreen_ = FrameMargins(widget_);
        step_ = Step::Settling;
      }
    });
  }

  QWidget& widget_;
  QPointer<QWindow> window_;
  std::function<void()> place_;
  Step step_ = Step::Opened;
  QMargins readOnScreen_;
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
  if (!like || Unframed(window)) return own;
  return ExpectedFrameMargins(own, FrameMargins(*like));
}

// Puts the frame of the (created) window at `topLeft`. A window not framed
// yet is moved by its client area, which lies inside the `margins` expected.
void MoveFrameTo(QWidget& window, QPoint topLeft, const QMargins& margins) {
  // A move places the frame the toolkit reads, whatever it reads now.
  const QPoint read = window.geometry().topLeft() - window.pos();
  window.move(topLeft + QPoint(margins.left(), margins.top()) - read);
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

// Centres the dialogs a dialog of the toolkit's own opens from its controls
// on the window they belong to. The toolkit places such a dialog by a guess
// at its frame as it shows, and says so by leaving it unmoved: once it has
// shown, it is centred by the one opening every time it shows; a dialog
// placed by its opener is left where that put it.
class OwnDialogsCentred : public QObject {
 public:
  explicit OwnDialogsCentred(QDialog& dialog) : QObject(&dialog), dialog_(dialog) {
    setObjectName(kOwnDialogsWatchName);
    QCoreApplication::instance()->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShowToParent) return false;
    auto* shown = qobject_cast<QDialog*>(watched);
    if (!shown || shown == &dialog_ || !shown->isWindow() || !Within(*shown)) return false;
    if (shown->testAttribute(Qt::WA_Moved) && !shown->property(kCentredOwn).toBool()) return false;
    shown->setProperty(kCentredOwn, true);
    OpenCentredOn(*shown, shown->parentWidget());
    return false;
  }

 private:
  static constexpr const char* kCentredOwn = "vantorelCentredAsTheToolkitsOwn";

  // Whether `shown` was opened from `dialog_` or from a dialog opened from it.
  bool Within(const QWidget& shown) const {
    for (const QWidget* up = shown.parentWidget(); up; up = up->parentWidget())
      if (up == &dialog_) return true;
    return false;
  }

  QDialog& dialog_;
};

QRect ScreenAreaOf(const QWidget& window) {
  const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(QPoint(), window.size());
}

}  // namespace

QMargins ExpectedFrameMargins(const QMargins& own, const QMargins& like) {
  const bool made = !own.isNull() && own.top() >= like.top();
  return made ? own : like;
}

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

void OpenToolkitDialogCentredOn(QDialog& dialog, QWidget* owner) {
  OpenCentredOn(dialog, owner);
  if (!dialog.findChild<QObject*>(kOwnDialogsWatchName, Qt::FindDirectChildrenOnly)) new OwnDialogsCentred(dialog);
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
