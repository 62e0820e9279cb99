#include "ini_snapshot.h"

#include <sys/stat.h>

#include "ini_cache.h"

namespace {

// Enough for a save that replaces the file while we read it many times over;
// a file that keeps failing for another reason is not waited on for long.
constexpr int kReadTries = 50;

bool IsRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

IniSnapshot::IniSnapshot(const std::string& path) {
  for (int tries = 0; tries < kReadTries; ++tries) {
    if (ReadIniFile(path, [this](const IniDocument& document) { document_ = document; })) return;
    if (!IsRegularFile(path)) return;
  }
}

std::string IniSnapshot::Text(const std::string& section, const std::string& key) const {
  return PrefValueIn(document_, section, key);
}

IniKeys IniSnapshot::Section(const std::string& section) const {
  return PrefSectionIn(document_, section);
}
