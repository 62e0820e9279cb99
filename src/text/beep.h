#pragma once
// The warning beep the shared routines answer bad input with. The GUI installs
// the real sound; tests count the calls.
#include <cstdint>
#include <functional>

void BeepAsterisk();
// An empty hook silences the beep (the default).
void SetBeepHook(std::function<void()> hook);
int64_t BeepCount();
void ResetBeepCount();
