#include "browse_files.h"

#include <QListWidget>

#include "archive_names.h"
#include "file_name_items.h"
#include "file_name_length.h"
#include "message_box_codes.h"
#include "path_parts.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_dialogs.h"
#include "utility_ids.h"
#include "utility_message.h"
#include "utility_state.h"
#include "utility_window.h"

namespace {

bool Listed(QListWidget* list, const std::string& path, const std::string& folder) {
  for (int row = 0; list && row < list->count(); ++row) {
    if (folder + ItemBytes(list->item(row)) == path) return true;
  }
  return false;
}

std::string AlreadyListed(const std::string& file, const char* where) {
  return "The file '" + file + "' has already been listed " + where +
         "It cannot be included more than once in the backup queue.";
}

void BrowseArchiveName(const std::string& path) {
  const int target = CurrentTab() == TabBackup ? GadgetBackupName : GadgetRestoreName;
  const std::string title =
      CurrentTab() == TabBackup ? "Select/enter a filename for this Backup" : "Select a Backup file to restore";
  const std::string start = textkit::Trim(path).empty() ? "*.zip" : path;
  const std::string chosen = Dialogs().FileName(title, start, {{"Zip Files (*.zip)", {"*.zip"}}, {"All Files", {"*.*"}}});
  if (chosen.empty()) return;
  const std::string named = WithExtension(chosen);
  if (textkit::UpperAscii(ExtensionOf(named)) != "ZIP") {
    Tell("A Backup file name MUST use the '.zip' extension.\r\n\r\n(Current selection = " + FilePart(named) +
             ")\r\n\r\nPlease try again.",
         "Invalid file extension", mb::IconExclamation);
    SetFieldText(target, "");
    return;
  }
  if (FileNameTooLong(named)) {
    Tell(FileNameTooLongMessage(named), "Invalid file name", mb::IconExclamation);
    SetFieldText(target, "");
    return;
  }
  SetFieldText(target, named);
}

void BrowseExtras() {
  auto* dataFiles = Gadget<QListWidget>(GadgetDataFileList);
  auto* extras = Gadget<QListWidget>(GadgetExtraFileList);
  for (const std::string& file : Dialogs().FileNames("Select Additional Files To Backup", {{"All Files (*.*)", {"*.*"}}})) {
    if (!Utility.PrefsIniPath.empty() && file == Utility.PrefsIniPath) {
      Tell("Your Deviru.daz file is AUTOMATICALLY included in your backups.", "Duplicate filename",
           mb::IconInformation);
    } else if (Listed(dataFiles, file, Utility.DataFolder + "/")) {
      Tell(AlreadyListed(file, "in your 'default' data files listing...\r\n\r\n"), "Duplicate filename",
           mb::IconInformation);
    } else if (Listed(extras, file, "")) {
      Tell(AlreadyListed(file, "in your 'Additional files' listing...\r\n\r\n"), "Duplicate filename",
           mb::IconInformation);
    } else if (extras) {
      QListWidgetItem* item = FileItem(file, extras);
      item->setCheckState(Qt::Checked);
      item->setToolTip(item->text());
    }
  }
}

}  // namespace

void BrowseFiles(const std::string& path, int kind) {
  if (kind == BrowseArchive) BrowseArchiveName(path);
  if (kind == BrowseExtraFiles) BrowseExtras();
}
