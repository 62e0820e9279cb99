#pragma once
// The preferences window's handlers are bound once, when the window is built.
// Binds every handler of the preferences window (which must exist with all its controls).
void BindPreferencesHandlers();
