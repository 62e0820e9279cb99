#include "drop_takes_focus.h"

#include <QDropEvent>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QTextEdit>
#include <QWidget>

namespace {

class FocusBeforeDrop : public QObject {
 public:
  explicit FocusBeforeDrop(QWidget* target) : QObject(target), target_(target) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Drop || target_->hasFocus()) return false;
    target_->setFocus(Qt::MouseFocusReason);
    if (target_->hasFocus()) return false;
    static_cast<QDropEvent*>(event)->ignore();
    return true;
  }

 private:
  QWidget* target_;
};

}  // namespace

void DropTakesFocus(QLineEdit* field) { field->installEventFilter(new FocusBeforeDrop(field)); }

// An editor takes its drops through its viewport.
void DropTakesFocus(QTextEdit* editor) { editor->viewport()->installEventFilter(new FocusBeforeDrop(editor)); }
