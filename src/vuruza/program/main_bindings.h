#pragma once
// Every handler of the main window is bound once, at start-up, in a fixed order.
#include <vector>

#include "binding_table.h"

// Binds every handler of the main window (which must exist with all its controls).
void BindMainHandlers();
// The bindings made by BindMainHandlers, in order.
const std::vector<BindingRecord>& MainBindings();
