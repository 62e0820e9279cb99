#pragma once
// A tree of the file system's folders from its root, read from the file
// system's own names: a folder whose name is not UTF-8 is shown readably
// (file_name_items.h) and keeps its bytes, so the path the tree reports is
// the folder that was chosen (the toolkit's file-system model drops such
// names). A folder is read each time it is opened, so that folders made since
// appear; an empty one keeps its arrow to be opened by. While an open folder
// is in sight, a name made, renamed or removed in it shows (folder_watch.h):
// the tree keeps the folders opened below the names still there, its place
// (view_place.h) and its current item. A current item removed stays current,
// named as gone, and comes back to life when its name is made again: the
// user's choice is never exchanged for another; it goes once the user moves
// on from it. A folder out of sight is not watched, and is read again when it
// comes into sight.
#include <QIcon>
#include <QModelIndex>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWidget>

#include <map>
#include <set>
#include <string>

#include "folder_watch.h"

class FolderTree : public QTreeWidget {
  Q_OBJECT

 public:
  // With a `filePattern` ("*.vnx", matched without regard to letter case)
  // each folder lists its matching files after its folders; without one, the
  // tree holds folders only. Names starting with "." are left out.
  explicit FolderTree(QWidget* parent, std::string filePattern = "");

  // The current item's full path as bytes: a folder's ends with "/", a file's
  // does not; "" when no item is current. It may name what is gone.
  std::string CurrentPath() const;
  // Opens the folders down to `path` (a folder, with or without its final
  // "/", or a file the tree lists; a relative path is taken from the current
  // folder), makes it the current item and scrolls it into view. A hidden
  // folder on the way (a program folder under "~/.local") is listed from then
  // on. False, with the current item as it was, when the tree holds no such
  // item.
  bool SelectPath(const std::string& path);

  // As the tree's own down the tree; across, at the tree's left edge while
  // the item's name shows whole there, and otherwise with the item's arrow at
  // that edge: the tree alone goes by its column (its start, or its centre at
  // PositionAtCenter), which leaves a deep item's name out of sight or cuts the
  // icons at the left edge.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 signals:
  // A folder (its path, as CurrentPath gives it) was read again after a
  // change in it on disk.
  void Relisted(const std::string& folder);

 private:
  // Lists the folder an item stands for below it again; the items of names
  // still there stay as they are, with what was read below them. A current
  // item that goes stays, named as gone.
  void Read(QTreeWidgetItem* folder);
  QTreeWidgetItem* Child(QTreeWidgetItem* folder, const std::string& name);
  // The item of a path as PathOf gives it; none when the tree does not hold it.
  QTreeWidgetItem* ItemAt(const std::string& path);
  // The open folders in sight: open, below open folders only.
  std::set<std::string> ShownFolders() const;
  // Reads the folders that came into sight and watches those in sight.
  void FollowShown();
  // Reads again the followed folders that changed on disk.
  void Relist(const std::set<std::string>& folders);
  // Removes the items of names gone that the current item is not at or below.
  void DropGone();

  // The hidden folders listed all the same, by the path of their parent.
  std::map<std::string, std::set<std::string>> revealed_;
  std::string pattern_;
  QIcon folderIcon_;
  QIcon fileIcon_;
  std::set<std::string> shown_;  // the open folders in sight, watched
  std::set<std::string> fresh_;  // folders SelectPath has just read and opens
  bool gone_ = false;            // an item of a name gone may be in the tree
  FolderWatch watch_;
};
