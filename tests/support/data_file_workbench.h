#pragma once
// A workbench in memory for the data-file, export and reset tests: the form,
// a scripted user, scripted file dialogs and a scratch folder of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "file_dialog_doubles.h"
#include "immutable_folder.h"
#include "loan_engine.h"
#include "memory_form.h"
#include "memory_workbench.h"
#include "read_only_folder.h"
#include "scripted_ui.h"
#include "test_locales.h"
#include "test_prerequisites.h"
#include "workbench.h"

class TestBench : public MemoryWorkbench<ScriptedUi, ScriptedFileDialogs> {
 public:
  TestBench() { AddLoanFormItems(form); }
};

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("datafile-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::string Path() const { return path_.string(); }
  // A version-10 data file with the given lines after its [version] section.
  std::string DataFile(const std::string& lines, const std::string& name = "loan.vnx") const {
    WriteBytes(File(name), "[version]\r\nver=10.0\r\n" + lines);
    return File(name);
  }

 private:
  static inline int counter_ = 0;
  std::filesystem::path path_;
};
