#include "screen_size.h"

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
  return "Your system is currently set for a DPI setting of " + std::to_string(1440 / twips) +
         " which will require a minimum window size of " + std::to_string(size.minWidth) + "x" +
         std::to_string(size.minHeight) +
         " for the program's labels, data fields, etc. to display properly.\r\n\r\n" +
         "Unfortunately, your current desktop size is set for " + std::to_string(desktopWidth) + "x" +
         std::to_string(desktopHeight) + ", which prevents the 'minimum window size' from being fully shown.\r\n\r\n" +
         "You can: [1] Click OK to continue with a smaller program window size " +
         "(which may result in some 'clipping' of displayed text, etc.)  -OR- " +
         "[2] Click Cancel to terminate the program (and reset your screen display " +
         "setting to a higher resolution).";
}
