#pragma once
// A small modal window that asks for one line of text.
#include <functional>
#include <string>

// A text the dialog must not return: `refusal` gives the message that tells the
// user why (empty when the text is fine), shown under `title`.
struct InputCheck {
  std::function<std::string(const std::string& text)> refusal;
  std::string title;
};

// Returns the field's text when the user pressed "OK" or Enter; an empty text on
// "Cancel", Escape or closing. The owner (window number; the active window when
// it names none) is blocked while the dialog is open. Heights below 120 count as
// 120. Enter or Escape still held from before the dialog opened does not end it.
// A text `check` refuses does not end it either: the message is shown and the
// text stays, selected, for the user to correct.
std::string InputDialog(const std::string& title, const std::string& prompt, const std::string& defaultText,
                        int ownerWindowId, int width, int height, const InputCheck& check = {});
