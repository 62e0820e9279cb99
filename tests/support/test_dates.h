#pragma once
// Dates written the way the tests read them: year, month, day and, when it
// matters, the time of day.
#include <cstdint>

#include "date64.h"

inline Date64 Day(int32_t y, int32_t m, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0) {
  return Date64Make(y, m, d, h, mi, s);
}
