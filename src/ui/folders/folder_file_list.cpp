#include "folder_file_list.h"

#include <set>
#include <utility>

#include "file_name_items.h"
#include "path_items.h"
#include "view_place.h"

FolderFileList::FolderFileList(QWidget* parent, Lister lister, Readier ready)
    : QListWidget(parent),
      lister_(std::move(lister)),
      ready_(std::move(ready)),
      watch_([this](const std::set<std::string>&) {
        const ViewPlace place(this);
        Relist();
        place.Restore();
        emit Relisted();
      }) {
  ShowPathsShortened(this);
}

void FolderFileList::ShowFolder(const std::string& folder) {
  clear();
  folder_ = folder;
  watch_.Follow(folder.empty() ? std::set<std::string>{} : std::set<std::string>{folder});
  if (!folder.empty()) Relist();
}

void FolderFileList::Relist() {
  const std::vector<std::string> names = lister_(folder_);
  const std::set<std::string> there(names.begin(), names.end());
  for (int row = count() - 1; row >= 0; --row)
    if (!there.contains(ItemBytes(item(row)))) delete takeItem(row);
  // What stayed is in the lister's order already: the new names go between.
  for (int row = 0; row < static_cast<int>(names.size()); ++row) {
    if (row < count() && ItemBytes(item(row)) == names[row]) continue;
    // Readied before it is in the list, so that readying it is no change there.
    QListWidgetItem* added = FileItem(names[row], static_cast<QListWidget*>(nullptr));
    added->setToolTip(added->text());
    if (ready_) ready_(added);
    insertItem(row, added);
  }
}
