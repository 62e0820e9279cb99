#pragma once
// The main window's menu commands and the toolbar buttons that share their ids.
#include "event_binding.h"

// Carries out the command in the record's Data2. Bound to the main window's
// menu; the main loop and a few handlers call it directly.
int OnMenuCommand(EventRecord& event);

// The tick a checkable menu item showed before the command: an item chosen
// from the menu has moved its tick already when the command arrives.
bool TickBeforeCommand(const EventRecord& event, bool tickNow);
