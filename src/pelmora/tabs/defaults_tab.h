#pragma once
// The backup defaults tab: the default archive name and folder, kept as `BakPath`
// in section `System` of the INI file.
#include <string>

// Shows a default archive path: its name in field 30, its folder in text 32
// (after a blank) and in the tree.
void ShowDefaultPath(const std::string& path);

void BindDefaultsTab();
