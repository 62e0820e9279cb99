#pragma once
// What the tabs tell the user: a box with an OK button over the utility window.
#include <string>

#include "message_box.h"
#include "message_box_codes.h"
#include "utility_window.h"

// Any box over the window.
inline int Ask(const std::string& text, const std::string& title, int flags) {
  return ShowMessageBox(TheUtilityWindow(), text, title, flags);
}

// `icon` is one of the mb::Icon flags.
inline void Tell(const std::string& text, const std::string& title, int icon) { Ask(text, title, mb::Ok | icon); }
