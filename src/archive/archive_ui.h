#pragma once
// How the backup and restore runs reach the user: message boxes with the flags
// and answers of message_box_codes.h, and the folder dialog of a restore into a
// chosen folder. The utility's window implements it; tests and archive-check
// answer from a script.
#include <string>

class ArchiveUi {
 public:
  virtual ~ArchiveUi() = default;
  virtual int MessageBox(const std::string& text, const std::string& title, int flags) = 0;
  // The folder the user picked, starting at `start`; "" when cancelled.
  virtual std::string ChooseFolder(const std::string& title, const std::string& start) = 0;
};
