#pragma once
// The utility from start to end: locale and fonts, the display check, the
// window and its handlers, the loop, and the offer to start Vuruza again when
// Vuruza started the utility.
#include <string>

#include "display_measure.h"

class UtilityWindow;

using ScreenFacts = DisplayMeasure;

// The screen the utility runs on.
ScreenFacts CurrentScreen();

// Everything before the loop. Null when the user chose to end at the display check.
UtilityWindow* StartBackupUtility(const std::string& parameter, const ScreenFacts& screen);
// After the loop: the relaunch question (only when started with "RELAUNCH_VN"
// and Vuruza is in the program folder), then the libraries' ends.
void EndBackupUtility(UtilityWindow* window);

// The whole run; the process's exit code.
int BackupUtilityMain(int argc, char** argv);
