#include "input_dialog.h"

#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "window_opening.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kMinHeight = 120;

// Lets Enter and Escape end the dialog only for a press that began while it was
// open: key repeats of a press from before are dropped.
class FreshKeysOnly : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* ev) override {
    if (ev->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(ev);
    const bool ending = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape;
    if (!ending) return false;
    if (!key->isAutoRepeat()) {
      freshKeys_ << key->key();
      return false;
    }
    return !freshKeys_.contains(key->key());
  }

 private:
  QList<int> freshKeys_;
};

// OK and Enter end the dialog only with a text the check lets through.
class CheckedInput : public QDialog {
 public:
  CheckedInput(QWidget* owner, const InputCheck& check)
      : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
        check_(check) {}
  QLineEdit* field = nullptr;

  void accept() override {
    const std::string refusal = check_.refusal ? check_.refusal(field->text().toStdString()) : std::string();
    if (refusal.empty()) return QDialog::accept();
    AskOverWindow(this, refusal, check_.title, mb::Ok | mb::IconStop);
    field->setFocus();
    field->selectAll();
  }

 private:
  const InputCheck& check_;
};

}  // namespace

std::string InputDialog(const std::string& title, const std::string& prompt, const std::string& defaultText,
                        int ownerWindowId, int width, int height, const InputCheck& check) {
  QWidget* owner = WindowWidget(ownerWindowId);
  if (!owner || !owner->isVisible()) owner = QApplication::activeWindow();
  const int w = width;
  const int h = std::max(height, kMinHeight);

  CheckedInput dialog(owner, check);
  dialog.setWindowTitle(QString::fromStdString(title));
  dialog.setFixedSize(w, h);

  auto* label = new QLabel(QString::fromStdString(prompt), &dialog);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label->setGeometry(10, 8, w - 92, h - 47);
  auto* ok = new QPushButton("OK", &dialog);
  ok->setGeometry(w - 69, 8, 60, 23);
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", &dialog);
  cancel->setGeometry(w - 69, 36, 60, 23);
  auto* field = dialog.field = new QLineEdit(QString::fromStdString(defaultText), &dialog);
  field->setGeometry(9, h - 28, w - 18, 20);
  field->selectAll();

  FreshKeysOnly fresh;
  for (QWidget* part : std::initializer_list<QWidget*>{&dialog, field, ok, cancel}) part->installEventFilter(&fresh);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

  OpenCentredOn(dialog, owner);
  field->setFocus();
  QApplication::beep();
  const bool accepted = dialog.exec() == QDialog::Accepted;
  const std::string result = accepted ? field->text().toStdString() : std::string();
  if (owner) owner->activateWindow();
  return result;
}
