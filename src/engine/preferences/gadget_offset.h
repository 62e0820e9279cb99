#pragma once
// Option groups and rows of controls are numbered one after another, so one
// of them is addressed as the group's first number plus its offset.
#include "ids.h"

inline GadgetId G(int id) { return static_cast<GadgetId>(id); }
