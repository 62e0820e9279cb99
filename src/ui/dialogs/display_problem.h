#pragma once
// The question every program asks at start-up when the desktop is smaller than
// the window needs at the screen's resolution (OK: a smaller window, Cancel: end).
#include <string>

std::string DisplayProblemText(int dotsPerInch, int minWidth, int minHeight, int desktopWidth, int desktopHeight);
