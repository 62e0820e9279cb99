#include "main_handlers.h"

// Handlers whose own work is not in the program yet. Each leaves every event to
// its control; the module that brings a handler's work replaces its line here.

