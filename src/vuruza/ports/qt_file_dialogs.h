#pragma once
// The engine's FileDialogs over the programs' file dialog, owned by the main window.
#include "file_dialogs.h"

class QtFileDialogs : public FileDialogs {
 public:
  std::string OpenFileName(const FileDialogRequest& request) override;
  std::string SaveFileName(const FileDialogRequest& request) override;
};
