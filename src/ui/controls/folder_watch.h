#pragma once
// A control's watch on the folders it shows. Told which folders those are, it
// calls back with the ones in which a name was made, renamed or removed, each
// once a burst of changes in it has settled: a copy of many files is read
// again once, and a folder that keeps changing holds up no other.
// A folder followed stays followed whatever becomes of it: moved away or
// removed, it is reported, and made again or moved back, it is reported and
// watched again (the folders above it are watched for that).
// Nothing runs while nothing changes, and only the folders named and the ones
// above them are watched. A folder is watched by its bytes, whatever its
// name's encoding. Every watch of a program shares the one file-system
// watcher, so two controls that show one folder watch it once.
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <map>
#include <set>
#include <string>

class FolderWatch {
 public:
  // Called with the folders that changed, as Follow was given them.
  using Changed = std::function<void(const std::set<std::string>& folders)>;

  explicit FolderWatch(Changed changed);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Watches these folders (full paths, with or without a final "/") and no others.
  void Follow(const std::set<std::string>& folders);

 private:
  friend class FolderWatchers;
  // The program's watcher saw a change in `folder` (its own name for it).
  void Note(const std::string& folder);
  // The timer set for the first folder due to be reported.
  void Schedule();
  void Report();

  struct Pending {
    qint64 first;  // the first change not yet reported, on clock_
    qint64 last;   // the last one
  };

  Changed changed_;
  // The folders as Follow was given them, by the watcher's name for them.
  std::map<std::string, std::string> followed_;
  std::map<std::string, Pending> pending_;
  QElapsedTimer clock_;
  QTimer due_;
};
