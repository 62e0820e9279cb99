#include "ini_snapshot.h"

#include <sys/stat.h>

#include <utility>

#include "ini_cache.h"

namespace {

// Enough for a save that replaces the file while we read it many times over;
// a file that keeps failing for another reason is not waited on for long.
constexpr int kReadTries = 50;

std::function<void(const std::string&)>& SnapshotReadHook() {
  static std::function<void(const std::string&)> hook;
  return hook;
}

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

const std::shared_ptr<const IniDocument>& EmptyDocument() {
  static const auto empty = std::make_shared<const IniDocument>();
  return empty;
}

}  // namespace

IniSnapshot::IniSnapshot(const std::string& path, std::size_t valueLimit)
    : document_(EmptyDocument()), valueLimit_(valueLimit) {
  for (int tries = 0; tries < kReadTries; ++tries) {
    if (SnapshotReadHook()) SnapshotReadHook()(path);
    // The content of the very bytes the document was parsed from.
    if (IniFileRead file = ReadIniFileShared(path); file.document) {
      document_ = std::move(file.document);
      content_ = file.content;
      return;
    }
    if (!IsRegularFile(path)) return;
  }
}

void SetIniSnapshotReadHook(std::function<void(const std::string& path)> hook) { SnapshotReadHook() = std::move(hook); }

std::string IniSnapshot::Text(const std::string& section, const std::string& key) const {
  return PrefValueIn(*document_, section, key, valueLimit_);
}

IniKeys IniSnapshot::Section(const std::string& section) const {
  return PrefSectionIn(*document_, section, valueLimit_);
}

IniEntries IniSnapshot::SectionBytes(const std::string& section) const {
  return PrefSectionBytesIn(*document_, section, valueLimit_);
}
