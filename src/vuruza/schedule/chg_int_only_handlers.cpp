// The interest-only dialog's amount, options, check box and buttons.
#include "chg_int_only_handlers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "amount_width.h"
#include "beep.h"
#include "dialog_field_refusal.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "help_calls.h"
#include "ids.h"
#include "interest_only_received.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "numbered_widgets.h"
#include "program_modes.h"
#include "program_state.h"
#include "tab_choice_steps.h"
#include "text_scan.h"
#include "window_helpers.h"

int IntOnlyFocus = 0;
std::string IntOnlyScheduled;

namespace {

std::string g_amountBefore;

// An amount received no wider than the schedule's amounts; one digit more is
// refused, left in the field for correction, which gets the focus back.
bool IntOnlyAmountFits() {
  const std::string typed = StripThousands(IntOnlyAmount()->text().toStdString());
  if (AmountFieldHolds(ValLocale(typed))) return true;
  RefuseDialogField(WindowIntOnlyPayment, GadgetIntOnlyPaid, NumberEntryFaultText(NumberEntryFault::TooManyDigits));
  return false;
}

void LeaveIntOnlyAmount() {
  if (Program.IgnoreLostFocus) {
    Program.IgnoreLostFocus = false;
    return;
  }
  if (!IntOnlyDialogRunning() || !IntOnlyAmountFits()) return;
  const ReceivedAmount received = InterestOnlyReceived(IntOnlyAmount()->text().toStdString(), IntOnlyScheduled);
  IntOnlyAmount()->setText(QString::fromStdString(received.amount));
  Shell()->form.SetText(GadgetIntOnlyDifference, received.difference);
}

}  // namespace

QLineEdit* IntOnlyAmount() { return qobject_cast<QLineEdit*>(GadgetWidget(GadgetIntOnlyPaid)); }
void FocusIntOnly(int gadget) {
  if (QWidget* control = GadgetWidget(gadget)) control->setFocus(Qt::OtherFocusReason);
  if (gadget == GadgetIntOnlyPaid) SelectAllText(gadget);
}

void IntOnlyOptionChosen(int option) {
  if (QWidget* box = GadgetWidget(GadgetIntOnlyKeepOthers)) box->setEnabled(option == GadgetIntOnlyToPrincipal);
}

bool OnChgIntOnlyOption(QObject* watched, QEvent* event) {
  const int option = GadgetIdOf(qobject_cast<QWidget*>(watched));
  if (event->type() == QEvent::FocusIn) IntOnlyFocus = option;
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  const int other = option == GadgetIntOnlyToPrincipal ? GadgetIntOnlyToNextInterest : GadgetIntOnlyToPrincipal;
  if (key == Qt::Key_Space) {
    qobject_cast<QAbstractButton*>(watched)->setChecked(true);
    IntOnlyOptionChosen(option);
    return true;
  }
  if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
    FocusIntOnly(other);
    return true;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (option == GadgetIntOnlyToPrincipal && GadgetChecked(option)) {
      IntOnlyOptionChosen(option);
      FocusIntOnly(GadgetIntOnlyKeepOthers);
    } else {
      SendKeys("\t");
    }
    return true;
  }
  return false;
}

void BindIntOnlyHandlers() {
  for (int event : {EventFocus, EventLostFocus, EventChar, EventContextMenu})
    SetEventHandler(GadgetWidget(GadgetIntOnlyPaid), event, OnChgIntOnlyAmount);
  SetEventHandler(GadgetWidget(GadgetIntOnlyDifference), EventFocus, OnChgIntOnlyDifference);
  for (int event : {EventFocus, EventClick, EventChar})
    SetEventHandler(GadgetWidget(GadgetIntOnlyKeepOthers), event, OnChgIntOnlyCheck);
  for (int button = GadgetIntOnlyAccept; button <= GadgetIntOnlyCancel; ++button)
    for (int event : {EventFocus, EventClick, EventChar})
      SetEventHandler(GadgetWidget(button), event, OnChgIntOnlyButton);
}

int OnChgIntOnlyAmount(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  QLineEdit* field = IntOnlyAmount();
  switch (event.EventCode) {
    case EventFocus:
      IntOnlyFocus = GadgetIntOnlyPaid;
      g_amountBefore = StripThousands(field->text().toStdString());
      field->setText(QString::fromStdString(g_amountBefore));
      SelectAllText(GadgetIntOnlyPaid);
      break;
    case EventChar: {
      const int c = event.WParam;
      const std::string text = field->text().toStdString();
      if (c == 13) {
        FocusIntOnly(GadgetChecked(GadgetIntOnlyToPrincipal) ? GadgetIntOnlyToPrincipal : GadgetIntOnlyToNextInterest);
        return 0;
      }
      if (c == 27) {
        field->setText(QString::fromStdString(g_amountBefore));
        FocusIntOnly(GadgetIntOnlyPaid);
        return 0;
      }
      // Backspace, keys such as Tab that move rather than type, and digits.
      if ((c >= 0 && c < ' ') || (c >= '0' && c <= '9')) break;
      const bool minusFirst = c == '-' && textkit::Trim(text).empty();
      const bool firstSeparator =
          std::string(1, static_cast<char>(c)) == DecimalSeparator && text.find(DecimalSeparator) == std::string::npos;
      if (minusFirst || firstSeparator) break;
      BeepAsterisk();
      return 0;
    }
    case EventLostFocus: LeaveIntOnlyAmount(); break;
    case EventContextMenu: return 0;
  }
  return EventPassThrough;
}

// The field's own focus-in, which would select its text for a Tab arrival,
// does not run: the focus has already gone on, and the selection would stay.
int OnChgIntOnlyDifference(EventRecord& event) {
  if (Program.SuppressEvents || event.EventCode != EventFocus) return EventPassThrough;
  SendKeys("\t");
  return 0;
}

int OnChgIntOnlyCheck(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  if (event.EventCode == EventFocus) IntOnlyFocus = GadgetIntOnlyKeepOthers;
  if (event.EventCode == EventChar) return EnterMovesOn(event);
  return EventPassThrough;
}

int OnChgIntOnlyButton(EventRecord& event) {
  if (Program.SuppressEvents) return EventPassThrough;
  const int button = GadgetIdOf(event.Window);
  if (event.EventCode == EventFocus) IntOnlyFocus = button;
  if (event.EventCode == EventChar && event.WParam == 13) {
    ClickButton(event.Window);
    return 0;
  }
  if (event.EventCode == EventClick && event.Data1 == 0) {
    // A click whose press left an amount refused stays with the amount.
    if (button == GadgetIntOnlyAccept && (QApplication::focusWidget() != event.Window || !IntOnlyAmountFits()))
      return 0;
    if (button == GadgetIntOnlyAccept) EndIntOnlyDialog(FormParamValue::ModeAccept);
    if (button == GadgetIntOnlyCancel) EndIntOnlyDialog(FormParamValue::ModeCancel);
    if (button == GadgetIntOnlyHelp) OpenHelpTopic(IntOnlyHelpTopic);
  }
  return EventPassThrough;
}
