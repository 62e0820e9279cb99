#include "whole_text_selection.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextEdit>
#include <QTimer>

namespace {

constexpr const char* kKeeperName = "wholeTextKeeper";

QLineEdit* LineEditOf(QWidget* field) {
  if (auto* combo = qobject_cast<QComboBox*>(field)) return combo->lineEdit();
  if (qobject_cast<QAbstractSpinBox*>(field)) return field->findChild<QLineEdit*>();
  return qobject_cast<QLineEdit*>(field);
}

// The widget whose mouse events place the caret.
QWidget* MouseTarget(QWidget* field) {
  if (QLineEdit* line = LineEditOf(field)) return line;
  if (auto* area = qobject_cast<QAbstractScrollArea*>(field)) return area->viewport();
  return nullptr;
}

bool SelectNow(QWidget* field) {
  if (QLineEdit* line = LineEditOf(field)) line->selectAll();
  else if (auto* text = qobject_cast<QTextEdit*>(field)) text->selectAll();
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) plain->selectAll();
  else return false;
  return true;
}

bool HasSelection(QWidget* field) {
  if (QLineEdit* line = LineEditOf(field)) return line->hasSelectedText();
  if (auto* text = qobject_cast<QTextEdit*>(field)) return text->textCursor().hasSelection();
  if (auto* plain = qobject_cast<QPlainTextEdit*>(field)) return plain->textCursor().hasSelection();
  return false;
}

// Lives from one selection until the end of the click that brought the focus,
// or, when no press follows in the same event delivery, until the event loop
// next runs: a press arriving later is a click of the user's own choosing.
class ClickKeeper : public QObject {
 public:
  ClickKeeper(QWidget* field, QWidget* target) : QObject(target), field_(field), target_(target) {
    setObjectName(kKeeperName);
    target->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (!pressed_) Finish();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != target_) return false;
    switch (event->type()) {
      case QEvent::MouseButtonPress: pressed_ = true; break;
      case QEvent::MouseButtonRelease:
        if (!pressed_) break;
        // After the field has finished with the release.
        QTimer::singleShot(0, field_, [field = field_] {
          if (field && field->hasFocus() && !HasSelection(field)) SelectNow(field);
        });
        Finish();
        break;
      case QEvent::FocusOut:
      case QEvent::KeyPress: Finish(); break;
      default: break;
    }
    return false;
  }

 private:
  // Deletion waits for the event loop, which may be a while; watching ends now.
  void Finish() {
    target_->removeEventFilter(this);
    setObjectName(QString());
    deleteLater();
  }

  QPointer<QWidget> field_;
  QWidget* target_;
  bool pressed_ = false;
};

}  // namespace

void SelectWholeText(QWidget* field) {
  if (!field || !SelectNow(field)) return;
  QWidget* target = MouseTarget(field);
  if (!target || target->findChild<ClickKeeper*>(kKeeperName, Qt::FindDirectChildrenOnly)) return;
  new ClickKeeper(field, target);
}
