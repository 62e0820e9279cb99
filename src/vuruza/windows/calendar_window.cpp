#include "calendar_window.h"

#include <QCalendarWidget>
#include <QDate>
#include <QFrame>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

#include <string>

#include "colours.h"
#include "date64.h"
#include "date_text.h"
#include "design_geometry.h"
#include "form.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "ids.h"
#include "locale_settings.h"
#include "modal_run.h"
#include "program_fonts.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "whole_number.h"
#include "window_shortcut.h"

int PopupPosX = 0;
int PopupPosY = 0;

namespace {

constexpr int kCalendarEnterShortcut = 449;
constexpr int kCalendarEscapeShortcut = 450;
// The month calendar here is wider than the design's old one by this much.
constexpr int kWiderCalendar = 46;

class CalendarPopup : public QWidget {
 public:
  CalendarPopup() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {}
  ModalRun run;

 protected:
  void closeEvent(QCloseEvent* event) override {
    run.End(0);
    QWidget::closeEvent(event);
  }
};

// The date the calendar opens on: the source field's, or today's.
QDate SeedDate(int sourceField) {
  QWidget* field = GadgetWidget(sourceField);
  Date64 date = Date64Invalid;
  if (field) date = TextToDate(field->property("text").toString().toStdString(), UserDateMask);
  if (date <= 0) date = Date64Now();
  return QDate(Date64Year(date), Date64Month(date), Date64Day(date));
}

QPushButton* CalendarButton(QWidget* window, int gadget, const char* caption, const char* tip, QRect at) {
  auto* button = new QPushButton(caption, window);
  button->setGeometry(at);
  button->setToolTip(tip);
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  RegisterGadget(gadget, button);
  return button;
}

}  // namespace

int CalendarWindow() {
  const auto parameter = textkit::SplitAt(Session.FormParam, "~");
  const bool fromInsertPayment = parameter[0] == "InsPymt";
  const int sourceField = parameter.size() > 1 ? static_cast<int>(LeadingWholeNumber(parameter[1])) : 0;
  Session.FormParam = fromInsertPayment ? "InsPymt" : "Main";
  QPointer<QWidget> owner = WindowWidget(fromInsertPayment ? WindowInsertPayment : WindowMain);

  if (ScaleX == 0) ScaleX = 1.0;
  if (ScaleY == 0) ScaleY = 1.0;
  const int w = ScaledX(184) + kWiderCalendar;
  const int h = ScaledY(192);

  auto* window = new CalendarPopup;
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setFixedSize(w, h);
  window->move(PopupPosX, PopupPosY);
  RegisterWindow(WindowCalendar, window);
  if (owner) {
    // Owned, yet a window of its own: disabling the owner leaves it usable.
    window->winId();
    owner->winId();
    window->windowHandle()->setTransientParent(owner->windowHandle());
    owner->setEnabled(false);
  }

  auto* frame = new QFrame(window);
  frame->setGeometry(0, 0, w, h);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  RegisterGadget(GadgetCalendarFrame, frame);
  ColorSetGadget(GadgetCalendarFrame, palette::Black, palette::SilverGrey);
  auto* month = new QCalendarWidget(window);
  month->setGeometry(1, 1, w - 2, ScaledY(158));
  month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  month->setGridVisible(false);
  RegisterGadget(GadgetCalendarMonth, month);
  QPushButton* accept = CalendarButton(window, GadgetCalendarAccept, "Accept",
                                       " Accept the date and close this window (shortcut = Enter key) ",
                                       {6, ScaledY(164), ScaledX(70), ScaledY(21)});
  QPushButton* cancel = CalendarButton(window, GadgetCalendarCancel, "Cancel",
                                       " Discard date and close this window (shortcut = Esc key) ",
                                       {w - ScaledX(79), ScaledY(164), ScaledX(70), ScaledY(21)});
  window->show();
  window->raise();
  window->activateWindow();
  QShortcut* enter =
      AddShortcut(window, kCalendarEnterShortcut, {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  QShortcut* escape = AddShortcut(window, kCalendarEscapeShortcut, {QKeySequence(Qt::Key_Escape)});

  month->setSelectedDate(SeedDate(sourceField));
  month->setFocus(Qt::OtherFocusReason);

  // The run's code tells how it ended: 1 accepted, 0 cancelled or closed.
  Session.FormParam = FormParamValue::ModeIdle;
  ModalRun& run = window->run;
  const auto acceptDate = [&run] { run.End(1); };
  const auto discard = [&run] { run.End(0); };
  QObject::connect(enter, &QShortcut::activated, &run, acceptDate);
  QObject::connect(accept, &QPushButton::clicked, &run, acceptDate);
  QObject::connect(escape, &QShortcut::activated, &run, discard);
  QObject::connect(cancel, &QPushButton::clicked, &run, discard);
  QPointer<CalendarPopup> alive(window);
  run.Run(window, owner, [&](int code) {
    if (!alive) return;
    if (code == 1) {
      const QDate chosen = month->selectedDate();
      const Date64 date = Date64Make(chosen.year(), chosen.month(), chosen.day(), 0, 0, 0);
      Session.FormParam = std::string(textkit::Trim(DateToText(date, UserDateMask)));
    }
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) delete shortcut;
  });
  return 0;
}
