#include "data_folder_check.h"

#include "file_name_utf8.h"
#include "file_names.h"
#include "file_queries.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "text_scan.h"

bool DataFolderThere(Ui& ui) {
  if (textkit::Trim(DataFolder).empty() || DirectoryExists(DataFolder)) return true;
  ui.MessageBox("Unable to locate your 'default' data folder [ " + FileNameUtf8(DataFolder) + " ]...\r\n\r\n" +
                    "Select File > Preferences... from the main menu to choose an existing folder for your "
                    "saved data files, then try again.",
                "Illegal path...", mb::Ok | mb::IconExclamation);
  return false;
}

std::optional<std::string> LoanFileFolder(Ui& ui, const std::string& dataFileName) {
  std::string folder(FolderPartOf(textkit::Trim(dataFileName)));
  if (folder.empty() || !DirectoryExists(folder)) {
    if (!DataFolderThere(ui)) return std::nullopt;
    folder = DataFolder;
  }
  if (!folder.empty() && !folder.ends_with('/')) folder += '/';
  return folder;
}
