#pragma once
// A date-related field whose value the program computed, and the user should
// look at, shows a yellow background until it is accepted again.
#include "gadget_colours.h"
#include "ids.h"

inline constexpr ColorRef AttentionYellow = palette::Yellow;

inline void MarkForAttention(GadgetId field) { ColorSetGadget(field, ColorKeep, AttentionYellow); }
inline void ClearAttention(GadgetId field) { ColorSetGadget(field, ColorKeep, ColorDefault); }
