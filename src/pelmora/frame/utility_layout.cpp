#include "utility_layout.h"

#include <cmath>

#include "utility_state.h"

namespace {

int Times(int value, double scale) { return static_cast<int>(std::lround(value * scale)); }

}  // namespace

QRect Scaled(int x, int y, int width, int height) {
  return {Times(x, Utility.ScaleX), Times(y, Utility.ScaleY), Times(width, Utility.ScaleX),
          Times(height, Utility.ScaleY)};
}

int ScaledWidth(int width) { return Times(width, Utility.ScaleX); }
