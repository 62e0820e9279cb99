#include "ini_cache.h"

#include <cerrno>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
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
  // Shared with the readers that hold it; an edit makes a copy of its own first.
  std::shared_ptr<IniDocument> document;
  FileContent content;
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

Entry& Remember(const std::string& path, const FileStamp& stamp, IniDocument document, const FileContent& content) {
  if (cache.size() >= kMaxEntries && !cache.contains(path)) cache.clear();
  return cache.insert_or_assign(path, Entry{stamp, std::make_shared<IniDocument>(std::move(document)), content})
      .first->second;
}

// The cached or freshly read entry; nothing when the file is missing or unusable.
Entry* Load(const std::string& path, Presence& presence) {
  FileStamp stamp{};
  presence = StampOf(path, stamp);
  if (presence != Presence::Present) {
    cache.erase(path);
    return nullptr;
  }
  if (auto it = cache.find(path); it != cache.end() && it->second.stamp == stamp)
    return &it->second;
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
  return &Remember(path, stamp, IniDocument::Parse(bytes), ContentOf(bytes));
}

}  // namespace

IniFileRead ReadIniFileShared(const std::string& path) {
  std::lock_guard lock(cacheMutex);
  Presence presence;
  const Entry* entry = Load(path, presence);
  if (entry == nullptr) return {};
  return {entry->document, entry->content};
}

bool ReadIniFile(const std::string& path, const std::function<void(const IniDocument&)>& read) {
  const IniFileRead file = ReadIniFileShared(path);
  if (!file.document) return false;
  read(*file.document);
  return true;
}

AtomicWriteOutcome EditIniFile(const std::string& path, const std::function<bool(IniDocument&)>& edit,
                               FileContent* written, FileContent* held) {
  std::lock_guard lock(cacheMutex);
  Presence presence;
  Entry* cached = Load(path, presence);
  if (presence == Presence::Unusable) return {AtomicWriteOutcome::Step::Create, 0};
  // A reader that holds the document keeps it as it was read. Only a holder
  // can give up its share meanwhile, and none takes one without the lock.
  if (cached != nullptr && cached->document.use_count() > 1)
    cached->document = std::make_shared<IniDocument>(*cached->document);
  IniDocument fresh;
  IniDocument& document = cached != nullptr ? *cached->document : fresh;
  if (held != nullptr) *held = cached != nullptr ? cached->content : ContentOf("");
  if (!edit(document)) return {};
  // The cached copy is edited in place: when the write fails it no longer matches
  // the file, so it is dropped and the next read takes the file again.
  const std::string bytes = document.Bytes();
  const AtomicWriteOutcome outcome = WriteFileAtomicallyOutcome(path, bytes);
  const bool done = outcome.ok();
  const FileContent content = done ? ContentOf(bytes) : FileContent{};
  if (done && written != nullptr) *written = content;
  FileStamp stamp{};
  if (!done || StampOf(path, stamp) != Presence::Present) {
    cache.erase(path);
  } else if (cached != nullptr) {
    cached->stamp = stamp;
    cached->content = content;
  } else {
    Remember(path, stamp, std::move(fresh), content);
  }
  return outcome;
}
