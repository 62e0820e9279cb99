#include "modal_run.h"

#include <QEventLoop>
#include <QPointer>
#include <QWidget>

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
