#pragma once
// A folder's entries as the programs' trees and file dialogs list them, from
// the file system's own names: names starting with "." are left out, folders
// come first, then the files the caller takes; each in natural order of the
// name shown (file_name_items.h): letter case ignored, a run of digits taken
// as its number (sample_2 before sample_10), names shown alike by their bytes.
#include <QString>

#include <functional>
#include <string>
#include <system_error>
#include <vector>

struct ListedName {
  std::string name;  // the bytes
  bool folder = false;
  QString shown;
};

// Nothing when `folder` cannot be read; `error`, when given, then says why.
std::vector<ListedName> FolderListing(const std::string& folder,
                                      const std::function<bool(const std::string& file)>& listFile,
                                      std::error_code* error = nullptr);

// Below zero when `a` comes before `b` in the natural order above, zero when
// they read alike.
int NaturalCompare(const QString& a, const QString& b);
