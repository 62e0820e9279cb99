#include "screen_size.h"

#include "display_problem.h"

namespace {

int ScaledUp(int design, double dpiScale) { return static_cast<int>(design / dpiScale + 0.5); }

}  // namespace

StartupWindowSize ChooseStartupWindowSize(int twips, int desktopWidth, int desktopHeight) {
  StartupWindowSize size;
  if (twips >= 15 || twips <= 0) return size;
  size.dpiScale = twips / 15.0;
  size.width = ScaledUp(790, size.dpiScale);
  size.height = ScaledUp(564, size.dpiScale);
  size.minWidth = ScaledUp(796, size.dpiScale);
  size.minHeight = ScaledUp(596, size.dpiScale);
  size.askUser = desktopWidth < size.minWidth || desktopHeight < size.minHeight;
  return size;
}

std::string DisplayProblemText(int twips, const StartupWindowSize& size, int desktopWidth, int desktopHeight) {
  return DisplayProblemText(1440 / twips, size.minWidth, size.minHeight, desktopWidth, desktopHeight);
}
