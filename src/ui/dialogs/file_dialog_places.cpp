#include "file_dialog_places.h"

#include <QByteArray>

#include "file_queries.h"
#include "settings_access.h"
#include "settings_keys.h"

namespace {

// A folder that is not there (any more) is no place to go to. A place is
// named as the dialog names the folder it shows: without a final "/".
std::string Existing(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return DirectoryExists(folder) ? folder : "";
}

}  // namespace

std::vector<FilePlace> FileDialogPlaces(const std::string& dataFolder) {
  return {
      {"Home", Existing(HomeFolder()), QStyle::SP_DirHomeIcon},
      {"Data", Existing(dataFolder), QStyle::SP_DirIcon},
      {"Last used", Existing(LastFileDialogFolder()), QStyle::SP_DirOpenIcon},
      {"File system", "/", QStyle::SP_DriveHDIcon},
  };
}

// The store keeps Windows-1252 text: the folder's bytes are kept percent-encoded,
// so that a name of any bytes comes back.
std::string LastFileDialogFolder() {
  return QByteArray::fromPercentEncoding(QByteArray::fromStdString(ReadStored(settings::FileDialogFolder)))
      .toStdString();
}

void KeepLastFileDialogFolder(const std::string& folder) {
  WriteStored(settings::FileDialogFolder, QByteArray::fromStdString(folder).toPercentEncoding("/").toStdString());
}
