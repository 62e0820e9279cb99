// The contract date and the first payment date, and the calendar buttons beside
// them. A date is typed in the user's all-numeric format or stepped a day at a
// time with "+" and "-"; when it is left it is checked and written back in the
// user's short-date format.
#include <QApplication>
#include <QPoint>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <string>

#include "attention_colour.h"
#include "beep.h"
#include "calendar_window.h"
#include "confirm_recalc.h"
#include "contract_date_follow_up.h"
#include "cp1252.h"
#include "date64.h"
#include "date_text.h"
#include "event_binding.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "ids.h"
#include "loan_form_handlers.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "option_combo.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "window_helpers.h"

namespace {

// Set when a date was picked from the calendar: the field's next focus keeps the
// snapshot of the date it held before the pick, so that leaving it confirms the
// change and a change refused puts that date back.
bool KeepDateSnapshot = false;
// Set when a calendar button got the focus straight from its date field: that
// field's snapshot is then the date before the edit that goes on in the calendar.
bool CameFromDateField = false;
// The date field left for its calendar button without its check, so that the
// calendar could open on what was typed; 0 when none. The check runs when the
// focus leaves the button for anything but the calendar or the field itself.
GadgetId UncheckedDate = static_cast<GadgetId>(0);

EntryField DateField(GadgetId field) {
  const ScrollRule scroll = field == GadgetContractDate ? ScrollRule::Up : ScrollRule::Down;
  return {field, "", false, false, false, scroll, field};
}

GadgetId ButtonOf(GadgetId field) {
  return field == GadgetContractDate ? GadgetContractDateButton : GadgetFirstPaymentButton;
}

GadgetId DateFieldOf(GadgetId button) {
  return button == GadgetContractDateButton ? GadgetContractDate : GadgetFirstPaymentDate;
}

std::string FormatInLowerCase() { return textkit::LowerAscii(ShortDateFormat); }

std::string DateHelp(GadgetId field) {
  const std::string start = field == GadgetContractDate
                                ? "Enter the contract date that loan proceeds were or will be disbursed ("
                                : "Enter the month, day and year of the first scheduled loan payment (";
  return start + FormatInLowerCase() + "), or use +/- keys";
}

bool IsDateSeparatorKey(int code) {
  return code > 0 && code <= 0xFF && Cp1252ToUtf8(std::string(1, static_cast<char>(code))) == DateSeparator;
}

int DateGotFocus(GadgetId field) {
  // Back in the field, it is checked when it is next left.
  UncheckedDate = static_cast<GadgetId>(0);
  const std::string kept = Snapshot(field);
  const int result = EntryGotFocus(DateField(field), DateHelp(field));
  if (KeepDateSnapshot) {
    Snapshot(field) = kept;
    KeepDateSnapshot = false;
  }
  return result;
}

int DateTyped(EventRecord& event, GadgetId field) {
  Form& form = *LoanForm();
  const int code = event.WParam;
  if (code == '\r') {
    GadgetId next = GadgetFrequency;
    if (field == GadgetFirstPaymentDate)
      next = form.Enabled(GadgetOddDays) ? GadgetOddDays : GadgetFixedPrincipal;
    Program.LastFocusGadget = next;
    form.SetFocus(next);
    return 0;
  }
  if (code == '+' || code == '-') {
    if (textkit::Trim(form.Text(field)).empty()) BeepAsterisk();
    else Shell()->engine.StepDateField(code);
    return 0;
  }
  if (IsDateSeparatorKey(code)) return EventPassThrough;
  return EntryTyped(event, DateField(field), static_cast<GadgetId>(0));
}

// A refused date: the message, then the focus back into the field.
void RefuseDate(GadgetId field, const std::string& text) {
  Program.IgnoreLostFocus = true;
  AskUser(text, "Date Input Error...", mb::Ok | mb::IconStop);
  Program.LastFocusGadget = field;
  ReturnFocusTo(field);
}

void CheckDateField(GadgetId field);

void LeaveDateField(GadgetId field) {
  if (SkipLeavingChecks()) return;
  if (QApplication::focusWidget() == GadgetWidget(ButtonOf(field))) {
    UncheckedDate = field;
    return;
  }
  CheckDateField(field);
}

// The button of a date field left unchecked loses the focus: the date is
// checked now, unless the focus goes back into the field, whose edit goes on,
// or to the calendar (another window in front: still unchecked). Like every
// button's, its leaving consumes the latch; a move the program made itself and
// the end of the program check nothing, and neither does leaving for
// clearing, where a typed date counts as a change.
void LeaveDateButton(GadgetId button) {
  const bool programMoved = Program.IgnoreLostFocus;
  Program.IgnoreLostFocus = false;
  const GadgetId field = DateFieldOf(button);
  if (UncheckedDate != field || !MainWindowInFront()) return;
  UncheckedDate = static_cast<GadgetId>(0);
  if (FieldDueAsButtonLeft(DateField(field), programMoved)) CheckDateField(field);
}

void CheckDateField(GadgetId field) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const std::string text(textkit::Trim(form.Text(field)));
  form.SetText(field, text);
  if (text.empty()) {
    RefuseDate(field, "No date was entered ... please try again using the format '" + DateFormatHint + ".'");
    return;
  }
  if (text != Snapshot(field) && TextToDateStrict(NormaliseDateText(text, UserDateMask), UserDateMask) != 1) {
    RefuseDate(field, "Invalid date or date format ... please try again using the format '" + FormatInLowerCase() +
                          ".'");
    return;
  }
  // An unchanged text that is no date (the program left it so) stays as it is.
  const Date64 date = TextToDate(text, UserDateMask);
  if (date > 0) form.SetText(field, FormatDate64Locale(date));
  if (form.Text(field) == Snapshot(field)) {
    if (field == GadgetFirstPaymentDate) ClearAttention(field);
    return;
  }
  QPointer<QWidget> going = QApplication::focusWidget();
  // Taken before the question: the focus its box gives back takes the typed date as the snapshot.
  const std::string old = Snapshot(field);
  if (ConfirmRecalc() == 1) {
    Program.IgnoreLostFocus = false;
    shell.ui.ActivateMainWindow();
    form.SetText(field, old);
    Snapshot(field) = old;
    RecalcDeclined = true;
    return;
  }
  Program.IgnoreLostFocus = false;
  if (going) going->setFocus(Qt::OtherFocusReason);
  Session.DataModified = true;
  shell.ui.ActivateMainWindow();
  if (field == GadgetContractDate) {
    ContractDateFollowUp();
  } else {
    shell.engine.state.WorkDate = date;
    ClearAttention(field);
  }
}

int DateFieldEvent(EventRecord& event, GadgetId field) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus: return DateGotFocus(field);
    case EventChar: return DateTyped(event, field);
    case EventContextMenu: return 0;
    case EventLostFocus: LeaveDateField(field); break;
  }
  return EventPassThrough;
}

// Where the calendar opens: at the input area's right edge, level with the button.
void PlaceCalendarBy(QWidget* button) {
  auto* area = qobject_cast<QScrollArea*>(GadgetWidget(GadgetInputArea));
  const QPoint at = button->mapToGlobal(QPoint(0, 0));
  PopupPosX = area ? area->mapToGlobal(QPoint(area->width() - button->width(), 0)).x() : at.x();
  PopupPosY = at.y() - 2;
}

void PickDate(GadgetId button) {
  MainShell& shell = *Shell();
  Form& form = shell.form;
  const GadgetId field = DateFieldOf(button);
  // Unless the user came from the field, it may not have had the focus since it
  // was last filled, and its snapshot would be an older date.
  const std::string before = CameFromDateField ? Snapshot(field) : form.Text(field);
  PlaceCalendarBy(GadgetWidget(button));
  if (TextToDateStrict(textkit::Trim(form.Text(field)), UserDateMask) != 1)
    form.SetText(field, FormatDate64Locale(Date64Now()));
  Session.FormParam = "Main~" + std::to_string(static_cast<int>(field));
  SetCursorShape(WindowMain, "wait");
  CalendarWindow();
  if (QWidget* calendar = WindowWidget(WindowCalendar)) calendar->close();
  SetCursorShape(WindowMain, "normal");
  const std::string picked(textkit::Trim(Session.FormParam));
  KeepDateSnapshot = !picked.empty();
  if (KeepDateSnapshot) {
    Snapshot(field) = before;
    form.SetText(field, picked);
  }
  Program.LastFocusGadget = field;
  Session.FormParam = FormParamValue::ModeIdle;
  shell.ui.ActivateMainWindow();
  form.SetFocus(field);
}

}  // namespace

int OnContractDateEvent(EventRecord& event) { return DateFieldEvent(event, GadgetContractDate); }

int OnFirstPaymentDateEvent(EventRecord& event) { return DateFieldEvent(event, GadgetFirstPaymentDate); }

int OnDatePickButton(EventRecord& event) {
  if (HandlerGuard() || !Shell()) return EventPassThrough;
  const auto button = static_cast<GadgetId>(GadgetIdOf(event.Window));
  if (event.EventCode == EventFocus) {
    CameFromDateField = Program.LastFocusGadget == DateFieldOf(button);
    Program.LastFocusGadget = button;
    Shell()->window.SetStatusText("Click to pick the date from a calendar");
    return EventPassThrough;
  }
  if (event.EventCode == EventLostFocus) {
    LeaveDateButton(button);
    return EventPassThrough;
  }
  int result = EventPassThrough;
  if (ButtonClicked(event, result)) PickDate(button);
  return result;
}
