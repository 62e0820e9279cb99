#pragma once
// The preferences window's handlers are bound once, when the window is built.
#include <vector>

#include "binding_table.h"

// Binds every handler of the preferences window (which must exist with all its controls).
void BindPreferencesHandlers();
// The bindings made by BindPreferencesHandlers, in order.
const std::vector<BindingRecord>& PreferencesBindings();
