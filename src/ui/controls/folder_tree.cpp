#include "folder_tree.h"

#include <fnmatch.h>

#include <QStyle>

#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "file_name_items.h"
#include "file_queries.h"
#include "folder_listing.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFolderRole = Qt::UserRole + 2;

bool IsFolder(const QTreeWidgetItem* item) { return item->data(0, kFolderRole).toBool(); }

std::string PathOf(const QTreeWidgetItem* item) {
  if (item->parent() == nullptr) return "/";
  return PathOf(item->parent()) + ItemBytes(item) + (IsFolder(item) ? "/" : "");
}

QTreeWidgetItem* ItemFor(const ListedName& entry, QTreeWidgetItem* folder, int at, const QIcon& icon) {
  QTreeWidgetItem* item = FileItem(entry.name, folder, at);
  item->setData(0, kFolderRole, entry.folder);
  item->setIcon(0, icon);
  // A folder may hold others, now or later: it always offers to open.
  if (entry.folder) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  return item;
}

}  // namespace

FolderTree::FolderTree(QWidget* parent, std::string filePattern)
    : QTreeWidget(parent),
      pattern_(std::move(filePattern)),
      // Asked once: the style takes its time for each icon it is asked for.
      folderIcon_(style()->standardIcon(QStyle::SP_DirIcon)),
      fileIcon_(style()->standardIcon(QStyle::SP_FileIcon)) {
  setColumnCount(1);
  setHeaderHidden(true);
  auto* root = new QTreeWidgetItem(this, {"/"});
  root->setData(0, kItemBytesRole, QByteArray("/"));
  root->setData(0, kFolderRole, true);
  root->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
  root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    if (!opening_) Read(item);
  });
}

void FolderTree::Read(QTreeWidgetItem* folder) {
  const std::string path = PathOf(folder);
  // The hidden folders that lead to a folder shown come first, in one order each time.
  std::vector<ListedName> listed;
  if (const auto revealed = revealed_.find(path); revealed != revealed_.end())
    for (const std::string& name : revealed->second)
      if (DirectoryExists(path + name)) listed.push_back({name, true, FileNameText(name)});
  for (ListedName& entry : FolderListing(path, [this](const std::string& file) {
         return !pattern_.empty() && ::fnmatch(pattern_.c_str(), file.c_str(), FNM_CASEFOLD) == 0;
       }))
    listed.push_back(std::move(entry));
  std::set<std::pair<bool, std::string>> there;
  for (const ListedName& entry : listed) there.emplace(entry.folder, entry.name);
  for (int i = folder->childCount() - 1; i >= 0; --i)
    if (!there.contains({IsFolder(folder->child(i)), ItemBytes(folder->child(i))})) delete folder->takeChild(i);
  // What stayed is in the listing's order already: the new names go between.
  int at = 0;
  for (const ListedName& entry : listed) {
    const QTreeWidgetItem* next = at < folder->childCount() ? folder->child(at) : nullptr;
    if (next == nullptr || IsFolder(next) != entry.folder || ItemBytes(next) != entry.name)
      ItemFor(entry, folder, at, entry.folder ? folderIcon_ : fileIcon_);
    ++at;
  }
}

QTreeWidgetItem* FolderTree::Child(QTreeWidgetItem* folder, const std::string& name) {
  for (int i = 0; i < folder->childCount(); ++i)
    if (ItemBytes(folder->child(i)) == name) return folder->child(i);
  return nullptr;
}

std::string FolderTree::CurrentPath() const {
  const QTreeWidgetItem* item = currentItem();
  return item ? PathOf(item) : "";
}

bool FolderTree::SelectPath(const std::string& path) {
  const std::string full = path.starts_with('/') ? path : GetCurrentDir() + "/" + path;
  QTreeWidgetItem* item = topLevelItem(0);
  std::vector<QTreeWidgetItem*> opened;
  std::vector<std::string> names;
  for (const fs::path& part : fs::path(full).lexically_normal().relative_path())
    if (!part.empty()) names.push_back(part.string());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (!IsFolder(item)) return false;
    // Read when not yet, or again for a name it did not hold then.
    if (Child(item, name) == nullptr) Read(item);
    const std::string folder = PathOf(item);
    if (Child(item, name) == nullptr && name.starts_with('.') && i + 1 < names.size() &&
        DirectoryExists(folder + name)) {
      revealed_[folder].insert(name);
      Read(item);
    }
    opened.push_back(item);
    item = Child(item, name);
    if (item == nullptr) return false;
  }
  // Opening a folder reads it, and these were read just now.
  opening_ = true;
  for (QTreeWidgetItem* folder : opened) folder->setExpanded(true);
  opening_ = false;
  setCurrentItem(item);
  scrollToItem(item);
  return true;
}
