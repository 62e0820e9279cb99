#pragma once
// An archive run's user who answers every question Yes, every message OK, and
// names `folder` whenever a folder is asked for: what a restore does with no
// one to stop it. Header only, so the fuzz programs use it too.
#include <string>
#include <utility>

#include "archive_ui.h"
#include "message_box_codes.h"

class YesArchiveUi : public ArchiveUi {
 public:
  explicit YesArchiveUi(std::string folder) : folder_(std::move(folder)) {}
  int MessageBox(const std::string&, const std::string&, int flags) override {
    return mb::ButtonsOf(flags) == mb::YesNo ? mb::IdYes : mb::IdOk;
  }
  std::string ChooseFolder(const std::string&, const std::string&) override { return folder_; }

 private:
  std::string folder_;
};
