#pragma once
// The tab panel's handler keeps the current, pending and previous tab, moves the
// focus onto the new tab and brings the command states up to date once per real
// change of tab.
#include "event_binding.h"

// The tab panel's selection events.
int OnPanelTabEvent(EventRecord& event);

// The tab that was current after the previous tab event; 0 at start.
extern int PreviousTab;
