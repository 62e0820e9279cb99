#pragma once
// Option buttons stand in groups numbered one after another, one of them checked.
#include "form.h"
#include "ids.h"

// Checks option `chosen` of the `count` options numbered from `first` and clears
// the others; a `chosen` outside the group clears them all.
inline void CheckOption(Form& form, int first, int count, int chosen) {
  for (int i = 0; i < count; ++i) form.SetState(static_cast<GadgetId>(first + i), i == chosen);
}
