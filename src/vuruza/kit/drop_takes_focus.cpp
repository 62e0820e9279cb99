#include "drop_takes_focus.h"

#include <QDropEvent>
#include <QTextEdit>

namespace {

class FocusBeforeDrop : public QObject {
 public:
  explicit FocusBeforeDrop(QTextEdit* editor) : QObject(editor), editor_(editor) {}

  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::Drop || editor_->hasFocus()) return false;
    editor_->setFocus(Qt::MouseFocusReason);
    if (editor_->hasFocus()) return false;
    static_cast<QDropEvent*>(event)->ignore();
    return true;
  }

 private:
  QTextEdit* editor_;
};

}  // namespace

void DropTakesFocus(QTextEdit* editor) { editor->viewport()->installEventFilter(new FocusBeforeDrop(editor)); }
