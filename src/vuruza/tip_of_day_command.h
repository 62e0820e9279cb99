#pragma once
// Help > "Tip of the Day": the tip window over the main window, closed again
// once the user is done with it. Kept apart from ids.h, whose window numbers
// the tip window's own header repeats.
#include <string>

void RunTipOfDayWindow(int mainWindow, const std::string& programFolder, const std::string& prefsIniPath);
