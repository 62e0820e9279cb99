#pragma once
// The file and folder dialogs the utility asks with. The window uses its own
// (file_chooser.h); tests put answers of their own in place. Paths are bytes.
#include <string>
#include <vector>

class UtilityDialogs {
 public:
  virtual ~UtilityDialogs() = default;
  // One file name, existing or new (its folder must exist); "" when cancelled.
  // `filter` lists types as "Zip Files (*.zip)|*.zip|All Files|*.*".
  virtual std::string FileName(const std::string& title, const std::string& start, const std::string& filter) = 0;
  // Existing files, several at once; none when cancelled.
  virtual std::vector<std::string> FileNames(const std::string& title, const std::string& filter) = 0;
  // A folder; "" when cancelled.
  virtual std::string FolderName(const std::string& title, const std::string& start) = 0;
};

// The dialogs in use: Qt's unless others were set.
UtilityDialogs& Dialogs();
// Null goes back to Qt's.
void SetUtilityDialogs(UtilityDialogs* dialogs);
