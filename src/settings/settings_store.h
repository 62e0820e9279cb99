#pragma once
// The per-user store of named text values under key paths such as
// "Software\Vantorel10\Settings": one INI file per user, one section per key
// path, in $XDG_CONFIG_HOME/Vantorel/settings.ini ($HOME/.config when
// XDG_CONFIG_HOME is unset or not absolute). Nothing is kept between calls, so
// changing those variables moves the store at once.
#include <cstdint>
#include <string>

enum class RegistryRoot { CurrentUser };

// Where the store lives; "" when neither variable gives a folder.
std::string SettingsFilePath();

// The stored text; "" when the key or value is missing, the store cannot be
// read, or the text is 255 characters or longer.
std::string RegReadString(RegistryRoot root, const std::string& keyPath,
                          const std::string& valueName);

// The stored text whatever its length, as the report printer reads the page
// set-up the preview writes: a page header names the loan, which may be longer
// than RegReadString gives back.
std::string RegReadWholeString(RegistryRoot root, const std::string& keyPath,
                               const std::string& valueName);

// 2 written (missing keys are created); 1 the key existed but the value was not
// written; 0 the key was neither there nor created.
std::int32_t RegWriteString(RegistryRoot root, const std::string& keyPath,
                            const std::string& valueName, const std::string& value);

// 1 the value was deleted; 0 otherwise, also when it did not exist.
std::int32_t RegRemoveValue(RegistryRoot root, const std::string& keyPath,
                            const std::string& valueName);
