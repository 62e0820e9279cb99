#pragma once
// Hearing, on the user-interface thread, how a program started earlier ended,
// without waiting for it: its exit status arrives on a pipe while the events
// go on being handled.
#include <functional>

// Told once a started program has ended: true when it ended with success
// (exit status 0), false when it failed or a signal ended it.
using ProgramEnded = std::function<void(bool succeeded)>;

// Takes over `statusPipe`, the reading end of a pipe on which a program's wait
// status arrives whole once it has ended, and calls `ended` with it from the
// event loop. A pipe that closes without a status (whoever was to write it
// ended first) tells nothing.
void WatchProgramEnd(int statusPipe, ProgramEnded ended);

// Stops every watch still waiting; their programs run on, untold.
void ForgetProgramEnds();
