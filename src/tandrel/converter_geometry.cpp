#include "converter_geometry.h"

#include <algorithm>
#include <cmath>

#include "converter_state.h"

namespace {

int Rounded(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

ConverterWindowSize ChooseConverterWindowSize(int twips, int desktopWidth, int desktopHeight) {
  ConverterWindowSize size;
  if (twips >= 15 || twips <= 0) return size;
  const double dpiScale = twips / 15.0;
  size.width = static_cast<int>(kDesignWidth / dpiScale);
  size.height = static_cast<int>(kDesignHeight / dpiScale);
  size.minWidth = Rounded(612 / dpiScale);
  size.minHeight = Rounded(402 / dpiScale);
  size.askUser = desktopWidth < size.width || desktopHeight < size.height;
  return size;
}

std::string DisplayProblemText(int twips, const ConverterWindowSize& size, int desktopWidth,
                               int desktopHeight) {
  return "Your system is currently set for a DPI setting of " + std::to_string(1440 / twips) +
         " which will require a minimum window size of " + std::to_string(size.minWidth) + "x" +
         std::to_string(size.minHeight) +
         " for the program's labels, data fields, etc. to display properly.\r\n\r\n"
         "Unfortunately, your current desktop size is set for " +
         std::to_string(desktopWidth) + "x" + std::to_string(desktopHeight) +
         ", which prevents the 'minimum window size' from being fully shown.\r\n\r\n"
         "You can: [1] Click OK to continue with a smaller program window size "
         "(which may result in some 'clipping' of displayed text, etc.)  -OR- "
         "[2] Click Cancel to terminate the program (and reset your screen display "
         "setting to a higher resolution).";
}

void SetConverterScale(int width, int height) {
  Converter.ScaleX = std::max(1.0, static_cast<double>(width) / kDesignWidth);
  Converter.ScaleY = std::max(1.0, static_cast<double>(height) / kDesignHeight);
}

QRect DesignRect(int x, int y, int width, int height) {
  return QRect(Rounded(x * Converter.ScaleX), Rounded(y * Converter.ScaleY),
               Rounded(width * Converter.ScaleX), Rounded(height * Converter.ScaleY));
}

std::string HeadingText(const std::string& fileVersion) {
  const std::string version = fileVersion == "-" ? "" : "v" + fileVersion.substr(0, 4);
  return "\u2022  Vantorel Data File Conversion Utility " + version +
         " - Vantorel Software  \u2022";
}
