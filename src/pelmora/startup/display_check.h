#pragma once
// The window's client size for the screen's resolution: the design size of
// 574 x 431 at 96 dots per inch, larger above it; a desktop too small for that
// size is offered the choice between a desktop-sized window and no window.
#include <string>

struct UtilityWindowSize {
  int width = 574;
  int height = 431;
  bool tooSmall = false;  // the desktop cannot hold the size: ask
};

// twips: 1440 over the screen's horizontal dots per inch (15 at 96).
UtilityWindowSize ChooseUtilityWindowSize(int twips, int desktopWidth, int desktopHeight);

// The "Display problem encountered..." text.
std::string UtilityDisplayProblemText(int twips, int desktopWidth, int desktopHeight);
