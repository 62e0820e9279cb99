#pragma once
// OnMenuCommand (declared in main_handlers.h) carries out the main window's menu
// commands and the toolbar buttons that share their ids. The main loop and a
// few handlers call it directly with the command id in the record's Data2.
#include "event_binding.h"

// The tick a checkable menu item showed before the command: an item chosen
// from the menu has moved its tick already when the command arrives.
bool TickBeforeCommand(const EventRecord& event, bool tickNow);
