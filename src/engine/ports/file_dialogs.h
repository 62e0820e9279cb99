#pragma once
// The platform's open-file and save-file dialogs, as the data-file and export
// commands ask for a name.
#include <string>
#include <vector>

#include "file_name.h"
#include "file_type.h"

struct FileDialogRequest {
  std::string title;
  std::vector<FileType> types;  // the first is chosen
  FileName folder;              // starting folder, ending with "/"
  FileName fileName;            // proposed name, may be empty
  // The open form hands back a name typed that names no file too: the caller
  // tells the user so in its own words.
  bool missingToCaller = false;
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path; empty when the user cancelled. The open form lets
  // only existing files be chosen (but see missingToCaller); neither form
  // asks about overwriting.
  virtual FileName OpenFileName(const FileDialogRequest& request) = 0;
  virtual FileName SaveFileName(const FileDialogRequest& request) = 0;
};
