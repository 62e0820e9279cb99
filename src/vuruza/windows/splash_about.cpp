#include "splash_about.h"

#include <QApplication>
#include <QBitmap>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QRegion>
#include <QShortcut>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantAnimation>
#include <QWidget>
#include <QWindow>

#include <cstddef>
#include <functional>

#include "colours.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "modal_run.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "splash_picture.h"
#include "text_scan.h"
#include "version_info.h"
#include "whole_number.h"
#include "window_extras.h"
#include "window_helpers.h"
#include "window_opening.h"
#include "window_shortcut.h"

namespace {

constexpr int kSplashWidth = 474;
constexpr int kAboutHeight = 362;
constexpr int kSplashHeight = 308;
constexpr int kSplashEnterShortcut = 1009;
constexpr int kSplashEscapeShortcut = 1010;

// Tells the About box that the window is asked to close.
class SplashWindow : public QWidget {
 public:
  SplashWindow() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
  std::function<void()> onClose;

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (onClose) onClose();
    QWidget::closeEvent(event);
  }
};

QLabel* SplashText(QWidget* window, int gadget, const QString& text, QRect at, const QFont& font) {
  auto* label = new QLabel(text, window);
  label->setGeometry(at);
  label->setFont(font);
  label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  label->setWordWrap(true);
  RegisterGadget(gadget, label);
  return label;
}

QString Shown(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

std::string NoticeLine() {
  return TwipsPerPixel() < 15 ? "(c) Vantorel - all rights reserved"
                              : "Copyright (c) Vantorel - all rights reserved";
}

// The corners rounded with 6 x 6 ellipses; the splash shows only the top of the window.
QRegion RoundedRegion(int height) {
  QBitmap mask(kSplashWidth, height);
  mask.fill(Qt::color0);
  QPainter painter(&mask);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::color1);
  painter.drawRoundedRect(QRect(0, 0, kSplashWidth, height), 3, 3);
  return QRegion(mask);
}

void BuildControls(QWidget* window, bool about) {
  SplashText(window, GadgetSplashWebLine,
             QString("Visit our web site for latest versions and upgrade patches ... ") + MakerWebSite, {6, 7, 455, 20},
             FontArial8);
  ColorSetGadget(GadgetSplashWebLine, palette::Navy, ColorTransparent);

  const std::string version = SplashVersionText(GetFileVersion(kOwnProgramFile), about);
  SplashText(window, GadgetSplashVersion, Shown("Version " + version), {158, 148, 290, 20}, FontArial12Bold);
  ColorSetGadget(GadgetSplashVersion, palette::White, palette::Black);
  if (about) {
    const std::string build = GetVersionInfoText(kOwnProgramFile, 1024, 0);
    const QString line = textkit::Trim(build).empty() ? QString() : Shown("[ Build " + build + " ]");
    SplashText(window, GadgetSplashBuild, line, {158, 168, 290, 16}, FontArial8Bold);
    ColorSetGadget(GadgetSplashBuild, palette::Gold, palette::Black);
  }
  SplashText(window, GadgetSplashPlatformLine, "for Linux operating system", {158, about ? 184 : 168, 290, 20},
             FontArial10Bold);
  ColorSetGadget(GadgetSplashPlatformLine, palette::Gold, palette::Black);
  SplashText(window, GadgetSplashNotice, Shown(NoticeLine()), {158, 202, 290, 20}, FontArial8);
  ColorSetGadget(GadgetSplashNotice, palette::Gold, palette::Black);

  if (!about) {
    // Its colours are the label's own, not the gadget colours.
    QLabel* note = SplashText(window, GadgetSplashStartupNote,
                              QString::fromUtf8("\n\n\n\n\nInitializing Vantorel\n \u2022 \u2022 \u2022\nplease wait"),
                              {15, 58, 80, 222}, FontArial8Bold);
    QPalette colours = note->palette();
    colours.setColor(QPalette::WindowText, ToQColor(palette::Gold));
    colours.setColor(QPalette::Window, Qt::black);
    note->setPalette(colours);
    note->setAutoFillBackground(true);
  }

  auto* box = new QWidget(window);
  box->setGeometry(16, 259, 78, 18);
  box->setAutoFillBackground(true);
  QPalette black = box->palette();
  black.setColor(QPalette::Window, Qt::black);
  box->setPalette(black);
  RegisterGadget(GadgetSplashButtonBox, box);
  auto* ok = new QPushButton("OK", box);
  ok->setGeometry(-2, -2, 82, 22);
  ok->setToolTip("Close this window");
  ok->setDefault(true);
  ok->setVisible(about);
  RegisterGadget(GadgetSplashOk, ok);
}

void RemoveShortcuts(QWidget* window) {
  for (QShortcut* shortcut : window->findChildren<QShortcut*>()) delete shortcut;
}

// The start-up that follows the splash waits without handling events: the
// window is painted now, once the desktop shows it, or it stays a black area.
void PaintNow(QWidget* window) {
  QElapsedTimer waited;
  waited.start();
  while (window->windowHandle() && !window->windowHandle()->isExposed() && waited.elapsed() < 1000)
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  window->repaint();
  QGuiApplication::sync();
}

}  // namespace

std::string SplashVersionText(const std::string& fileVersion, bool about) {
  if (LeadingWholeNumber(fileVersion) <= 0) return fileVersion;
  const auto fields = textkit::SplitAt(fileVersion, ".");
  const auto field = [&fields](size_t i) { return i < fields.size() ? std::string(fields[i]) : std::string(); };
  std::string text = field(0) + "." + field(1);
  if (LeadingWholeNumber(field(2)) > 0 || about) text += "." + field(2);
  return text;
}

int ShowWindowAnimated(int windowId) {
  QPointer<QWidget> window = WindowWidget(windowId);
  if (!window) return 0;
  const QRegion shape = window->mask().isEmpty() ? QRegion(window->rect()) : window->mask();
  const QPoint centre = window->rect().center();
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  window->setMask(QRegion(centre.x(), centre.y(), 1, 1));
  window->show();
  QVariantAnimation growth;
  growth.setDuration(450);
  growth.setStartValue(0.0);
  growth.setEndValue(1.0);
  QObject::connect(&growth, &QVariantAnimation::valueChanged, [&](const QVariant& value) {
    if (!window) return;
    const QSizeF size = QSizeF(window->size()) * value.toDouble();
    QRectF part(QPointF(0, 0), size);
    part.moveCenter(centre);
    window->setMask(shape.intersected(part.toAlignedRect()));
  });
  QEventLoop wait;
  QObject::connect(&growth, &QVariantAnimation::finished, &wait, &QEventLoop::quit);
  growth.start();
  wait.exec(QEventLoop::ExcludeUserInputEvents);
  if (window) {
    window->setMask(shape);
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
  }
  return 0;
}

int SplashAboutWindow() {
  const bool about = Session.FormParam == FormParamValue::ModeAbout;
  QWidget* main = WindowWidget(WindowMain);
  auto* window = new SplashWindow;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setWindowTitle(about ? "About Vantorel" : "Welcome to Vantorel");
  window->setFixedSize(kSplashWidth, kAboutHeight);
  RegisterWindow(WindowSplash, window);
  // The About box is owned by the main window as a separate window, so that
  // disabling the main window does not disable the box too.
  OpenCentredOn(*window, about ? (main ? main : QApplication::activeWindow()) : nullptr);
  BuildControls(window, about);
  WinExtSetWindowSkin(window, SplashPicture());

  // The box may be dismissed as soon as it shows, while it is still growing.
  QPointer<SplashWindow> alive(window);
  ModalRun run;
  const auto dismiss = [&run] { run.End(); };
  if (about) {
    if (main) main->setEnabled(false);
    run.Begin();
    QShortcut* enter =
        AddShortcut(window, kSplashEnterShortcut, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    QShortcut* escape = AddShortcut(window, kSplashEscapeShortcut, {QKeySequence(Qt::Key_Escape)});
    QObject::connect(enter, &QShortcut::activated, &run, dismiss);
    QObject::connect(escape, &QShortcut::activated, &run, dismiss);
    QObject::connect(qobject_cast<QPushButton*>(GadgetWidget(GadgetSplashOk)), &QPushButton::clicked, &run,
                     dismiss);
    window->onClose = dismiss;
    window->setMask(RoundedRegion(kAboutHeight));
    SetCursorShape(WindowSplash, "normal");
  } else {
    window->setMask(RoundedRegion(kSplashHeight));
    SetCursorShape(WindowSplash, "startup");
  }
  WinExtSetTopmost(window, 1);
  ShowWindowAnimated(WindowSplash);
  if (alive) {
    window->show();
    window->raise();
    window->activateWindow();
    if (!about) PaintNow(window);
  }

  if (about) {
    run.Run(alive, main, [&](int) {
      if (!alive) return;
      window->onClose = nullptr;
      RemoveShortcuts(window);
    });
  }
  if (alive) RemoveShortcuts(window);
  return 0;
}
