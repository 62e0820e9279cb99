#include "design_geometry.h"

#include <cmath>

#include "program_state.h"

int RoundHalfEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction > 0.5) return static_cast<int>(lower) + 1;
  if (fraction < 0.5) return static_cast<int>(lower);
  const int low = static_cast<int>(lower);
  return low % 2 == 0 ? low : low + 1;
}

namespace {
double Effective(double scale) { return scale == 0.0 ? 1.0 : scale; }
}  // namespace

int ScaledX(int designValue) { return RoundHalfEven(designValue * Effective(ScaleX)); }
int ScaledY(int designValue) { return RoundHalfEven(designValue * Effective(ScaleY)); }

QRect ScaledRect(const Design& d) {
  return QRect(d.keep & KeepX ? d.x : ScaledX(d.x), d.keep & KeepY ? d.y : ScaledY(d.y),
               d.keep & KeepWidth ? d.width : ScaledX(d.width),
               d.keep & KeepHeight ? d.height : ScaledY(d.height));
}
