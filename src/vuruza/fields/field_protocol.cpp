#include "field_protocol.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <map>

#include "beep.h"
#include "check_numeric_entry.h"
#include "colours.h"
#include "confirm_recalc.h"
#include "cp1252.h"
#include "event_codes.h"
#include "gadget_colours.h"
#include "gadget_registry.h"
#include "locale_settings.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "number_text.h"
#include "numeric_entry.h"
#include "option_combo.h"
#include "program_state.h"
#include "text_scan.h"
#include "window_helpers.h"

bool RecalcDeclined = false;
std::string OpenedLoanName;

namespace {

constexpr ColorRef kRefusedBack = palette::Red;

int g_refusals = 0;

void ScrollIntoView(GadgetId gadget, ScrollRule rule, GadgetId scrollArea) {
  auto* area = qobject_cast<QScrollArea*>(GadgetWidget(scrollArea));
  QWidget* field = GadgetWidget(gadget);
  if (!area || !field || rule == ScrollRule::None) return;
  QScrollBar* bar = area->verticalScrollBar();
  const int position = bar->value();
  switch (rule) {
    case ScrollRule::Top:
      if (position > 0) bar->setValue(0);
      break;
    case ScrollRule::Up:
      if (position > field->y() - 2) bar->setValue(field->y() - 2);
      break;
    case ScrollRule::Down: {
      const int lowest = field->y() + field->height() - area->viewport()->height() + 4;
      if (position < lowest) bar->setValue(lowest);
      break;
    }
    case ScrollRule::None: break;
  }
}

bool IsDecimalKey(int code) {
  return code > 0 && code <= 0xFF && Cp1252ToUtf8(std::string(1, static_cast<char>(code))) == DecimalSeparator;
}

// The sign test of a field as it is left: amounts and rates by their value,
// counts by the whole number they begin with; none for a field that takes a sign.
bool NegativeEntry(const EntryField& field, std::string_view text) {
  if (field.takesSign) return false;
  return field.decimals ? IsNegativeAmount(text) : IsNegativeCount(text);
}

void PutCaretAtEnd(GadgetId gadget) {
  if (auto* edit = qobject_cast<QLineEdit*>(GadgetWidget(gadget))) edit->end(false);
}

}  // namespace

Form* LoanForm() {
  MainShell* shell = Shell();
  return shell ? &shell->form : nullptr;
}

EntryWindow& LoanFormWindow() {
  static EntryWindow window;
  if (!window.ask) {
    window.latch = &Program.IgnoreLostFocus;
    window.lastFocus = &Program.LastFocusGadget;
    window.showHelp = [](const std::string& help) { Shell()->window.SetStatusText(QString::fromStdString(help)); };
    window.ask = AskUser;
    window.scrollArea = GadgetInputArea;
    // Leaving for "Clear Values": the form is about to be cleared, so a bad
    // entry must not stand in the way.
    window.leaveUnchecked = GadgetClearButton;
  }
  window.form = LoanForm();
  return window;
}

std::string& Snapshot(GadgetId field, EntryWindow& window) { return window.snapshots[field]; }

void RetakeLoanFormSnapshots() {
  EntryWindow& window = LoanFormWindow();
  window.keepSnapshotOf = static_cast<GadgetId>(0);
  OpenedLoanName = window.form ? window.form->Text(GadgetLoanName) : std::string();
  RetakeComboSnapshots();
}

int EntryGotFocus(const EntryField& field, const std::string& help, EntryWindow& window) {
  Form& form = *window.form;
  // Any focus change ends what the latch was set for.
  *window.latch = false;
  *window.lastFocus = field.gadget;
  // An edit that goes on (after a refusal above all) keeps its text as it was
  // left: that text is the user's, and tidying it would make another number
  // of it ("7,5" without its separator reads 75), which the next leave takes.
  const bool resumed = window.keepSnapshotOf == field.gadget;
  if (field.plainOnFocus && !resumed) {
    std::string plain = StripThousands(form.Text(field.gadget));
    if (field.repairOnFocus) {
      const bool negative = field.decimals ? IsNegativeAmount(plain) : IsNegativeCount(plain);
      if (textkit::Trim(plain).empty() || negative) plain = ZeroEntryText(field.mask);
    }
    if (plain != form.Text(field.gadget)) form.SetText(field.gadget, plain);
  }
  if (resumed) window.keepSnapshotOf = static_cast<GadgetId>(0);
  else Snapshot(field.snapshotOf, window) = form.Text(field.gadget);
  window.focused = field;
  ScrollIntoView(field.gadget, field.scroll, window.scrollArea);
  if (window.showHelp) window.showHelp(help);
  form.SelectAllText(field.gadget);
  return EventPassThrough;
}

int EntryTyped(EventRecord& event, const EntryField& field, GadgetId enterTo, EntryWindow& window) {
  Form& form = *window.form;
  const int code = event.WParam;
  switch (code) {
    case '\r':
      if (enterTo != 0) form.SetFocus(enterTo);
      else SendKeys("\t");
      return 0;
    case 27:
      if (*window.lastFocus > 0) {
        form.SetText(field.gadget, Snapshot(field.snapshotOf, window));
        form.SetFocus(field.gadget);
        form.SelectAllText(field.gadget);
      }
      return 0;
    case '\b':
    case '\t':  // the Tab key reaches the field here; the window moves the focus on
      return EventPassThrough;
    default: break;
  }
  if (IsDecimalKey(code)) {
    if (!field.decimals) {
      BeepAsterisk();
      return 0;
    }
    const std::string text = form.Text(field.gadget);
    const std::string_view trimmed = textkit::Trim(text);
    if (trimmed.empty() || trimmed == ZeroEntryText(field.mask)) {
      form.SetText(field.gadget, "0" + DecimalSeparator);
      PutCaretAtEnd(field.gadget);
      return 0;
    }
    if (text.find(DecimalSeparator) != std::string::npos) {
      BeepAsterisk();
      return 0;
    }
    return EventPassThrough;
  }
  if ((code >= '0' && code <= '9') || (code == '-' && field.takesSign)) return EventPassThrough;
  BeepAsterisk();
  return 0;
}

bool LeftForClearing(EntryWindow& window) {
  if (window.clearing) return true;
  if (window.leaveUnchecked == 0) return false;
  QWidget* going = QApplication::focusWidget();
  return going && going == GadgetWidget(window.leaveUnchecked);
}

void KeepEditOpen(GadgetId field, bool typed, EntryWindow& window) {
  if (!typed) return;
  window.keepSnapshotOf = field;
  Session.DataModified = true;
}

bool EntryDiffers(const EntryField& field, EntryWindow& window) {
  if (!window.form) return false;
  const Form& form = *window.form;
  if (qobject_cast<QComboBox*>(GadgetWidget(field.gadget)))
    return form.State(field.gadget) != ComboSnapshot(field.gadget);
  const std::string text = form.Text(field.gadget);
  const std::string& snapshot = Snapshot(field.snapshotOf, window);
  return field.plainOnFocus ? StripThousands(text) != StripThousands(snapshot) : text != snapshot;
}

bool FocusedEntryDiffers(EntryWindow& window) {
  return window.focused.gadget != 0 && EntryDiffers(window.focused, window);
}

bool FieldDueAsButtonLeft(const EntryField& field, bool programMoved, EntryWindow& window) {
  if (LeftForClearing(window)) {
    KeepEditOpen(field.gadget, EntryDiffers(field, window), window);
    return false;
  }
  if (QApplication::focusWidget() == GadgetWidget(field.gadget)) {
    window.keepSnapshotOf = field.gadget;
    return false;
  }
  return !programMoved && !QuitRequested;
}

bool SkipLostFocus(EntryWindow& window) {
  // Before the latch: New's own click on "Clear Values" comes with it set.
  if (LeftForClearing(window)) {
    *window.latch = false;
    // Only the field that takes the focus through this protocol is known here.
    if (*window.lastFocus == window.focused.gadget)
      KeepEditOpen(window.focused.gadget, FocusedEntryDiffers(window), window);
    return true;
  }
  if (*window.latch) {
    *window.latch = false;
    return true;
  }
  return QuitRequested;
}

// The mask has no place for a sign beside as many digits as it holds: "##0"
// shows -300 as 300.
NumberEntry FieldEntry(const EntryField& field, std::string_view text) {
  std::string_view size = textkit::Trim(text);
  const bool negative = field.takesSign && !size.empty() && size.front() == '-';
  if (negative) size.remove_prefix(1);
  if (negative && size.find('-') != std::string_view::npos) return {NumberEntryFault::IllegalCharacter, {}};
  NumberEntry entry = CheckNumberEntry(size, field.mask, field.decimals);
  if (entry.fault == NumberEntryFault::None && negative && ValLocale(entry.text) != 0) entry.text.insert(0, "-");
  return entry;
}

bool EntryRefused(const EntryField& field, std::string_view text) {
  const std::string_view trimmed = textkit::Trim(text);
  if (trimmed.empty()) return false;
  return NegativeEntry(field, trimmed) || FieldEntry(field, trimmed).fault != NumberEntryFault::None;
}

bool CheckLeftEntry(const EntryField& field, EntryWindow& window) {
  Form& form = *window.form;
  const std::string text(textkit::Trim(form.Text(field.gadget)));
  if (text.empty()) {
    form.SetText(field.gadget, ZeroEntryText(field.mask));
    return true;
  }
  form.SetText(field.gadget, text);
  if (NegativeEntry(field, text)) {
    *window.latch = true;
    ShowRefusal(field.gadget, NegativeEntryText, window);
    ReturnFocusTo(field.gadget, window);
    return false;
  }
  if (field.takesSign) {
    const NumberEntry entry = FieldEntry(field, text);
    if (entry.fault == NumberEntryFault::None) {
      form.SetText(field.gadget, entry.text);
      return true;
    }
    *window.latch = true;
    ShowRefusal(field.gadget, NumberEntryFaultText(entry.fault), window);
  } else if (CheckNumericEntry(field.gadget, field.mask, field.decimals ? 1 : 0, window) == 1) {
    return true;
  }
  ReturnFocusTo(field.gadget, window);
  return false;
}

EntryChange ConfirmEntryChange(const EntryField& field, bool alsoChanged, EntryWindow& window) {
  Form& form = *window.form;
  const bool changed = StripThousands(form.Text(field.gadget)) != Snapshot(field.snapshotOf, window);
  if (!changed && !alsoChanged) return EntryChange::Unchanged;
  // Taken before the question: as its box closes the window system gives the
  // field the focus back, and that focus takes the typed value as the snapshot.
  const std::string old = Snapshot(field.snapshotOf, window);
  return ConfirmChange(
      [&] {
        form.SetText(field.gadget, old);
        Snapshot(field.snapshotOf, window) = old;
      },
      window);
}

EntryChange ConfirmChange(const std::function<void()>& restoreOld, EntryWindow& window) {
  // The question takes the focus; an accepted change goes on to where the user was going.
  QPointer<QWidget> going = QApplication::focusWidget();
  if (ConfirmRecalc() == 1) {
    *window.latch = false;
    restoreOld();
    RecalcDeclined = true;
    return EntryChange::Refused;
  }
  *window.latch = false;
  if (going) going->setFocus(Qt::OtherFocusReason);
  Session.DataModified = true;
  return EntryChange::Accepted;
}

bool ButtonClicked(const EventRecord& event, int& result, EntryWindow& window) {
  result = EventPassThrough;
  switch (event.EventCode) {
    case EventChar:
      if (event.WParam == '\r') {
        ClickButton(event.Window);
        result = 0;
      }
      return false;
    case EventLostFocus: *window.latch = false; return false;
    case EventClick:
      if (!*window.latch) return true;
      *window.latch = false;
      return false;
  }
  return false;
}

int AskUser(const std::string& text, const std::string& title, int flags) {
  MainShell* shell = Shell();
  const int answer = shell->ui.MessageBox(text, title, flags);
  // Closing a box does not hand the activation back on every platform; the
  // fields' focus events need the main window active.
  shell->ui.ActivateMainWindow();
  return answer;
}

void ShowRefusal(GadgetId field, const std::string& text, EntryWindow& window) {
  ColorSetGadget(field, ColorKeep, kRefusedBack);
  window.ask(text, IllegalEntryTitle, mb::Ok | mb::IconStop);
  ColorSetGadget(field, ColorDefault, ColorDefault);
}

void ReturnFocusTo(GadgetId field, EntryWindow& window) {
  ++g_refusals;
  ResumeEdit(field, window);
}

void ResumeEdit(GadgetId field, EntryWindow& window) {
  QWidget* widget = GadgetWidget(field);
  if (!widget) return;
  if (QApplication::focusWidget() != widget) window.keepSnapshotOf = field;
  *window.latch = true;
  widget->setFocus(Qt::OtherFocusReason);
  *window.latch = false;
}

int EntryRefusals() { return g_refusals; }
