#include "option_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <map>

#include "event_codes.h"
#include "form.h"
#include "gadget_registry.h"
#include "main_shell.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {
std::map<int, int> g_comboSnapshots;
}  // namespace

int& ComboSnapshot(GadgetId combo) { return g_comboSnapshots.try_emplace(combo, -1).first->second; }

void RetakeComboSnapshots() {
  Form* form = LoanForm();
  if (!form) return;
  // The loan's options on the first tab and the fiscal year end on the second.
  for (int combo = GadgetInterestBasis; combo <= GadgetExtend; ++combo)
    ComboSnapshot(static_cast<GadgetId>(combo)) = form->State(static_cast<GadgetId>(combo));
  for (GadgetId combo : {GadgetFiscalMonth, GadgetFiscalDay}) ComboSnapshot(combo) = form->State(combo);
}

void RestoreComboSnapshot(GadgetId combo) {
  const int before = ComboSnapshot(combo);
  auto* list = qobject_cast<QComboBox*>(GadgetWidget(combo));
  if (!list || before < 0 || before >= list->count()) return;
  const bool suppressed = Program.SuppressEvents;
  Program.SuppressEvents = true;
  LoanForm()->SetState(combo, before);
  Program.SuppressEvents = suppressed;
}

int ComboGotFocus(GadgetId combo, ScrollRule scroll, const std::string& help) {
  if (LoanFormWindow().keepSnapshotOf != combo) ComboSnapshot(combo) = LoanForm()->State(combo);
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
      RestoreComboSnapshot(combo);
      return 0;
    default: return EventPassThrough;
  }
}

bool MainWindowInFront() {
  MainShell* shell = Shell();
  return shell && QApplication::activeWindow() == &shell->window;
}

bool SkipLeavingChecks() {
  if (MainWindowInFront()) return SkipLostFocus();
  // Another window in front (another program, a dialog): what is typed is
  // checked when the control is left in the main window, against the value
  // it had before, however often the user went away meanwhile.
  EntryWindow& window = LoanFormWindow();
  if (*window.lastFocus == window.focused.gadget && FocusedEntryDiffers(window))
    window.keepSnapshotOf = window.focused.gadget;
  return true;
}

EntryChange ConfirmComboChange(GadgetId combo) {
  if (LoanForm()->State(combo) == ComboSnapshot(combo)) return EntryChange::Unchanged;
  // Putting the old choice back is no choice of the user's. Taken before the
  // question: as its box closes the window system gives the list the focus
  // back, and that focus takes the new choice as the snapshot.
  const int before = ComboSnapshot(combo);
  return ConfirmChange([combo, before] {
    ComboSnapshot(combo) = before;
    RestoreComboSnapshot(combo);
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
