#pragma once
// File dialogs for tests, benchmarks and tools: ones that are never asked and
// ones that answer from a script; and whole files as bytes.
#include <deque>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "file_dialogs.h"
#include "file_name.h"

// For callers that name their files themselves: every dialog is cancelled.
class NoFileDialogs : public FileDialogs {
 public:
  FileName OpenFileName(const FileDialogRequest&) override { return {}; }
  FileName SaveFileName(const FileDialogRequest&) override { return {}; }
};

// Answers each dialog with the next of `names` and keeps every request.
class ScriptedFileDialogs : public FileDialogs {
 public:
  std::deque<std::string> names;  // what the user picks, in order; "" cancels
  std::vector<FileDialogRequest> requests;

  FileName OpenFileName(const FileDialogRequest& request) override { return Next(request); }
  FileName SaveFileName(const FileDialogRequest& request) override { return Next(request); }

 private:
  FileName Next(const FileDialogRequest& request) {
    requests.push_back(request);
    if (names.empty()) return {};
    FileName name(names.front());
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
