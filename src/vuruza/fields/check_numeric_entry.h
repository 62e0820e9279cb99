#pragma once
// The number check of an entry field as it is left.
#include <string>

#include "field_protocol.h"

// 1 when the field's text is an acceptable number: the field then holds it
// formatted by `mask` (rounded to the mask when roundToMask is 1). 0 after the
// user was told why not; the focus is then back in the field and the window's
// latch (on the loan form IgnoreLostFocus) stays set for the caller to clear.
int CheckNumericEntry(int gadget, const std::string& mask, int roundToMask, EntryWindow& window = LoanFormWindow());
