#pragma once
// The engine's FileDialogs over the programs' file dialogs (file_dialog.h),
// owned by the main window or the window its messages belong to (port_owner.h).
#include "file_dialogs.h"
#include "file_name.h"

class QtFileDialogs : public FileDialogs {
 public:
  FileName OpenFileName(const FileDialogRequest& request) override;
  FileName SaveFileName(const FileDialogRequest& request) override;
};
