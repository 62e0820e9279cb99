#include "qt_ui.h"

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <QWidget>

#include "beep.h"
#include "gadget_registry.h"
#include "ids.h"
#include "message_box.h"
#include "please_wait_window.h"
#include "port_owner.h"
#include "window_helpers.h"

// The engine's questions and messages are about the loan's terms: they stand
// beside the form's input column, not over the field they name. Centred on the
// main window, a box hid the right-aligned figures of the column, and the
// Periodic Payment it asked about showed blank until it closed.
int QtUi::MessageBox(const std::string& text, const std::string& title, int flags) {
  if (QWidget* owner = PortOwnerWindow()) return ShowMessageBox(owner, text, title, flags);
  QWidget* main = WindowWidget(WindowMain);
  if (const QWidget* form = GadgetWidget(GadgetInputArea)) return ShowMessageBoxClearOf(main, *form, text, title, flags);
  return ShowMessageBox(main, text, title, flags);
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
  // The window the main one waits for stays in front, and the main one disabled.
  if (QWidget* owner = PortOwnerWindow()) {
    owner->activateWindow();
    owner->raise();
    return;
  }
  if (QWidget* window = WindowWidget(WindowMain)) {
    window->setEnabled(true);
    window->activateWindow();
    window->raise();
  }
}
