#include "old_file_list.h"

#include <QTreeWidget>

#include <algorithm>
#include <filesystem>

#include "converter_controls.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "file_name_items.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "paths_window.h"
#include "settings_store.h"
#include "text_scan.h"

namespace {

// The item shows the path and carries its bytes, which the run converts.
void AddChecked(QTreeWidget* list, const std::string& path) {
  QTreeWidgetItem* item = FileItem(path, list);
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Checked);
}

std::string WithSlash(std::string folder) {
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

}  // namespace

std::vector<std::string> DataFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return names;
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    if (name.size() > 4 && textkit::UpperAscii(name.substr(name.size() - 4)) == ".VNX" &&
        !entry.is_directory(error))
      names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return textkit::UpperAscii(a) < textkit::UpperAscii(b);
  });
  return names;
}

std::string OldPathDefault() {
  if (!Converter.OldFolder.empty())
    return DirectoryExists(Converter.OldFolder) ? WithSlash(Converter.OldFolder) : "/";
  if (DirectoryExists(kPreviousDataFolder)) return WithSlash(kPreviousDataFolder);
  const std::string installed(textkit::Trim(
      RegReadString(RegistryRoot::CurrentUser, kPreviousInstallKey, kPreviousInstallValue)));
  if (installed.empty() || !DirectoryExists(installed)) return "/";
  const std::string folder = WithSlash(installed);
  return DirectoryExists(folder + "Data") ? folder + "Data/" : folder;
}

std::string TargetDefault() {
  const std::string folder = WithSlash(Converter.ProgramFolder);
  return DirectoryExists(folder + "Data") ? folder + "Data/" : folder;
}

bool ListOldDataFiles() {
  SelectPathsWindow();
  if (Converter.OldPath.empty()) return false;
  QTreeWidget* list = AvailableList();
  if (list == nullptr) return false;
  list->clear();
  Converter.OldFolder = Converter.OldPath;
  if (Converter.TargetFolder.empty()) return false;
  std::error_code error;
  if (!std::filesystem::is_directory(Converter.OldPath, error)) return false;
  for (const std::string& name : DataFilesIn(Converter.OldPath)) AddChecked(list, Converter.OldPath + name);
  if (list->topLevelItemCount() > 0) return true;
  ShowMessageBox(WindowWidget(WindowConverter),
                 "No Vantorel *.VNX data files were found in the '" + Converter.OldPath +
                     "' folder.\r\n\r\nPlease try again.",
                 "Files not found...", mb::Ok | mb::IconInformation);
  return false;
}

bool AddSingleFile() {
  SelectPathsWindow();
  if (Converter.OldPath.empty()) return false;
  QTreeWidget* list = AvailableList();
  if (list == nullptr) return false;
  list->clear();
  Converter.OldFolder = Converter.OldPath.substr(0, Converter.OldPath.find_last_of("\\/") + 1);
  if (Converter.TargetFolder.empty()) return false;
  AddChecked(list, Converter.OldPath);
  return true;
}
