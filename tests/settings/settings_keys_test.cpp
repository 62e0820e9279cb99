// The table of every settings key: each key holds its own value, a path key
// holds any path, and the table names the keys the shipped preferences carry.
#include "settings_keys.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "ini_file.h"
#include "ini_snapshot.h"
#include "ini_values.h"
#include "settings_access.h"

namespace fs = std::filesystem;

namespace {

// The keys that hold a path: the data folder, the PDF viewer, the backup
// folder and the last backup.
const std::set<std::string> kPathKeys{"ddir", "dpdfpth", "BakPath", "LstBkup"};

class SettingsKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(testing::TempDir()) / ("settings-keys-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }
  // A value no other key of the table gets. That of a key holding a path
  // names a folder on disk whose name is not UTF-8, as one copied from
  // Windows: only the path form brings back its bytes.
  std::string ValueOf(const SettingsKey& key, size_t i) const {
    const std::string text = std::string(key.name) + " " + std::to_string(i) + " caf\u00E9";
    if (!kPathKeys.contains(key.name)) return text;
    const fs::path folder = dir_ / ("caf\xE9 " + std::to_string(i));
    fs::create_directories(folder);
    return folder.string();
  }
  fs::path dir_;
};

TEST_F(SettingsKeysTest, EveryKeyOfThePreferencesFileReadsBackWhatWasWrittenToIt) {
  const std::string ini = (dir_ / "Deviru.daz").string();
  for (size_t i = 0; i < PreferencesFileKeys.size(); ++i)
    ASSERT_NE(WriteSetting(PreferencesFileKeys[i], ValueOf(PreferencesFileKeys[i], i), ini), 0)
        << PreferencesFileKeys[i].name;
  // Read only once every key is written: two keys that were one would hold the later value.
  for (size_t i = 0; i < PreferencesFileKeys.size(); ++i)
    EXPECT_EQ(ReadSetting(PreferencesFileKeys[i], ini), ValueOf(PreferencesFileKeys[i], i))
        << PreferencesFileKeys[i].section << " " << PreferencesFileKeys[i].name;
  // The same through the one-write form the preferences window saves with.
  const std::string batch = (dir_ / "batch.daz").string();
  std::ofstream(batch, std::ios::binary).close();  // the one-write form keeps to a file that is there
  for (const char* section : {settings::PrefsSection, settings::SystemSection}) {
    std::vector<PrefKey> keys;
    for (size_t i = 0; i < PreferencesFileKeys.size(); ++i)
      if (std::string(PreferencesFileKeys[i].section) == section)
        keys.push_back(PrefKeyOf(PreferencesFileKeys[i], ValueOf(PreferencesFileKeys[i], i)));
    ASSERT_NE(WritePrefKeys(section, keys, batch), 0) << section;
  }
  for (size_t i = 0; i < PreferencesFileKeys.size(); ++i)
    EXPECT_EQ(ReadSetting(PreferencesFileKeys[i], batch), ValueOf(PreferencesFileKeys[i], i))
        << PreferencesFileKeys[i].name;
}

TEST_F(SettingsKeysTest, EveryValueOfTheSettingsStoreReadsBackWhatWasWrittenToIt) {
  const auto textOf = [](const StoreValue& value, size_t i) {
    return std::string(value.name) + " " + std::to_string(i);
  };
  for (size_t i = 0; i < SettingsStoreValues.size(); ++i)
    ASSERT_EQ(WriteStored(SettingsStoreValues[i], textOf(SettingsStoreValues[i], i), "Vantorel10"), 2)
        << SettingsStoreValues[i].name;
  for (size_t i = 0; i < SettingsStoreValues.size(); ++i)
    EXPECT_EQ(ReadStored(SettingsStoreValues[i], "Vantorel10"), textOf(SettingsStoreValues[i], i))
        << SettingsStoreValues[i].name;
  for (const StoreValue& value : SettingsStoreValues) {
    EXPECT_EQ(RemoveStored(value, "Vantorel10"), 1) << value.name;
    EXPECT_EQ(ReadStored(value, "Vantorel10"), "") << value.name;
  }
}

// A file kept from any earlier version holds these keys: a key the table
// spelled otherwise would be read as missing and written beside the old one.
TEST(SettingsKeys, NameTheShippedPreferencesInTheirOrder) {
  const IniKeys shipped = IniSnapshot(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz").Section(settings::PrefsSection);
  std::vector<std::string> tableNames;
  for (const SettingsKey& key : PreferencesFileKeys)
    if (std::string(key.section) == settings::PrefsSection) tableNames.push_back(key.name);
  std::vector<std::string> shippedNames;
  for (const auto& [name, value] : shipped) shippedNames.push_back(name);
  EXPECT_EQ(shippedNames, tableNames);
}

TEST(SettingsKeys, TheProgramsKeyTakesTheFirstTwoCharactersOfTheVersion) {
  EXPECT_EQ(ProgramKeyName("10.0.0.0"), "Vantorel10");
  EXPECT_EQ(ProgramKeyName("9.1.0.0"), "Vantorel9.");
  EXPECT_EQ(ProgramKeyName("-"), "Vantorel-");
}

}  // namespace
