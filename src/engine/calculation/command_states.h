#pragma once
// Which commands the main window offers: the ones that need a schedule, unsaved
// changes or a particular tab are enabled only while those hold.
#include "workbench.h"

// Derives every command's enabled state from the conditions of the moment; it
// keeps nothing, so callers run it after any change of those conditions. Always 0.
int UpdateCommandStates(Workbench& bench);

// Gives the main window's buttons their tool tips, or takes them away, by the
// "Show Tool Tips" tick. Always 0.
int SetMainToolTips(Workbench& bench);
