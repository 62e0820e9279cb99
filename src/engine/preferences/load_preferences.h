#pragma once
// Reads the section Prefs of the preferences file into the preference globals
// of preferences.h, once, at start-up.
#include <string>

#include "workbench.h"

struct PreferenceSource {
  std::string prefsIniPath;  // the program folder's Data/Deviru.daz
  // Whether the controls' font is the desktop's dialog font: it decides what a
  // negative grid-font choice becomes.
  bool gadgetFontIsDialogFont = true;
};

// Fills every preference global, the default comments and the loan's comments,
// and the semi-monthly pair of the engine; names a data folder that exists
// (after telling the user when the stored one is gone). Writes only dgfnt, ddrv
// and ddir, and only to correct them. Always 1.
int LoadPreferences(Workbench& bench, const PreferenceSource& source);
