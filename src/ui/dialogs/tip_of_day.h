#pragma once
// The "Tip of the Day" window: one hint at a time from TIPOFDAY.TXT in the
// program folder (one tip a line, empty lines included), a random one first and
// then the following ones in file order. Its check box stores at once whether the
// window opens at start-up (key dstod of section Prefs of the preferences file).
#include <string>

#include "event_binding.h"
#include "shared_window_ids.h"


// Builds and runs the modal window over the owner window (a window number) and
// returns 0 with the window hidden; the caller closes window 861.
int TipOfDayWindow(int owner, const std::string& programFolder, const std::string& prefsIniPath);

// 1 when the file gave at least one tip; 0 for a blank path or a file that can't be read.
int LoadTips(const std::string& path);
// Moves to the next tip (a random one right after opening) and shows it.
void NextTip();
void ShowCurrentTip();
// The check box's click handler: writes its state to dstod. Always passes the click on.
int OnShowTipsToggled(EventRecord& record);
