#include "folder_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <utility>

#include "file_queries.h"
#include "utf8_check.h"

namespace {

// A burst of changes is reported once it has been quiet this long; a folder
// that never stops changing is still reported this often.
constexpr int kSettleMs = 100;
constexpr int kLongestWaitMs = 1000;

// When a folder's changes are reported: each change puts the report off until
// the burst is over, but not for ever.
qint64 Due(qint64 first, qint64 last) { return std::min(last + kSettleMs, first + kLongestWaitMs); }

// The name a folder is watched by: its path without a final "/", the root "/".
std::string WatchedName(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

}  // namespace

// The program's one file-system watcher, and the watches that follow each folder.
class FolderWatchers {
 public:
  static FolderWatchers& Get() {
    static FolderWatchers watchers;
    return watchers;
  }

  void Add(const std::string& folder, FolderWatch* watch) {
    Folder& entry = folders_[folder];
    entry.watches.insert(watch);
    Arm(folder, entry);
  }

  void Remove(const std::string& folder, FolderWatch* watch) {
    const auto it = folders_.find(folder);
    if (it == folders_.end()) return;
    it->second.watches.erase(watch);
    if (!it->second.watches.empty()) return;
    Disarm(it->second);
    folders_.erase(it);
  }

  // A folder whose watch ended, because it was removed, is watched again when
  // a folder of its name is there.
  void Rearm(const std::string& folder) {
    if (const auto it = folders_.find(folder); it != folders_.end()) Arm(folder, it->second);
  }

 private:
  struct Folder {
    QString path;     // as the watcher knows it; empty while not watched
    int handle = -1;  // the folder held open, for a name that is not UTF-8
    std::set<FolderWatch*> watches;
  };

  QFileSystemWatcher* Watcher() {
    if (!watcher_) {
      // The application's, so it ends with the application's event loop.
      watcher_ = new QFileSystemWatcher(QCoreApplication::instance());
      QObject::connect(watcher_, &QFileSystemWatcher::directoryChanged, watcher_,
                       [this](const QString& path) { Changed(path); });
    }
    return watcher_;
  }

  void Arm(const std::string& folder, Folder& entry) {
    if (!entry.path.isEmpty() || !DirectoryExists(folder)) return;
    if (IsValidUtf8(folder)) {
      entry.path = QString::fromStdString(folder);
    } else {
      // The toolkit takes a path as text, which this name is not: the folder is
      // held open and watched through the process's link to what it holds open.
      entry.handle = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      if (entry.handle < 0) return;
      entry.path = QStringLiteral("/proc/self/fd/%1").arg(entry.handle);
    }
    if (!Watcher()->addPath(entry.path)) return Disarm(entry);
    named_[entry.path] = folder;
  }

  void Disarm(Folder& entry) {
    if (!entry.path.isEmpty()) {
      if (watcher_) watcher_->removePath(entry.path);
      named_.erase(entry.path);
      entry.path.clear();
    }
    if (entry.handle >= 0) ::close(entry.handle);
    entry.handle = -1;
  }

  void Changed(const QString& path) {
    const auto named = named_.find(path);
    if (named == named_.end()) return;
    const std::string folder = named->second;
    Folder& entry = folders_[folder];
    // The watcher drops a folder that was removed.
    if (!watcher_->directories().contains(path)) Disarm(entry);
    for (FolderWatch* watch : entry.watches) watch->Note(folder);
  }

  QPointer<QFileSystemWatcher> watcher_;
  std::map<std::string, Folder> folders_;
  std::map<QString, std::string> named_;  // the folder each watched path stands for
};

FolderWatch::FolderWatch(Changed changed) : changed_(std::move(changed)) {
  clock_.start();
  due_.setSingleShot(true);
  QObject::connect(&due_, &QTimer::timeout, &due_, [this] { Report(); });
}

FolderWatch::~FolderWatch() { Follow({}); }

void FolderWatch::Follow(const std::set<std::string>& folders) {
  std::map<std::string, std::string> wanted;
  for (const std::string& folder : folders) wanted.emplace(WatchedName(folder), folder);
  for (const auto& [name, given] : followed_)
    if (!wanted.contains(name)) FolderWatchers::Get().Remove(name, this);
  for (const auto& [name, given] : wanted)
    if (!followed_.contains(name)) FolderWatchers::Get().Add(name, this);
  followed_ = std::move(wanted);
}

void FolderWatch::Note(const std::string& folder) {
  const qint64 now = clock_.elapsed();
  if (const auto [pending, added] = pending_.try_emplace(folder, Pending{now, now}); !added) pending->second.last = now;
  // A timer already set is due no later than this change's report: a change
  // only puts off the report of its folder, and a new folder's comes a whole
  // settling time from now. Report sets it again for what is not due yet.
  if (!due_.isActive()) Schedule();
}

void FolderWatch::Schedule() {
  if (pending_.empty()) return due_.stop();
  qint64 next = std::numeric_limits<qint64>::max();
  for (const auto& [folder, pending] : pending_) next = std::min(next, Due(pending.first, pending.last));
  due_.start(static_cast<int>(std::max<qint64>(0, next - clock_.elapsed())));
}

void FolderWatch::Report() {
  const qint64 now = clock_.elapsed();
  std::set<std::string> changed;
  for (auto pending = pending_.begin(); pending != pending_.end();) {
    if (Due(pending->second.first, pending->second.last) > now) {
      ++pending;
      continue;
    }
    FolderWatchers::Get().Rearm(pending->first);
    if (const auto followed = followed_.find(pending->first); followed != followed_.end())
      changed.insert(followed->second);
    pending = pending_.erase(pending);
  }
  Schedule();
  if (!changed.empty()) changed_(changed);
}
