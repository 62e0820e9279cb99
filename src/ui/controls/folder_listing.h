#pragma once
// A folder's entries as the programs' trees and file dialogs list them, from
// the file system's own names: names starting with "." are left out, folders
// come first, then the files the caller takes; each sorted by the name shown
// (file_name_items.h), letter case ignored, names shown alike by their bytes.
#include <QString>

#include <functional>
#include <string>
#include <vector>

struct ListedName {
  std::string name;  // the bytes
  bool folder = false;
  QString shown;
};

// Nothing when `folder` cannot be read.
std::vector<ListedName> FolderListing(const std::string& folder,
                                      const std::function<bool(const std::string& file)>& listFile);
