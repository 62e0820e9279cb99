#pragma once
// File dialogs that answer from a script, and whole files as bytes: the same
// for the engine's data-file tests and the main window's menu tests.
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_dialogs.h"

class ScriptedFileDialogs : public FileDialogs {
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

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}
