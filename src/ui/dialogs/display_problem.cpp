#include "display_problem.h"

std::string DisplayProblemText(int dotsPerInch, int minWidth, int minHeight, int desktopWidth, int desktopHeight) {
  return "Your system is currently set for a DPI setting of " + std::to_string(dotsPerInch) +
         " which will require a minimum window size of " + std::to_string(minWidth) + "x" +
         std::to_string(minHeight) + " for the program's labels, data fields, etc. to display properly.\r\n\r\n" +
         "Unfortunately, your current desktop size is set for " + std::to_string(desktopWidth) + "x" +
         std::to_string(desktopHeight) + ", which prevents the 'minimum window size' from being fully shown.\r\n\r\n" +
         "You can: [1] Click OK to continue with a smaller program window size " +
         "(which may result in some 'clipping' of displayed text, etc.)  -OR- " +
         "[2] Click Cancel to terminate the program (and reset your screen display " +
         "setting to a higher resolution).";
}
