#pragma once
// A program folder of its own for each test, with the shipped preferences file,
// a settings store and a lock folder of its own, as the current directory.
#include <QTemporaryDir>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ini_file.h"
#include "settings_store.h"
#include "shell_test_env.h"

class ProgramFolderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ShellTestApp(); }
  void SetUp() override {
    UseLocale(".", ",");
    Program = ProgramState{};
    Session = SessionState{};
    folder_ = root_.path().toStdString() + "/program";
    std::filesystem::create_directories(folder_ + "/Data");
    std::filesystem::copy_file(std::string(TEST_DATA_DIR) + "/Data/Deviru.daz", Prefs());
    WritePref("Prefs", "dstod", "0", Prefs());  // no tip window unless a test asks for it
    setenv("XDG_RUNTIME_DIR", root_.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", (root_.path() + "/config").toUtf8().constData(), 1);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  std::string Prefs() const { return folder_ + "/Data/Deviru.daz"; }

  QTemporaryDir root_;
  std::string folder_;
  std::filesystem::path previous_;
};

// What the program keeps in its settings store under this value's name.
inline std::string Stored(const std::string& value) {
  return RegReadString(RegistryRoot::CurrentUser, "Software\\Vantorel10\\Settings", value);
}
