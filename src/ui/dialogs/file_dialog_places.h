#pragma once
// The places the file dialog offers beside the folder it shows, one click
// away, as the desktop's dialogs do: the home folder, the data folder the
// user's preferences name, the folder the last answer of any program's dialog lay in (kept in
// the settings store, also after a restart) and the file system's root.
#include <QString>
#include <QStyle>

#include <string>
#include <vector>

struct FilePlace {
  QString caption;
  std::string folder;  // bytes; "" when the place is not there (no data folder, none used yet)
  QStyle::StandardPixmap icon;
};

// In the order they are offered, the "Data" place going to `dataFolder`.
std::vector<FilePlace> FileDialogPlaces(const std::string& dataFolder);

// The folder of the last answer; "" when none is kept (or one too long for
// the store).
std::string LastFileDialogFolder();
void KeepLastFileDialogFolder(const std::string& folder);
