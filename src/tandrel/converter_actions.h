#pragma once
// What the main window's options, buttons, keys and close box do.
#include <QWidget>

// Back to the state at start-up: all-files mode, both lists empty.
void ResetConverterWindow();
// After a run, the notice that points to the log. The close box shows it
// worded slightly apart and whenever the log exists; otherwise it needs a log
// that holds data.
void ShowLogNotice(bool closing = false);
// Ends the event loop.
void LeaveConverter();

// Binds every handler and key of the main window.
void BindConverterWindow(QWidget* window);
