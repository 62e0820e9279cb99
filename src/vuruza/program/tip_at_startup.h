#pragma once
// The tip of the day over the freshly shown main window, when the user wants it.
#include <string>

class MainWindow;

// Key dstod of section Prefs decides; a blank one counts as "1" and is stored so.
// formParam (the program's mode) reads ModeTipOfDay while the tip window is open.
void ShowTipAtStartup(MainWindow& window, const std::string& programFolder, const std::string& prefsIniPath,
                      std::string& formParam);
