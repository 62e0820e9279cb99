#include "window_helpers.h"

#include "beep.h"
#include "button_mnemonics.h"
#include "clicks_where_begun.h"
#include "event_binding.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "key_codes.h"
#include "program_fonts.h"
#include "whole_text_selection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPointF>
#include <QScreen>
#include <QString>
#include <QTextEdit>
#include <QThread>

#include <algorithm>
#include <cctype>

namespace {
// How long a simulated click shows the control pressed, where a screen shows
// it. The offscreen platform draws for no one: there the click goes through at
// once (the headless runs click thousands of times).
constexpr unsigned long kPressMillis = 250;

unsigned long PressMillis() {
  static const bool drawnForNoOne = QGuiApplication::platformName() == QLatin1String("offscreen");
  return drawnForNoOne ? 0 : kPressMillis;
}

void SendMouse(QWidget* control, QEvent::Type type) {
  const QPointF local(0, 0);
  QMouseEvent event(type, local, control->mapToGlobal(local), Qt::LeftButton,
                    type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &event);
}
}  // namespace

void StartUiLayer() {
  SetBeepHook([] { QApplication::beep(); });
  LoadProgramFonts();
  MakeMnemonicsClickButtons();
  MakeClicksAnswerOnlyWhereBegun();
}

void ClickButton(QWidget* control) {
  if (!control) return;
  QPointer<QWidget> guard(control);
  if (control->focusPolicy() & Qt::ClickFocus) control->setFocus(Qt::MouseFocusReason);
  if (!guard) return;
  auto* button = qobject_cast<QAbstractButton*>(control);
  if (!button) {
    SendMouse(control, QEvent::MouseButtonPress);
    QThread::msleep(PressMillis());
    if (guard) SendMouse(control, QEvent::MouseButtonRelease);
    return;
  }
  button->setDown(true);
  button->repaint();
  QThread::msleep(PressMillis());
  if (!guard) return;
  button->setDown(false);
  button->click();
}

void SendKeys(const std::string& keys) {
  if (keys.empty()) return;
  const int code = static_cast<unsigned char>(keys[0]);
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  auto press = TypedKeyEvent(code, QEvent::KeyPress);
  auto release = TypedKeyEvent(code, QEvent::KeyRelease);
  if (!press || !release) return;
  QCoreApplication::sendEvent(target, press.get());
  // The key goes up where the focus now is, as on a real keyboard.
  if (QWidget* now = QApplication::focusWidget()) QCoreApplication::sendEvent(now, release.get());
}

void PassFocusOn(const EventRecord& focusIn) {
  if (focusIn.Data1 != FocusByBacktab) return SendKeys("\t");
  QWidget* target = QApplication::focusWidget();
  if (!target) return;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Backtab, Qt::ShiftModifier);
  if (QWidget* now = QApplication::focusWidget()) QCoreApplication::sendEvent(now, &release);
}

void SelectAllText(int gadgetId) {
  SelectWholeText(GadgetWidget(gadgetId));
}

void SetCursorShape(int windowId, const std::string& shape) {
  QWidget* window = WindowWidget(windowId);
  if (!window) return;
  std::string name = shape;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  Qt::CursorShape cursor = Qt::ArrowCursor;
  if (name == "hand") cursor = Qt::PointingHandCursor;
  else if (name == "help") cursor = Qt::WhatsThisCursor;
  else if (name == "no") cursor = Qt::ForbiddenCursor;
  else if (name == "startup") cursor = Qt::BusyCursor;
  else if (name == "wait") cursor = Qt::WaitCursor;
  window->setCursor(cursor);
}

int TwipsPerPixel() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchX() : 96.0;
  return dpi > 0 ? static_cast<int>(1440.0 / dpi) : 15;
}
