#pragma once
// The keys of the settings table (settings_keys.h) read and written as the
// table gives them: a key of the preferences file in its form, a value of the
// per-user store under its key's path.
#include <cstdint>
#include <string>
#include <string_view>

#include "ini_file.h"
#include "settings_keys.h"

// As ReadPref, or ReadPrefPath for a path key.
std::string ReadSetting(const SettingsKey& key, const std::string& iniPath);
// As WritePref, or WritePrefPath for a path key.
std::int32_t WriteSetting(const SettingsKey& key, const std::string& value, const std::string& iniPath);
// The key and its value for WritePrefKeys, which writes them into the key's section.
PrefKey PrefKeyOf(const SettingsKey& key, std::string value);

// As RegReadString, RegWriteString and RegRemoveValue for the current user;
// the main program's own values need its key name (ProgramKeyName).
std::string ReadStored(const StoreValue& value, std::string_view programKeyName = {});
// As RegReadWholeString: the stored text whatever its length.
std::string ReadStoredWhole(const StoreValue& value, std::string_view programKeyName = {});
std::int32_t WriteStored(const StoreValue& value, const std::string& text, std::string_view programKeyName = {});
std::int32_t RemoveStored(const StoreValue& value, std::string_view programKeyName = {});
