#pragma once
// The archive runs' questions and messages over the utility's window.
#include <string>

#include "archive_ui.h"

class QtArchiveUi : public ArchiveUi {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override;
  std::string ChooseFolder(const std::string& title, const std::string& start) override;
};
