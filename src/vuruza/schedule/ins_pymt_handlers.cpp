// The insert-payment dialog's fields, check boxes, calendar button and buttons.
#include "ins_pymt_handlers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <string>

#include "beep.h"
#include "calendar_window.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "insert_payment_texts.h"
#include "main_shell.h"
#include "program_modes.h"
#include "program_state.h"
#include "schedule_editing.h"
#include "tab_choice_steps.h"
#include "window_helpers.h"

InsertPaymentState InsPymtState;

namespace {

constexpr const char* kInsPymtHelpTopic = "Modify_Schedule.htm";

// Set while the window itself moves the focus back to a refused field: the
// control that loses it then is not checked.
bool g_refocusing = false;

void Status(const std::string& text) {
  if (MainShell* shell = Shell()) shell->window.SetStatusText(QString::fromStdString(text));
}

void Reactivate() {
  QWidget* window = WindowWidget(WindowInsertPayment);
  if (window && QApplication::activeWindow() != window) window->activateWindow();
}

void LeaveField(GadgetId field) {
  if (Program.IgnoreLostFocus) {
    Program.IgnoreLostFocus = false;
    return;
  }
  if (!InsPymtDialogRunning() || g_refocusing || QApplication::activeWindow() != WindowWidget(WindowInsertPayment))
    return;
  const int going = GadgetIdOf(QApplication::focusWidget());
  if (going == GadgetInsHelp || going == GadgetInsCancel) return;
  if (field == GadgetInsDate && going == GadgetInsCalendar) return;
  MainShell& shell = *Shell();
  const bool passed = LeaveInsPymtField(shell.bench, CurrentScheduleEdit(), InsPymtState, field);
  // A message box took the activation: without it back, the next field would
  // go unchecked.
  Reactivate();
  if (!passed) {
    RefocusInsPymt(InsPymtState.focus);
    return;
  }
  // After the interest paid the principal is next, unless the user went elsewhere.
  // A question answered on the way took the focus, and the control it was going
  // to never got it: the window's activation, which may come only later, must
  // give it to the principal, not back to the interest field left with the
  // answer, whose next leave would ask again.
  const int now = GadgetIdOf(QApplication::focusWidget());
  if (field == GadgetInsInterest && (now == GadgetInsInterest || now <= 0)) {
    InsPymtState.focus = GadgetInsPrincipal;
    RefocusInsPymt(GadgetInsPrincipal);
  }
}

void PickInsPymtDate() {
  QWidget* window = WindowWidget(WindowInsertPayment);
  QWidget* field = GadgetWidget(GadgetInsDate);
  const QPoint at = field->mapTo(window, QPoint(0, field->height()));
  PopupPosX = window->geometry().left() + at.x() + 8;
  PopupPosY = window->geometry().top() + at.y();
  Status("Select a date from the calendar (or click Cancel to close)");
  Session.FormParam = "InsPymt~" + std::to_string(static_cast<int>(GadgetInsDate));
  CalendarWindow();
  if (QWidget* calendar = WindowWidget(WindowCalendar)) calendar->close();
  const std::string picked(Session.FormParam);
  if (picked.find_first_not_of(' ') != std::string::npos) Shell()->form.SetText(GadgetInsDate, picked);
  InsPymtState.focus = GadgetInsDate;
  window->setEnabled(true);
  window->activateWindow();
  RefocusInsPymt(GadgetInsDate);
  Session.FormParam.clear();
}

}  // namespace

void RefocusInsPymt(int gadget) {
  QWidget* control = GadgetWidget(gadget);
  if (!control) return;
  g_refocusing = true;
  control->setFocus(Qt::OtherFocusReason);
  g_refocusing = false;
  if (qobject_cast<QLineEdit*>(control)) SelectAllText(gadget);
}

void BindInsPymtHandlers() {
  for (int field = GadgetInsDate; field <= GadgetInsBalance; ++field)
    for (int event : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
      SetEventHandler(GadgetWidget(field), event, ValidateInsPymtField);
  for (int box = GadgetInsLaterRate; box <= GadgetInsLaterOther; ++box)
    for (int event : {EventFocus, EventChar}) SetEventHandler(GadgetWidget(box), event, SetInsPymtCheckTips);
  for (int event : {EventFocus, EventClick, EventChar, EventLostFocus})
    SetEventHandler(GadgetWidget(GadgetInsCalendar), event, OnInsPymtCalendar);
  for (int button = GadgetInsAccept; button <= GadgetInsCancel; ++button)
    for (int event : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(button), event, OnInsPymtButton);
}

int ValidateInsPymtField(EventRecord& event) {
  if (Program.SuppressEvents || !Shell()) return EventPassThrough;
  const auto field = static_cast<GadgetId>(GadgetIdOf(event.Window));
  switch (event.EventCode) {
    case EventFocus:
      if (field == GadgetInsBalance) {
        // Passed on without the field's own focus-in, which would leave its
        // text selected once the focus has gone.
        SendKeys("\t");
        return 0;
      }
      Status(InsPymtFieldFocus(Shell()->bench, InsPymtState, field));
      break;
    case EventChar: {
      int next = 0;
      switch (InsPymtCharacter(Shell()->bench, InsPymtState, field, event.WParam, &next)) {
        case InsPymtKey::Pass: return EventPassThrough;
        case InsPymtKey::Drop: return 0;
        case InsPymtKey::Refuse: BeepAsterisk(); return 0;
        case InsPymtKey::Next:
          if (next) GadgetWidget(next)->setFocus(Qt::TabFocusReason);
          else SendKeys("\t");
          return 0;
      }
      break;
    }
    case EventLostFocus: LeaveField(field); break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}

int SetInsPymtCheckTips(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int box = GadgetIdOf(event.Window);
  if (event.EventCode == EventFocus) {
    InsPymtState.focus = box;
    Status(InsertFieldHelp(box, false));
  }
  if (event.EventCode == EventChar) return EnterMovesOn(event);
  return EventPassThrough;
}

int OnInsPymtCalendar(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  if (event.EventCode == EventFocus) {
    InsPymtState.focus = GadgetInsCalendar;
    Status(InsertFieldHelp(GadgetInsCalendar, false));
  } else if (event.EventCode == EventChar && event.WParam == 13) {
    ClickButton(event.Window);
    return 0;
  } else if (event.EventCode == EventClick && event.Data1 == 0) {
    PickInsPymtDate();
  } else if (event.EventCode == EventLostFocus && GadgetIdOf(QApplication::focusWidget()) != GadgetInsDate) {
    // Tab from the date passes the calendar button; the date is checked once
    // the focus moves on from there.
    LeaveField(GadgetInsDate);
  }
  return EventPassThrough;
}

int OnInsPymtButton(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  if (event.EventCode == EventFocus) {
    if (button != GadgetInsHelp) InsPymtState.focus = button;
    Status(InsertFieldHelp(button, false));
  } else if (event.EventCode == EventChar && event.WParam == 13) {
    ClickButton(event.Window);
    return 0;
  } else if (event.EventCode == EventClick && event.Data1 == 0) {
    // A click whose press left a field that refused its value stays with the field.
    if (button == GadgetInsAccept && QApplication::focusWidget() != event.Window) return 0;
    // Every check runs again: a date the user never left through its own
    // checks (by the calendar button or its picture) or a balance driven
    // below zero by a later field must not go in unchecked.
    if (button == GadgetInsAccept) {
      const bool passed = CheckInsPymtBeforeAccept(Shell()->bench, CurrentScheduleEdit(), InsPymtState);
      Reactivate();
      if (!passed) {
        RefocusInsPymt(InsPymtState.focus);
        return 0;
      }
      EndInsPymtDialog(FormParamValue::ModeAccept);
    }
    if (button == GadgetInsCancel) EndInsPymtDialog(FormParamValue::ModeCancel);
    if (button == GadgetInsHelp) {
      OpenHelpTopic(kInsPymtHelpTopic);
      RefocusInsPymt(InsPymtState.focus);
    }
  }
  return EventPassThrough;
}
