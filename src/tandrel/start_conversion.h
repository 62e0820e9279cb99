#pragma once
// The two-step start button: the first press lists the old files the user
// chooses and arms the button; the second converts every checked file.
#include <string>
#include <vector>

#include "convert_files.h"

// Handler of the button's events (codes of event_codes.h); the focus shows a
// hint in the status bar, a click acts. Always lets the event go on.
int StartConversion(int eventCode);

// The available list's items as the run takes them, and the run's outcome
// written back: check marks, converted files listed, converted items removed.
std::vector<AvailableFile> AvailableFiles();
void ShowRunResult(const std::vector<AvailableFile>& files, const ConversionResult& result);
