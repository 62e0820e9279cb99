#pragma once
// Binds every handler of the utility's window, and the tab panel's own.
#include "event_binding.h"

void BindUtilityHandlers();

// The panel: gaining the focus passes it on; a tab chosen with the mouse puts
// the focus into that tab's first field.
int OnPanelChange(EventRecord& r);
