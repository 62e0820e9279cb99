#pragma once
// Help > "Tip of the Day": the tip window over the main window, closed again
// once the user is done with it.
#include <string>

void RunTipOfDayWindow(int mainWindow, const std::string& programFolder, const std::string& prefsIniPath);
