#pragma once
// A program folder of its own for each test, with the shipped preferences file,
// a settings store and a lock folder of its own, as the current directory.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "ini_file.h"
#include "scoped_environment.h"
#include "settings_store.h"
#include "shell_test_env.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ShellTestApp(); }
  void SetUp() override {
    UseLocale(".", ",");
    StartWithFreshProgramState();
    folder_ = root_.path().toStdString() + "/program";
    std::filesystem::create_directories(folder_ + "/Data");
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", Prefs());
    WritePref("Prefs", "dstod", "0", Prefs());  // no tip window unless a test asks for it
    runtimeDir_.emplace("XDG_RUNTIME_DIR", root_.path().toStdString());
    settingsStore_.emplace("XDG_CONFIG_HOME", root_.path().toStdString() + "/config");
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    settingsStore_.reset();
    runtimeDir_.reset();
  }

  std::string Prefs() const { return folder_ + "/Data/Deviru.daz"; }

  QTemporaryDir root_;
  std::string folder_;
  std::filesystem::path previous_;
  std::optional<ScopedEnvironment> runtimeDir_, settingsStore_;
};

// What the program keeps in its settings store under this value's name.
inline std::string Stored(const std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", value);
}
