#include "fresh_input_only.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

FreshInputOnly::FreshInputOnly(QWidget& window) : window_(window) {
  // On the application: a key goes to the focus widget, and a shortcut is
  // looked for before the window sees the key at all.
  QCoreApplication::instance()->installEventFilter(this);
}

FreshInputOnly::~FreshInputOnly() { QCoreApplication::instance()->removeEventFilter(this); }

bool FreshInputOnly::Guards(const QObject* watched) const {
  if (watched == window_.windowHandle()) return true;
  if (!watched->isWidgetType()) return false;
  const auto* widget = static_cast<const QWidget*>(watched);
  return widget == &window_ || window_.isAncestorOf(widget);
}

bool FreshInputOnly::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
      if (!static_cast<QKeyEvent*>(event)->isAutoRepeat() || !Guards(watched)) return false;
      // An override taken is no shortcut.
      event->accept();
      return true;
    default: return false;
  }
}
