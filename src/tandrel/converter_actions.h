#pragma once
// What the main window's options, buttons, keys and close box do.
#include <QWidget>

// The mode options: the first step of converting all files of a folder or a
// single file. Each acts only while its option is selected; the lists stay.
void PromptAllFiles();
void PromptSingleFile();
// Back to the state at start-up: all-files mode, both lists empty.
void ResetConverterWindow();
// After a run, the notice that points to the log. The close box shows it
// worded slightly apart and whenever the log exists; otherwise it needs a log
// that holds data.
void ShowLogNotice(bool closing = false);
// Ends the event loop.
void LeaveConverter();

// The start button's caption and tool tip of the first step of the mode, and
// that mode's step number.
void ShowFirstStep();

// Binds every handler and key of the main window.
void BindConverterWindow(QWidget* window);
