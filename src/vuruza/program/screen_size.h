#pragma once
// The main window's inner size at start-up from the screen's resolution, and
// the check that the desktop can hold the window's minimum size.
#include <string>

struct StartupWindowSize {
  int width = 790;  // inner size
  int height = 564;
  int minWidth = 0;  // the minimum the desktop must hold; 0 when not checked
  int minHeight = 0;
  double dpiScale = 1.0;
  // The desktop is too small for the minimum: the user chooses between a
  // desktop-sized window and ending the program.
  bool askUser = false;
};

// twips: 1440 over the screen's dots per inch (15 at 96). At 96 dots per inch or
// less the design size holds and nothing is checked.
StartupWindowSize ChooseStartupWindowSize(int twips, int desktopWidth, int desktopHeight);

// The "Display problem encountered..." question for that choice.
std::string DisplayProblemText(int twips, const StartupWindowSize& size, int desktopWidth, int desktopHeight);
