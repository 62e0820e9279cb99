#pragma once
// Where the paths window's two trees start.
#include <string>

// Where the old-files tree starts: the folder chosen last time when it still
// exists; else the previous version's usual data folder; else the previous
// version's install folder as its installer recorded it (its Data folder when
// there is one); else the root. Each ends with "/".
std::string OldPathDefault();
// Where the target tree starts: the Data folder of the converter's own folder
// when there is one, else that folder itself; ending with "/".
std::string TargetDefault();

// The previous version's usual data folder; its installer's record is
// settings::PreviousInstallFolder.
inline constexpr const char* kPreviousDataFolder = "/Ravodu9/Data";
