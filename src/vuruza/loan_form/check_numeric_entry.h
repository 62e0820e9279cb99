#pragma once
// The number check of an entry field as it is left.
#include <string>

// 1 when the field's text is an acceptable number: the field then holds it
// formatted by `mask` (rounded to the mask when roundToMask is 1). 0 after the
// user was told why not; the focus is then back in the field and
// IgnoreLostFocus stays set for the caller to clear.
int CheckNumericEntry(int gadget, const std::string& mask, int roundToMask);
