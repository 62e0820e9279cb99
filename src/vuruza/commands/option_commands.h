#pragma once
// The menu's standing options: the preferences window, the two "Remember
// window position/size" items and "Show Tool Tips". The ticked state passed in
// is the one the item showed when the user chose it.
#include "workbench.h"

void PreferencesCommand(Workbench& bench);
void RememberMainWindowCommand(bool wasTicked);
void RememberPreviewWindowCommand(bool wasTicked);
void ShowToolTipsCommand(Workbench& bench, bool wasTicked);
