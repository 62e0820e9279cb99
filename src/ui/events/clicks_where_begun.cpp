#include "clicks_where_begun.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QPointer>
#include <QWindow>

#include <map>

namespace {

// Followed where the window system delivers the events, to the windows: the
// widgets below get them from there, and a press the toolkit turns into a
// double-click reaches no widget, which gets the double-click in its place.
class ClicksWhereBegun : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!watched->isWindowType()) return false;
    auto* window = static_cast<QWindow*>(watched);
    switch (event->type()) {
      case QEvent::Show: Forget(window); return false;
      case QEvent::MouseButtonPress: return DropPress(window, *static_cast<QMouseEvent*>(event));
      case QEvent::MouseButtonDblClick: return (dropped_ & static_cast<QMouseEvent*>(event)->button()) != 0;
      case QEvent::MouseButtonRelease: return DropRelease(window, static_cast<QMouseEvent*>(event)->button());
      default: return false;
    }
  }

 private:
  static bool IsPopup(const QWindow* window) { return window->type() == Qt::Popup; }

  // A window shown again (a dialog of the program's kept for the next time)
  // got no first click of a double-click before. (The toolkit itself gives a
  // widget shown again no release of a press it got before.)
  void Forget(const QWindow* window) {
    if (lastPress_.data() == window) lastPress_ = nullptr;
  }

  bool DropPress(QWindow* window, const QMouseEvent& press) {
    const Qt::MouseButton button = press.button();
    const bool drop = (press.flags() & Qt::MouseEventCreatedDoubleClick) && lastPress_.data() != window &&
                      !IsPopup(window);
    lastPress_ = window;
    dropped_.setFlag(button, drop);
    if (drop) pressedOn_.erase(button);
    else pressedOn_[button] = window;
    return drop;
  }

  // A release answers only on the window its press went to (a press dropped
  // went to none); a popup takes every release.
  bool DropRelease(const QWindow* window, Qt::MouseButton button) {
    const auto held = pressedOn_.find(button);
    const bool pressedHere = held != pressedOn_.end() && held->second.data() == window;
    if (held != pressedOn_.end()) pressedOn_.erase(held);
    return !pressedHere && !IsPopup(window);
  }

  // The window the last press went to, until it is shown again.
  QPointer<QWindow> lastPress_;
  // The buttons held, each with the window its press went to.
  std::map<Qt::MouseButton, QPointer<QWindow>> pressedOn_;
  // The buttons whose last press was dropped: the double-click that follows goes too.
  Qt::MouseButtons dropped_;
};

}  // namespace

void MakeClicksAnswerOnlyWhereBegun() {
  static QPointer<ClicksWhereBegun> filter;
  if (filter || !qApp) return;
  filter = new ClicksWhereBegun(qApp);
  qApp->installEventFilter(filter);
}
