#pragma once
// What the preferences window's choosers ask the platform for: a font and a
// program file. Tests put their own answers in place of the dialogs.
#include <functional>
#include <optional>
#include <string>

class FileDialogs;

struct ChosenFont {
  std::string face;
  int points = 0;
  bool bold = false;
};
// Asks for a font starting at face, points and weight; nothing when the user cancelled.
using FontChooser = std::function<std::optional<ChosenFont>(const std::string& face, int points, bool bold)>;

// Empty or null puts the platform's dialogs back.
void SetPrefsFontChooser(FontChooser chooser);
void SetPrefsFileDialogs(FileDialogs* dialogs);
