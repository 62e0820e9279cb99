#include "settings_access.h"

#include <utility>

#include "ini_values.h"
#include "settings_store.h"

std::string ReadSetting(const SettingsKey& key, const std::string& iniPath) {
  switch (key.form) {
    case SettingForm::Path:
      return ReadPrefPath(key.section, key.name, iniPath);
    case SettingForm::LongText:
      return ReadPref(key.section, key.name, iniPath, IniWholeValues);
    case SettingForm::Text:
      break;
  }
  return ReadPref(key.section, key.name, iniPath);
}

std::int32_t WriteSetting(const SettingsKey& key, const std::string& value, const std::string& iniPath) {
  return key.form == SettingForm::Path ? WritePrefPath(key.section, key.name, value, iniPath)
                                       : WritePref(key.section, key.name, value, iniPath);
}

PrefKey PrefKeyOf(const SettingsKey& key, std::string value) {
  return {key.name, std::move(value), key.form == SettingForm::Path};
}

std::string ReadStored(const StoreValue& value, std::string_view programKeyName) {
  return RegReadString(RegistryRoot::CurrentUser, StoreKeyPath(value.key, programKeyName), value.name);
}

std::string ReadStoredWhole(const StoreValue& value, std::string_view programKeyName) {
  return RegReadWholeString(RegistryRoot::CurrentUser, StoreKeyPath(value.key, programKeyName), value.name);
}

std::int32_t WriteStored(const StoreValue& value, const std::string& text, std::string_view programKeyName) {
  return RegWriteString(RegistryRoot::CurrentUser, StoreKeyPath(value.key, programKeyName), value.name, text);
}

std::int32_t RemoveStored(const StoreValue& value, std::string_view programKeyName) {
  return RegRemoveValue(RegistryRoot::CurrentUser, StoreKeyPath(value.key, programKeyName), value.name);
}
