#pragma once
// The main window with a program folder of its own, file dialogs that answer
// from a script and message boxes that do the same.
#include <QTemporaryDir>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "file_dialogs.h"
#include "message_box.h"
#include "preferences.h"
#include "shell_test_env.h"

class ScriptedFileNames : public FileDialogs {
 public:
  std::deque<std::string> names;  // what the user picks, in order; "" cancels
  std::vector<FileDialogRequest> requests;

  std::string OpenFileName(const FileDialogRequest& request) override { return Next(request); }
  std::string SaveFileName(const FileDialogRequest& request) override { return Next(request); }

 private:
  std::string Next(const FileDialogRequest& request) {
    requests.push_back(request);
    if (names.empty()) return "";
    std::string name = names.front();
    names.pop_front();
    return name;
  }
};

inline ScriptedMessageBoxes::UnexpectedHandler FailOnUnexpectedBox() {
  return [](const AskedMessageBox& asked, const std::string& why) {
    ADD_FAILURE() << "unexpected message box \"" << asked.title << "\": " << asked.text << " (" << why << ")";
  };
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class MenuCommandTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(dir_.isValid());
    folder = dir_.path().toStdString();
    std::filesystem::create_directories(folder + "/Data");
    Program.ProgramFolder = folder;
    DataFolder = folder;
    bench = std::make_unique<Workbench>(Workbench{shell_->form, shell_->ui, shell_->extras, dialogs, shell_->engine,
                                                  Program, Session, shell_->bench.clickButton});
  }
  void TearDown() override {
    bench.reset();
    ShellTest::TearDown();
  }

  std::string File(const std::string& name) const { return folder + "/" + name; }
  size_t FilesInFolder() const {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
  }

  QTemporaryDir dir_;
  std::string folder;
  ScriptedFileNames dialogs;
  std::unique_ptr<Workbench> bench;
};
