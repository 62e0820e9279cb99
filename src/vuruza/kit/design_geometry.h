#pragma once
// Every window of the program is laid out in design units for a 790 x 564 main
// window; the start-up scale stretches the design to larger screens.
#include <QRect>

// Which design values stay as given when the layout is scaled.
enum DesignKeep : unsigned {
  KeepNone = 0,
  KeepX = 1,
  KeepY = 2,
  KeepWidth = 4,
  KeepHeight = 8,
  KeepSize = KeepWidth | KeepHeight,
};

struct Design {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  unsigned keep = KeepNone;
};

// Halves go to the even neighbour, so 52.5 gives 52 and 53.5 gives 54.
int RoundHalfEven(double value);
// x values by ScaleX, y values by ScaleY; a scale of 0 counts as 1.0.
int ScaledX(int designValue);
int ScaledY(int designValue);
QRect ScaledRect(const Design& design);
