#include "first_payment_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <string>

#include "beep.h"
#include "dialog_field_refusal.h"
#include "event_codes.h"
#include "field_protocol.h"
#include "form_values.h"
#include "gadget_registry.h"
#include "ids.h"
#include "key_codes.h"
#include "main_shell.h"
#include "number_masks.h"
#include "numbered_widgets.h"
#include "numeric_entry.h"
#include "odd_days.h"
#include "program_modes.h"
#include "program_state.h"
#include "text_scan.h"
#include "whole_number.h"
#include "window_helpers.h"

namespace {

constexpr int kEnter = vk::Return;
constexpr int kEscape = vk::Escape;

// The odd-days field's text when it got the focus, for Escape.
std::string g_oddDaysBefore;

// The days go into the loan's odd-days field, and take no more than it.
constexpr EntryField kNewOddDays{GadgetFirstPymtOddDays, OddDaysMask, false, false, false, ScrollRule::None,
                                 GadgetFirstPymtOddDays, true};

QLineEdit* OddDaysField() { return qobject_cast<QLineEdit*>(GadgetWidget(GadgetFirstPymtOddDays)); }
int FirstPymtGadgetOf(const EventRecord& event) { return GadgetIdOf(event.Window); }

int MoveOn() {
  SendKeys("\t");
  return 0;
}

// Right and Down select the next option, Left and Up the one before; each
// end wraps to the other.
int StepOption(int gadget, int key) {
  const bool forward = key == vk::Right || key == vk::Down;
  if (!forward && key != vk::Left && key != vk::Up) return EventPassThrough;
  const int first = GadgetFirstPymtNoOdd;
  const int count = GadgetFirstPymtNewOdd - first + 1;
  const int next = first + (gadget - first + (forward ? 1 : count - 1)) % count;
  if (auto* option = qobject_cast<QAbstractButton*>(GadgetWidget(next))) {
    option->setChecked(true);
    option->setFocus(Qt::TabFocusReason);
  }
  if (QLineEdit* field = OddDaysField())
    field->setEnabled(GadgetIdOf(QApplication::focusWidget()) == GadgetFirstPymtNewOdd);
  // The group's own arrow handling would step a second time.
  return 0;
}

// The refusal of more days taken off the new first period than the loan's
// period has; empty for days it can take.
std::string BeyondPeriodRefusal(const std::string& daysText) {
  const int days = static_cast<int>(LeadingWholeNumber(daysText));
  const int periodsCode = SelectedPeriodsCode(Shell()->form);
  return OddDaysBeyondPeriod(days, periodsCode) ? OddDaysBeyondPeriodText(days, periodsCode) : std::string();
}

// The new odd days as the field is left or the dialog answered: the days as
// the loan's field shows them, or, refused, left for correction with the
// focus back in the field.
bool TakeNewOddDays() {
  QLineEdit* field = OddDaysField();
  const std::string text(textkit::Trim(field->text().toStdString()));
  const NumberEntry entry = FieldEntry(kNewOddDays, text.empty() ? "0" : text);
  const std::string refusal =
      entry.fault == NumberEntryFault::None ? BeyondPeriodRefusal(entry.text) : NumberEntryFaultText(entry.fault);
  if (refusal.empty()) {
    field->setText(QString::fromStdString(entry.text));
    return true;
  }
  RefuseDialogField(WindowFirstPaymentMod, GadgetFirstPymtOddDays, refusal);
  SelectAllText(GadgetFirstPymtOddDays);
  return false;
}

void LeaveFirstPymtOddDays() {
  QWidget* window = WindowWidget(WindowFirstPaymentMod);
  if (!window || QApplication::activeWindow() != window) return;
  if (Program.IgnoreLostFocus) {
    Program.IgnoreLostFocus = false;
    return;
  }
  const int going = GadgetIdOf(QApplication::focusWidget());
  // Okay checks the days itself, however it is pressed.
  if (going == GadgetFirstPymtCancel || going == GadgetFirstPymtNoOdd || going == GadgetFirstPymtKeepOdd ||
      going == GadgetFirstPymtOkay)
    return;
  TakeNewOddDays();
}

}  // namespace

void BindFirstPaymentHandlers() {
  SetEventHandler(GadgetWidget(GadgetFirstPymtAdjust), EventChar, OnFirstPymtAdjustCheck);
  for (int id : {GadgetFirstPymtOkay, GadgetFirstPymtCancel})
    for (int event : {EventClick, EventChar}) SetEventHandler(GadgetWidget(id), event, OnFirstPymtButton);
  for (int id = GadgetFirstPymtNoOdd; id <= GadgetFirstPymtNewOdd; ++id)
    for (int event : {EventFocus, EventClick, EventChar, EventKeyDown, EventLostFocus})
      SetEventHandler(GadgetWidget(id), event, OnFirstPymtOption);
  for (int event : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
    SetEventHandler(GadgetWidget(GadgetFirstPymtOddDays), event, OnFirstPymtOddDays);
}

int OnFirstPymtAdjustCheck(EventRecord& event) {
  if (event.EventCode == EventChar && event.WParam == kEnter) return MoveOn();
  return EventPassThrough;
}

int OnFirstPymtButton(EventRecord& event) {
  if (event.EventCode == EventChar && event.WParam == kEnter) {
    ClickButton(event.Window);
    return 0;
  }
  if (event.EventCode != EventClick) return EventPassThrough;
  if (event.Data1 != 0) return 0;
  // Okay answers with the new odd days only as the loan's field would take them.
  const bool okay = FirstPymtGadgetOf(event) == GadgetFirstPymtOkay;
  if (okay && GadgetChecked(GadgetFirstPymtNewOdd) && !TakeNewOddDays()) return 0;
  EndFirstPaymentDialog(okay ? FormParamValue::ModeOkay : FormParamValue::ModeCancel);
  return EventPassThrough;
}

int OnFirstPymtOption(EventRecord& event) {
  const int gadget = FirstPymtGadgetOf(event);
  switch (event.EventCode) {
    case EventClick:
      if (event.Data1 != 0) return 0;
      if (QLineEdit* field = OddDaysField()) field->setEnabled(gadget == GadgetFirstPymtNewOdd);
      break;
    case EventChar:
      if (event.WParam == kEnter) return MoveOn();
      break;
    case EventKeyDown: return StepOption(gadget, event.WParam);
    case EventLostFocus:
      if (Program.IgnoreLostFocus) Program.IgnoreLostFocus = false;
      break;
  }
  return EventPassThrough;
}

int OnFirstPymtOddDays(EventRecord& event) {
  QLineEdit* field = OddDaysField();
  if (!field) return EventPassThrough;
  switch (event.EventCode) {
    case EventFocus:
      if (!GadgetChecked(GadgetFirstPymtNewOdd)) {
        SendKeys("\t");
        field->setEnabled(false);
      } else {
        SelectAllText(GadgetFirstPymtOddDays);
        g_oddDaysBefore = field->text().toStdString();
      }
      break;
    case EventChar: {
      const int c = event.WParam;
      if (c == kEnter) return MoveOn();
      if (c == kEscape) {
        field->setText(QString::fromStdString(g_oddDaysBefore));
        field->setFocus(Qt::OtherFocusReason);
        SelectAllText(GadgetFirstPymtOddDays);
        return 0;
      }
      // Backspace, keys such as Tab that move rather than type, the sign and digits.
      if ((c >= 0 && c < ' ') || c == '-' || (c >= '0' && c <= '9')) break;
      BeepAsterisk();
      return 0;
    }
    case EventLostFocus: LeaveFirstPymtOddDays(); break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}
