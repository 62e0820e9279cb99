#pragma once
// The file and folder dialogs the utility asks with. The window uses the
// programs' (file_dialog.h); tests put answers of their own in place. Paths are bytes.
#include <string>
#include <vector>

#include "file_type.h"

class UtilityDialogs {
 public:
  virtual ~UtilityDialogs() = default;
  // One file name, existing or new (its folder must exist); "" when cancelled.
  virtual std::string FileName(const std::string& title, const std::string& start,
                               const std::vector<FileType>& types) = 0;
  // Existing files, several at once; none when cancelled.
  virtual std::vector<std::string> FileNames(const std::string& title, const std::vector<FileType>& types) = 0;
  // A folder; "" when cancelled.
  virtual std::string FolderName(const std::string& title, const std::string& start) = 0;
};

// The dialogs in use: Qt's unless others were set.
UtilityDialogs& Dialogs();
// Null goes back to Qt's.
void SetUtilityDialogs(UtilityDialogs* dialogs);
