#pragma once
// The file dialog both the backup and the restore tab use.
#include <string>

enum BrowseKind : int {
  BrowseArchive = 0,     // one archive name into field 4 (backup tab) or field 21 (other tabs)
  BrowseExtraFiles = 1,  // additional files appended to list 10
};

// `path` is the text the dialog starts from. Any other kind does nothing.
void BrowseFiles(const std::string& path, int kind);
