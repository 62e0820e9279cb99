#pragma once
// The small "Please Wait ..." window that long operations show: a line of text
// and a progress bar. It opens at once, without an event loop of its own; the
// callers write into its two controls by number and close it when done.

// Opens window WindowPleaseWait centred on the screen, above all others; when
// it is open already, only brings it forward. Always 0.
int ShowHoldItWindow();
// Closes the window when it is open.
void ClosePleaseWaitWindow();
