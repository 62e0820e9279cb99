#pragma once
// The converter's main window: the mode options, the instructions, the list of
// old files found, the list of files converted, the buttons and the status bar.
#include <QWidget>

#include <string>

// Builds the window (hidden) with a client area of width x height pixels; the
// design is scaled by the converter's scale, set before. Its controls are
// reachable by number.
QWidget* BuildConverterWindow(int width, int height);

// The instructions beside the lists; the target folder they may name is shown
// as the trees show it.
void SetInstructions(const std::string& text);

// The status bar's one field.
void SetStatusText(const std::string& text);
std::string StatusText();
