#pragma once
// Stores what the preferences window shows: every preference global its
// controls hold, and the keys of the section Prefs that the window owns.
#include <string>

#include "form.h"
#include "ui.h"

inline constexpr const char* kPrefsSaveErrorTitle = "Error During Save";

// Reads the window's controls (and the working report font and comment lines)
// into the preference globals and writes their keys in one replacement of the
// file; the coupon, header-text and tip keys, the other sections and every
// other line keep their bytes. `programVersion` is the program's file version,
// of which the first six characters are stored.
// 1 when written. 0 when the file is missing or cannot be written: the user has
// been told, and neither the file nor any global has changed.
int SavePreferences(Form& form, Ui& ui, const std::string& prefsIniPath, const std::string& programVersion);
