#include "tab_choice_steps.h"

#include <QLineEdit>
#include <QString>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <map>

#include "event_codes.h"
#include "field_protocol.h"
#include "form.h"
#include "gadget_registry.h"
#include "key_codes.h"
#include "main_shell.h"
#include "message_box_codes.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {
std::map<int, int> g_choiceSnapshots;
}  // namespace

int ControlGotFocus(GadgetId control, const char* help) {
  // Any focus change ends what the latch was set for.
  Program.IgnoreLostFocus = false;
  Program.LastFocusGadget = control;
  Shell()->window.SetStatusText(QString::fromUtf8(help));
  return EventPassThrough;
}

int ChoiceGotFocus(GadgetId control, const char* help) {
  g_choiceSnapshots[control] = Shell()->form.State(control);
  return ControlGotFocus(control, help);
}

int ChoiceSnapshot(GadgetId control) {
  const auto it = g_choiceSnapshots.find(control);
  return it == g_choiceSnapshots.end() ? -1 : it->second;
}

bool ChoiceChanged(GadgetId control) { return Shell()->form.State(control) != ChoiceSnapshot(control); }

int EnterMovesOn(const EventRecord& event) {
  if (event.WParam != '\r') return EventPassThrough;
  SendKeys("\t");
  return 0;
}

bool SkipChoiceLeft() {
  if (Program.IgnoreLostFocus) {
    Program.IgnoreLostFocus = false;
    return true;
  }
  return QuitRequested;
}

void MarkLoanChanged() {
  Session.DataModified = true;
  Shell()->extras.SetToolbarButtonEnabled(MenuFileSave, true);
}

GadgetId ArrowChoice(const EventRecord& event, GadgetId first, int count) {
  int step;
  switch (event.WParam) {
    case vk::Right:
    case vk::Down: step = 1; break;
    case vk::Left:
    case vk::Up: step = count - 1; break;
    default: return static_cast<GadgetId>(0);
  }
  const int at = GadgetOfEvent(event) - first;
  const auto chosen = static_cast<GadgetId>(first + (at + step) % count);
  Form& form = Shell()->form;
  form.SetState(chosen, 1);
  form.SetFocus(chosen);
  return chosen;
}

int RefuseDoubleQuote(GadgetId field) {
  Program.IgnoreLostFocus = true;
  // The box takes the focus and gives it back: that is no new edit, so the
  // field keeps the snapshot its change is measured against.
  LoanFormWindow().keepSnapshotOf = field;
  AskUser("The double-quote character cannot be used in this field.", "Please note...",
          mb::Ok | mb::IconInformation);
  ReturnFocusTo(field);
  QWidget* widget = GadgetWidget(field);
  if (auto* line = qobject_cast<QLineEdit*>(widget)) line->end(false);
  if (auto* editor = qobject_cast<QTextEdit*>(widget)) editor->moveCursor(QTextCursor::End);
  return 0;
}

GadgetId GadgetOfEvent(const EventRecord& event) { return static_cast<GadgetId>(GadgetIdOf(event.Window)); }
