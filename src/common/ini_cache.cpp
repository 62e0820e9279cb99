#include "ini_cache.h"

#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>

#include "atomic_file_write.h"
#include "file_content.h"

namespace {

// What tells one state of a file from another without reading it.
struct FileStamp {
  dev_t device;
  ino_t inode;
  off_t size;
  long long modifiedNs;
  bool operator==(const FileStamp&) const = default;
};

struct Entry {
  FileStamp stamp;
  IniDocument document;
};

// Enough for the preferences file and the loans of a session; beyond it we start over.
constexpr std::size_t kMaxEntries = 32;

std::mutex cacheMutex;
std::map<std::string, Entry> cache;

enum class Presence { Present, Missing, Unusable };

Presence StampOf(const std::string& path, FileStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Presence::Missing : Presence::Unusable;
  if (!S_ISREG(st.st_mode)) return Presence::Unusable;
  stamp = {st.st_dev, st.st_ino, st.st_size,
           static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec};
  return Presence::Present;
}

void Remember(const std::string& path, const FileStamp& stamp, IniDocument document) {
  if (cache.size() >= kMaxEntries && !cache.contains(path)) cache.clear();
  cache.insert_or_assign(path, Entry{stamp, std::move(document)});
}

// The cached or freshly read document; nothing when the file is missing or unusable.
IniDocument* Load(const std::string& path, Presence& presence) {
  FileStamp stamp{};
  presence = StampOf(path, stamp);
  if (presence != Presence::Present) {
    cache.erase(path);
    return nullptr;
  }
  if (auto it = cache.find(path); it != cache.end() && it->second.stamp == stamp)
    return &it->second.document;
  std::string bytes;
  if (ReadWholeFile(path, bytes) != FileReadResult::Read) {
    presence = Presence::Unusable;
    cache.erase(path);
    return nullptr;
  }
  // Read a second stamp so a file changed while we read it is not kept as the old one.
  FileStamp after{};
  if (StampOf(path, after) != Presence::Present || !(after == stamp)) {
    presence = Presence::Unusable;
    return nullptr;
  }
  Remember(path, stamp, IniDocument::Parse(bytes));
  return &cache.at(path).document;
}

}  // namespace

bool ReadIniFile(const std::string& path, const std::function<void(const IniDocument&)>& read) {
  std::lock_guard lock(cacheMutex);
  Presence presence;
  const IniDocument* document = Load(path, presence);
  if (document == nullptr) return false;
  read(*document);
  return true;
}

bool EditIniFile(const std::string& path, const std::function<bool(IniDocument&)>& edit) {
  std::lock_guard lock(cacheMutex);
  Presence presence;
  IniDocument* cached = Load(path, presence);
  if (presence == Presence::Unusable) return false;
  IniDocument fresh;
  IniDocument& document = cached != nullptr ? *cached : fresh;
  if (!edit(document)) return true;
  // The cached copy is edited in place: when the write fails it no longer matches
  // the file, so it is dropped and the next read takes the file again.
  const bool written = WriteFileAtomically(path, document.Bytes());
  FileStamp stamp{};
  if (!written || StampOf(path, stamp) != Presence::Present)
    cache.erase(path);
  else if (cached != nullptr)
    cache.at(path).stamp = stamp;
  else
    Remember(path, stamp, std::move(fresh));
  return written;
}
