#include "qt_ui.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "beep.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box.h"
#include "please_wait_window.h"
#include "window_helpers.h"

int QtUi::MessageBox(const std::string& text, const std::string& title, int flags) {
  return ShowMessageBox(WindowWidget(WindowMain), text, title, flags);
}

void QtUi::Beep() { BeepAsterisk(); }

bool QtUi::PleaseWaitOpen() const { return WindowWidget(WindowPleaseWait) != nullptr; }

void QtUi::ShowPleaseWait() { ShowHoldItWindow(); }

void QtUi::SetPleaseWaitText(const std::string& text) {
  if (auto* label = qobject_cast<QLabel*>(GadgetWidget(GadgetWaitText)))
    label->setText(QString::fromStdString(text).replace("\r\n", "\n"));
}

void QtUi::SetPleaseWaitProgress(int percent) {
  if (auto* bar = qobject_cast<QProgressBar*>(GadgetWidget(GadgetWaitProgress))) bar->setValue(percent);
}

void QtUi::SetPleaseWaitProgressVisible(bool visible) {
  if (QWidget* bar = GadgetWidget(GadgetWaitProgress)) bar->setVisible(visible);
}

void QtUi::SetPleaseWaitOnTop(bool onTop) {
  QWidget* window = WindowWidget(WindowPleaseWait);
  if (!window) return;
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  window->show();  // changing the flags hides a window
}

void QtUi::ClosePleaseWait() {
  if (QWidget* window = WindowWidget(WindowPleaseWait)) window->close();
}

void QtUi::SetCursorShape(CursorShape shape) {
  ::SetCursorShape(WindowMain, shape == CursorShape::Wait      ? "wait"
                               : shape == CursorShape::Startup ? "startup"
                                                               : "normal");
}

void QtUi::ActivateMainWindow() {
  if (QWidget* window = WindowWidget(WindowMain)) {
    window->setEnabled(true);
    window->activateWindow();
    window->raise();
  }
}
