#include "main_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>
#include <QWidget>

namespace {

class ShortcutPriority : public QObject {
 public:
  explicit ShortcutPriority(QWidget* window) : QObject(window), window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != window_) return false;
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : window_->actions()) {
      if (action->shortcut() == pressed) {
        event->ignore();  // not the control's: the shortcut fires
        return true;
      }
    }
    return false;
  }

 private:
  QWidget* window_;
};

}  // namespace

void KeepShortcutsFromControls(QWidget* window) { qApp->installEventFilter(new ShortcutPriority(window)); }
