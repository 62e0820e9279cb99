#pragma once
// The main window with a program folder of its own, file dialogs that answer
// from a script and message boxes that do the same.
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>

#include "file_dialog_doubles.h"
#include "message_box.h"
#include "preferences.h"
#include "program_state.h"
#include "shell_test_env.h"
#include "workbench.h"

class MenuCommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    folder = dir_.path().toStdString();
    std::filesystem::create_directories(folder + "/Data");
    Program.ProgramFolder = folder;
    DataFolder = folder;
    ScriptBench();
  }
  void TearDown() override {
    bench.reset();
    ShellTest::TearDown();
    // The toolkit does not remove a folder whose name is not UTF-8, which tests make here.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  // The workbench over the shell built last, with the scripted file dialogs.
  void ScriptBench() {
    bench = std::make_unique<Workbench>(Workbench{shell_->form, shell_->ui, shell_->extras, dialogs, shell_->engine,
                                                  Program, Session, shell_->bench.clickButton});
  }

  std::string File(const std::string& name) const { return folder + "/" + name; }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  QTemporaryDir dir_;
  std::string folder;
  ScriptedFileDialogs dialogs;
  std::unique_ptr<Workbench> bench;
};
