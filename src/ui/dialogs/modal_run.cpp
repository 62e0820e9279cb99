#include "modal_run.h"

#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace {

// The owner waits disabled, not blocked by a modal window as the toolkit
// blocks one, and the toolkit does not bring such a dialog forward when the
// owner becomes active: a window manager that gives the focus back to the
// owner (a box over it just closed, a click on it) raised the owner over the
// dialog, which stayed out of sight behind a disabled window. While the loop
// waits, the owner made active brings the dialog to the front, active.
class DialogInFront : public QObject {
 public:
  DialogInFront(QWidget& dialog, QWidget& owner) : dialog_(&dialog), owner_(owner.window()) {
    owner_->installEventFilter(this);
  }
  ~DialogInFront() override {
    if (owner_) owner_->removeEventFilter(this);
  }
  DialogInFront(const DialogInFront&) = delete;
  DialogInFront& operator=(const DialogInFront&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == owner_ && event->type() == QEvent::WindowActivate && dialog_ && dialog_->isVisible()) {
      dialog_->raise();
      dialog_->activateWindow();
    }
    return false;
  }

 private:
  QPointer<QWidget> dialog_;
  QPointer<QWidget> owner_;
};

}  // namespace

ModalRun::~ModalRun() {
  if (destroyed_) *destroyed_ = true;
}

void ModalRun::Begin() {
  running_ = true;
  endedEarly_ = false;
  code_ = 0;
}

int ModalRun::Run(QWidget* dialog, QWidget* owner, const std::function<void(int)>& answer) {
  const QPointer<QWidget> shown(dialog);
  const QPointer<QWidget> held(owner);
  if (owner) owner->setEnabled(false);
  int code = code_;
  bool destroyed = false;
  if (!endedEarly_ && dialog) {
    std::optional<DialogInFront> inFront;
    if (owner) inFront.emplace(*dialog, *owner);
    QEventLoop loop;
    loop_ = &loop;
    destroyed_ = &destroyed;
    running_ = true;
    code = loop.exec();
    if (!destroyed) {
      loop_ = nullptr;
      destroyed_ = nullptr;
    }
  }
  if (!destroyed) {
    running_ = false;
    endedEarly_ = false;
    code_ = 0;
  }
  if (answer) answer(code);
  if (shown) shown->hide();
  if (held) {
    held->setEnabled(true);
    held->activateWindow();
  }
  return code;
}

void ModalRun::End(int code) {
  if (loop_) {
    running_ = false;
    loop_->exit(code);
  } else if (running_) {
    running_ = false;
    endedEarly_ = true;
    code_ = code;
  }
}
