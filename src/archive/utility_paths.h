#pragma once
// The paths the backup utility takes from the main program's INI file. The
// Windows version stored Windows paths ("C:\...", "\\server\..."), which name
// nothing here: such a value counts as unset.
#include <cstdint>
#include <string>
#include <string_view>

#include "settings_keys.h"

bool IsWindowsFormPath(std::string_view path);

// The path a path key holds (ReadSetting), as read: a name may end with a
// blank, which the file keeps in quotes; "" when it is missing, blank or a
// Windows path. Written with WriteSetting.
std::string ReadPathPref(const SettingsKey& key, const std::string& iniPath);

// The data folder, without a final "/": the main program's data-folder
// preference (settings::DataFolder); when that is unset, programFolder + "/Data"
// when that folder exists, else the program folder.
std::string DataFolderFor(const std::string& programFolder, const std::string& iniPath);
