#pragma once
// What the file dialog lists of a file or folder beside its name: its size,
// its type and when it was last changed, each as the user's locale writes it.
#include <QString>

#include <string>

struct FileDetails {
  QString size;      // whole kilobytes, rounded up ("1 KB" for 1 to 1024 bytes); "" for a folder
  QString type;      // "Folder", the extension's "ZIP File", or "File" for a name without one
  QString modified;  // the user's short date and time; "" when the entry cannot be examined
};

// Of the entry at `path` (bytes) that the listing found to be a folder or a file.
FileDetails DetailsOf(const std::string& path, bool folder);

// Details as wide as a file's commonly are (four digits of kilobytes, a day and
// month of two digits late in the evening), for which the dialog opens wide
// enough whatever folder it starts in.
FileDetails WideDetails();
