#include "old_file_list.h"

#include <QTreeWidget>

#include <filesystem>
#include <string>
#include <system_error>

#include "converter_controls.h"
#include "converter_ids.h"
#include "converter_state.h"
#include "file_name_items.h"
#include "gadget_registry.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "old_data_files.h"
#include "paths_window.h"

namespace {

// The item shows the path and carries its bytes, which the run converts; the
// list shows it shortened (path_items.h), its tip whole.
void AddChecked(QTreeWidget* list, const std::string& path) {
  QTreeWidgetItem* item = FileItem(path, list);
  item->setToolTip(0, item->text(0));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Checked);
}

}  // namespace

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
  for (const std::string& name : OldDataFilesIn(Converter.OldPath)) AddChecked(list, Converter.OldPath + name);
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
