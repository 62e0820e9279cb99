#include "folder_tree.h"

#include <fnmatch.h>

#include <QByteArray>
#include <QColor>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QStringLiteral>
#include <QStyle>
#include <QTimer>
#include <QVariant>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "file_name_items.h"
#include "file_queries.h"
#include "folder_listing.h"
#include "view_place.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFolderRole = Qt::UserRole + 2;
constexpr int kGoneRole = Qt::UserRole + 3;

bool IsFolder(const QTreeWidgetItem* item) { return item->data(0, kFolderRole).toBool(); }
bool IsGone(const QTreeWidgetItem* item) { return item->data(0, kGoneRole).toBool(); }

// An item whose folder or file is no longer on the disk says so, and one that
// is there again shows its name as before.
void ShowGone(QTreeWidgetItem* item, bool gone) {
  if (IsGone(item) == gone) return;
  item->setData(0, kGoneRole, gone);
  const QString name = FileNameText(ItemBytes(item));
  item->setText(0, gone ? name + QStringLiteral("  (no longer exists)") : name);
  item->setData(0, Qt::ForegroundRole, gone ? QVariant(QColor(Qt::darkGray)) : QVariant());
}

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

bool Within(const QTreeWidgetItem* item, const QTreeWidgetItem* folder) {
  for (; item != nullptr; item = item->parent())
    if (item == folder) return true;
  return false;
}

}  // namespace

FolderTree::FolderTree(QWidget* parent, std::string filePattern)
    : QTreeWidget(parent),
      pattern_(std::move(filePattern)),
      // Asked once: the style takes its time for each icon it is asked for.
      folderIcon_(style()->standardIcon(QStyle::SP_DirIcon)),
      fileIcon_(style()->standardIcon(QStyle::SP_FileIcon)),
      watch_([this](const std::set<std::string>& folders) { Relist(folders); }) {
  setColumnCount(1);
  setHeaderHidden(true);
  auto* root = new QTreeWidgetItem(this, {"/"});
  root->setData(0, kItemBytesRole, QByteArray("/"));
  root->setData(0, kFolderRole, true);
  root->setIcon(0, style()->standardIcon(QStyle::SP_DriveHDIcon));
  root->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  connect(this, &QTreeWidget::itemExpanded, this, [this] { FollowShown(); });
  connect(this, &QTreeWidget::itemCollapsed, this, [this] { FollowShown(); });
  // Once the user moves on from it, an item of a name gone goes. Later: the
  // current item is still being changed.
  connect(this, &QTreeWidget::currentItemChanged, this, [this] {
    QTimer::singleShot(0, this, [this] { DropGone(); });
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
  for (int i = folder->childCount() - 1; i >= 0; --i) {
    QTreeWidgetItem* child = folder->child(i);
    if (there.contains({IsFolder(child), ItemBytes(child)})) {
      ShowGone(child, false);
      continue;
    }
    // The user's choice is not exchanged for another: it stays, named as gone,
    // with the folders that lead to it, and nothing else that was below them.
    if (Within(currentItem(), child)) {
      QTreeWidgetItem* kept = currentItem();
      qDeleteAll(kept->takeChildren());
      for (; kept != folder; kept = kept->parent()) {
        ShowGone(kept, true);
        QTreeWidgetItem* above = kept->parent();
        if (above == folder) break;
        for (int j = above->childCount() - 1; j >= 0; --j)
          if (above->child(j) != kept) delete above->takeChild(j);
      }
      gone_ = true;
      continue;
    }
    delete folder->takeChild(i);
  }
  // What stayed is in the listing's order already: the new names go between.
  int at = 0;
  for (const ListedName& entry : listed) {
    while (at < folder->childCount() && IsGone(folder->child(at))) ++at;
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

QTreeWidgetItem* FolderTree::ItemAt(const std::string& path) {
  QTreeWidgetItem* item = topLevelItem(0);
  for (const fs::path& part : fs::path(path).relative_path()) {
    if (part.empty()) continue;
    item = Child(item, part.string());
    if (item == nullptr) return nullptr;
  }
  return item;
}

std::set<std::string> FolderTree::ShownFolders() const {
  std::set<std::string> shown;
  std::vector<QTreeWidgetItem*> open;
  if (topLevelItem(0)->isExpanded()) open.push_back(topLevelItem(0));
  while (!open.empty()) {
    QTreeWidgetItem* folder = open.back();
    open.pop_back();
    shown.insert(PathOf(folder));
    for (int i = 0; i < folder->childCount(); ++i)
      if (folder->child(i)->isExpanded()) open.push_back(folder->child(i));
  }
  return shown;
}

void FolderTree::FollowShown() {
  // Watched before they are read, so that a change in between is not lost.
  const std::set<std::string> before = std::exchange(shown_, ShownFolders());
  watch_.Follow(shown_);
  // A folder that comes into sight may have changed while it was out of it.
  // (Read may move the current item, and whoever follows that may open folders.)
  bool read = false;
  for (const std::string& path : std::set(shown_))
    if (!before.contains(path) && !fresh_.contains(path))
      if (QTreeWidgetItem* folder = ItemAt(path)) {
        Read(folder);
        read = true;
      }
  // What was read may hold fewer folders than before.
  if (read) {
    shown_ = ShownFolders();
    watch_.Follow(shown_);
  }
}

void FolderTree::Relist(const std::set<std::string>& folders) {
  const ViewPlace place(this);
  std::set<std::string> read;
  // Parents come before what is below them: a folder removed with its parent is not looked for.
  for (const std::string& path : folders) {
    QTreeWidgetItem* folder = shown_.contains(path) ? ItemAt(path) : nullptr;
    if (folder == nullptr) continue;
    // A folder gone goes when the nearest folder above it that is still there is read.
    while (folder->parent() != nullptr && !DirectoryExists(PathOf(folder))) folder = folder->parent();
    if (!read.insert(PathOf(folder)).second) continue;
    Read(folder);
  }
  FollowShown();
  place.Restore();
  for (const std::string& path : read) emit Relisted(path);
}

void FolderTree::DropGone() {
  if (!gone_) return;
  gone_ = false;
  bool dropped = false;
  std::vector<QTreeWidgetItem*> open{topLevelItem(0)};
  while (!open.empty()) {
    QTreeWidgetItem* folder = open.back();
    open.pop_back();
    for (int i = folder->childCount() - 1; i >= 0; --i) {
      QTreeWidgetItem* child = folder->child(i);
      if (!IsGone(child) || Within(currentItem(), child)) {
        gone_ = gone_ || IsGone(child);
        if (child->childCount() > 0) open.push_back(child);
        continue;
      }
      delete folder->takeChild(i);
      dropped = true;
    }
  }
  if (dropped) FollowShown();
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
    const std::string folder = PathOf(item);
    // A folder in sight is followed; one out of sight, or one that does not
    // hold the name yet (a change not yet reported), is read now.
    if (!shown_.contains(folder) || Child(item, name) == nullptr) Read(item);
    if (Child(item, name) == nullptr && name.starts_with('.') && i + 1 < names.size() &&
        DirectoryExists(folder + name)) {
      revealed_[folder].insert(name);
      Read(item);
    }
    opened.push_back(item);
    item = Child(item, name);
    if (item == nullptr) return false;
  }
  // Opening a folder reads it, and these are read already.
  for (const QTreeWidgetItem* folder : opened) fresh_.insert(PathOf(folder));
  for (QTreeWidgetItem* folder : opened) folder->setExpanded(true);
  fresh_.clear();
  setCurrentItem(item);
  scrollToItem(item);
  return true;
}

void FolderTree::scrollTo(const QModelIndex& index, ScrollHint hint) {
  QTreeWidget::scrollTo(index, hint);
  if (!index.isValid()) return;
  // Across, the tree keeps to its left edge, where no row's arrow or icon is
  // cut, while the item's name shows whole there; a deeper one goes across
  // until its arrow stands at the edge. The tree's own place went by its
  // column, which a long name makes wider than the view: placed at the
  // centre, it opened scrolled half that width across.
  QScrollBar* across = horizontalScrollBar();
  const int left = visualRect(index).left() + across->value();
  across->setValue(left + sizeHintForIndex(index).width() <= viewport()->width() ? 0 : left - indentation());
}
