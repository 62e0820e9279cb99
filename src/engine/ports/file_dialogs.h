#pragma once
// The platform's open-file and save-file dialogs, as the data-file and export
// commands ask for a name.
#include <string>

struct FileDialogRequest {
  std::string title;
  std::string filterName;  // "Vantorel Data (*.vnx)"
  std::string pattern;     // "*.vnx"
  std::string folder;      // starting folder, ending with "/"
  std::string fileName;    // proposed name, may be empty
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // The chosen full path; "" when the user cancelled. The open form lets only
  // existing files be chosen; neither form asks about overwriting.
  virtual std::string OpenFileName(const FileDialogRequest& request) = 0;
  virtual std::string SaveFileName(const FileDialogRequest& request) = 0;
};
