#include "folder_watch.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringLiteral>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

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
// A folder's own watch tells of names made, renamed or removed in it, but not
// of the folder itself moved away, nor, while it is held open, removed; and a
// folder made again is another. So every folder above one followed is watched
// too, and a change in one of them looks whether a folder below it went, came
// or was replaced: such a folder is watched anew and reported to its watches.
class FolderWatchers {
 public:
  static FolderWatchers& Get() {
    static FolderWatchers watchers;
    return watchers;
  }

  void Add(const std::string& folder, FolderWatch* watch) {
    for (const std::string& name : AndAbove(folder)) {
      const auto [it, added] = folders_.try_emplace(name);
      Folder& entry = it->second;
      if (added) entry.seen = IdentityOf(name);
      ++entry.followers;
      Arm(name, entry);
    }
    folders_[folder].watches.insert(watch);
  }

  void Remove(const std::string& folder, FolderWatch* watch) {
    if (const auto it = folders_.find(folder); it != folders_.end()) it->second.watches.erase(watch);
    for (const std::string& name : AndAbove(folder)) {
      const auto it = folders_.find(name);
      if (it == folders_.end() || --it->second.followers > 0) continue;
      Disarm(it->second);
      folders_.erase(it);
    }
  }

 private:
  // Which folder a name stands for: its device and inode; none while nothing is there.
  using Identity = std::optional<std::pair<dev_t, ino_t>>;

  struct Folder {
    QString path;     // as the watcher knows it; empty while not watched
    int handle = -1;  // the folder held open, for a name that is not UTF-8
    Identity seen;    // the folder the name stood for when last looked at
    std::set<FolderWatch*> watches;
    int followers = 0;  // the folders followed at or below it
  };

  static Identity IdentityOf(const std::string& folder) {
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
    return std::pair(st.st_dev, st.st_ino);
  }

  // The folder and every folder above it up to the root.
  static std::vector<std::string> AndAbove(std::string folder) {
    std::vector<std::string> names{folder};
    while (folder.size() > 1) {
      const std::size_t slash = folder.rfind('/');
      if (slash == std::string::npos) break;
      folder.resize(std::max<std::size_t>(slash, 1));
      names.push_back(folder);
    }
    return names;
  }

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
    LookBelow(folder);
  }

  // The folders below `folder` that went, came or were replaced since last
  // looked at are watched anew, and reported. A change in a folder can only
  // have done so to the folders right in it, and to what lies below one of
  // them that did: a folder still there below is still watched, and its own
  // watch tells of changes in it. So a busy folder (/tmp) looks only at those
  // few at each change, however many are followed further down.
  void LookBelow(const std::string& folder) {
    const std::string prefix = folder == "/" ? folder : folder + "/";
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->first.starts_with(prefix); ++it) {
      if (it->first.find('/', prefix.size()) != std::string::npos) continue;
      Folder& entry = it->second;
      Identity now = IdentityOf(it->first);
      if (now == entry.seen) continue;
      entry.seen = now;
      Disarm(entry);
      Arm(it->first, entry);
      for (FolderWatch* watch : entry.watches) watch->Note(it->first);
      LookBelow(it->first);
    }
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
    if (const auto followed = followed_.find(pending->first); followed != followed_.end())
      changed.insert(followed->second);
    pending = pending_.erase(pending);
  }
  Schedule();
  if (!changed.empty()) changed_(changed);
}
