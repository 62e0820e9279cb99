#include "utility_bindings.h"

#include <QPoint>
#include <QTabBar>
#include <QTabWidget>

#include "backup_tab.h"
#include "defaults_tab.h"
#include "event_codes.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "restore_tab.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "window_helpers.h"

namespace {

// The tab under the mouse pointer; -1 when the pointer is over none.
int TabUnderMouse(const EventRecord& r) {
  auto* panel = qobject_cast<QTabWidget*>(r.Window);
  if (!panel) return -1;
  QTabBar* bar = panel->tabBar();
  return bar->tabAt(bar->mapFrom(panel, QPoint(r.MouseX, r.MouseY)));
}

}  // namespace

int OnPanelChange(EventRecord& r) {
  if (Utility.SuppressEvents) return EventPassThrough;
  if (r.EventCode == EventFocus) {
    PassFocusOn(r);
    return EventPassThrough;
  }
  switch (TabUnderMouse(r)) {
    case TabBackup: FocusGadget(GadgetBackupName); break;
    case TabRestore: FocusGadget(GadgetRestoreName); break;
    case TabDefaults: FocusGadget(GadgetDefaultName); break;
    default: break;
  }
  return EventPassThrough;
}

void BindUtilityHandlers() {
  for (int event : {EventFocus, EventSelectionChanged})
    SetEventHandler(GadgetWidget(GadgetUtilityPanel), event, OnPanelChange);
  BindBackupTab();
  BindRestoreTab();
  BindDefaultsTab();
}
