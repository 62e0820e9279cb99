#pragma once
// Filling the available-files list from the user's choice in the paths
// window, and where that window starts.
#include <string>
#include <vector>

// The names of the data files (*.VNX in any letter case) of a folder, in name
// order without regard to case; folders are not listed. Empty when the folder
// cannot be listed.
std::vector<std::string> DataFilesIn(const std::string& folder);

// Where the old-files tree starts: the folder chosen last time when it still
// exists; else the previous version's usual data folder; else the previous
// version's install folder as its installer recorded it (its Data folder when
// there is one); else the root. Each ends with "/".
std::string OldPathDefault();
// Where the target tree starts: the Data folder of the converter's own folder
// when there is one, else that folder itself; ending with "/".
std::string TargetDefault();

// The previous version's usual data folder and its installer's record.
inline constexpr const char* kPreviousDataFolder = "/Ravodu9/Data";
inline constexpr const char* kPreviousInstallKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Vantorel9_is1";
inline constexpr const char* kPreviousInstallValue = "Inno Setup: App Path";

// All-files mode: the paths window, then every data file of the chosen folder
// listed and checked. True when at least one file was listed.
bool ListOldDataFiles();
// Single-file mode: the paths window, then the chosen file listed and checked.
bool AddSingleFile();
