#include "display_check.h"

#include <cmath>

#include "display_problem.h"

UtilityWindowSize ChooseUtilityWindowSize(int twips, int desktopWidth, int desktopHeight) {
  UtilityWindowSize size;
  if (twips >= 15 || twips <= 0) return size;
  const double f = twips / 15.0;
  size.width = static_cast<int>(574 / f);
  size.height = static_cast<int>(431 / f);
  size.tooSmall = desktopWidth < size.width || desktopHeight < size.height;
  return size;
}

std::string UtilityDisplayProblemText(int twips, int desktopWidth, int desktopHeight) {
  const double f = twips / 15.0;
  return DisplayProblemText(1440 / twips, static_cast<int>(std::lround(580 / f)),
                            static_cast<int>(std::lround(463 / f)), desktopWidth, desktopHeight);
}
