#include "option_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

#include "gadget_registry.h"
#include "main_shell.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {
std::map<int, int> g_comboSnapshots;
}  // namespace

int& ComboSnapshot(GadgetId combo) { return g_comboSnapshots.try_emplace(combo, -1).first->second; }

int ComboGotFocus(GadgetId combo, ScrollRule scroll, const std::string& help) {
  ComboSnapshot(combo) = LoanForm()->State(combo);
  return EntryGotFocus({combo, "", false, false, false, scroll, combo}, help);
}

int ComboTyped(EventRecord& event, GadgetId combo) {
  switch (event.WParam) {
    case '\r':
      event.WParam = '\t';
      SendKeys("\t");
      return 0;
    case 27:
      if (auto* list = qobject_cast<QComboBox*>(GadgetWidget(combo))) list->hidePopup();
      if (ComboSnapshot(combo) >= 0) LoanForm()->SetState(combo, ComboSnapshot(combo));
      return 0;
    default: return EventPassThrough;
  }
}

bool MainWindowInFront() {
  MainShell* shell = Shell();
  return shell && QApplication::activeWindow() == &shell->window;
}

bool SkipLeavingChecks() { return !MainWindowInFront() || SkipLostFocus(); }

EntryChange ConfirmComboChange(GadgetId combo) {
  Form& form = *LoanForm();
  const int before = ComboSnapshot(combo);
  if (form.State(combo) == before) return EntryChange::Unchanged;
  return ConfirmChange([&] {
    // Putting the old choice back is no choice of the user's.
    const bool suppressed = Program.SuppressEvents;
    Program.SuppressEvents = true;
    form.SetState(combo, before);
    Program.SuppressEvents = suppressed;
  });
}

int Tell(const std::string& text, const std::string& title, int flags) {
  Program.IgnoreLostFocus = true;
  const int answer = AskUser(text, title, flags);
  Program.IgnoreLostFocus = false;
  return answer;
}

void MoveFocusQuietly(GadgetId gadget) {
  QWidget* widget = GadgetWidget(gadget);
  if (!widget || QApplication::focusWidget() == widget) return;
  Program.IgnoreLostFocus = true;
  widget->setFocus(Qt::OtherFocusReason);
  Program.IgnoreLostFocus = false;
}

void FocusLoanAmountAtTop() {
  MoveFocusQuietly(GadgetLoanAmount);
  if (auto* area = qobject_cast<QScrollArea*>(GadgetWidget(GadgetInputArea))) area->verticalScrollBar()->setValue(0);
}
