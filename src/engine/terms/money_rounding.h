#pragma once
// The two ways amounts are rounded to cents. Both truncate x * 100 plus a half
// toward zero in 64 bits; they differ only for negative amounts.
#include <cstdint>

// Int64(x * 100 + 0.5) / 100, whatever the sign.
inline double CentsHalfUp(double x) {
  return static_cast<double>(static_cast<int64_t>(x * 100 + 0.5)) / 100;
}

// Halves away from zero: a negative amount takes -0.5 instead.
inline double CentsHalfAway(double x) {
  return static_cast<double>(static_cast<int64_t>(x * 100 + (x < 0 ? -0.5 : 0.5))) / 100;
}
