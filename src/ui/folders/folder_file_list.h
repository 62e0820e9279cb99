#pragma once
// A list of one folder's files that follows the folder: a file made, renamed
// or removed there shows while the list is up (folder_watch.h). Each item
// shows a name and carries its bytes (file_name_items.h); a name too long for
// the list shows its end (path_items.h), its tip the whole name. The item of
// a file still there keeps its check mark and selection, and the list its
// place (view_place.h).
#include <QListWidget>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "folder_watch.h"

class FolderFileList : public QListWidget {
  Q_OBJECT

 public:
  // The names of the files of a folder that the list shows, in its order.
  using Lister = std::function<std::vector<std::string>(const std::string& folder)>;
  // Readies an item before it shows (a check mark, say).
  using Readier = std::function<void(QListWidgetItem* item)>;

  FolderFileList(QWidget* parent, Lister lister, Readier ready = {});

  // Lists the files of `folder` and follows it; "" empties the list and
  // follows nothing.
  void ShowFolder(const std::string& folder);

 signals:
  // The folder's files were listed again after a change there on disk.
  void Relisted();

 private:
  // Lists the folder again: items of names still there stay as they are.
  void Relist();

  Lister lister_;
  Readier ready_;
  std::string folder_;
  FolderWatch watch_;
};
