#include "preference_handler_kit.h"

#include "event_codes.h"
#include "gadget_registry.h"
#include "preferences_window.h"
#include "program_state.h"
#include "window_helpers.h"

namespace {

constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

}  // namespace

bool PrefsFilling() { return Program.SuppressEvents; }

bool EnterMovesOn(const EventRecord& event, GadgetId target) {
  if (event.EventCode != EventChar || event.WParam != '\r') return false;
  if (target != 0) PrefsForm().SetFocus(target);
  else SendKeys("\t");
  return true;
}

void MarkChangedIf(bool differs) {
  if (differs) Session.DataModified = true;
}

GadgetId GadgetOf(const EventRecord& event) { return static_cast<GadgetId>(GadgetIdOf(event.Window)); }

bool IsOn(GadgetId gadget) { return PrefsForm().State(gadget) == 1; }

void Enable(std::initializer_list<int> gadgets, bool enabled) {
  for (int gadget : gadgets) PrefsForm().SetEnabled(static_cast<GadgetId>(gadget), enabled);
}

void SelectPrefsOption(GadgetId first, int count, int index) {
  PrefsForm().SetState(static_cast<GadgetId>(first + index), 1);
  for (int i = 0; i < count; ++i)
    if (i != index) PrefsForm().SetState(static_cast<GadgetId>(first + i), 0);
}

GadgetId ArrowTarget(const EventRecord& event, GadgetId first, int count) {
  if (event.EventCode != EventKeyDown) return static_cast<GadgetId>(0);
  const int index = GadgetOf(event) - first;
  int step = 0;
  if (event.WParam == kRight || event.WParam == kDown) step = 1;
  if (event.WParam == kLeft || event.WParam == kUp) step = count - 1;
  if (step == 0) return static_cast<GadgetId>(0);
  return static_cast<GadgetId>(first + (index + step) % count);
}

void ShowPrefsSectionAndFocus(int treeItem, GadgetId gadget) {
  Program.IgnoreLostFocus = true;
  if (PrefsShownSection != GadgetPrefsFirstSection + treeItem) SelectPrefsSection(treeItem);
  PrefsForm().SetFocus(gadget);
  Program.IgnoreLostFocus = false;
}
