#pragma once
// A small modal window that asks for one line of text.
#include <string>

// Returns the field's text when the user pressed "OK" or Enter; an empty text on
// "Cancel", Escape or closing. The owner (window number; the active window when
// it names none) is blocked while the dialog is open. Heights below 120 count as
// 120. Enter or Escape still held from before the dialog opened does not end it.
std::string InputDialog(const std::string& title, const std::string& prompt, const std::string& defaultText,
                        int ownerWindowId, int width, int height);
