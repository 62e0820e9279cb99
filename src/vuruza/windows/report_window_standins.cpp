#include "report_windows.h"

// Windows whose own work is not in the program yet. Each shows nothing and
// leaves the caller's "cancelled" result in place; the module that brings a
// window's work replaces its line here.
