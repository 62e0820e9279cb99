// The zip reader, listing and restore: the listing and the restore count the
// entries alike; a restore, with stored paths or into one folder, writes
// nothing outside its folder, what it writes holds the bytes of the entry it
// keeps, and it counts the files it put on disk.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "archive_listing.h"
#include "archive_reader.h"
#include "fuzz_check.h"
#include "locale_settings.h"
#include "restore_run.h"
#include "restore_target.h"
#include "test_locales.h"
#include "yes_archive_ui.h"

namespace fs = std::filesystem;

namespace {

bool Inside(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_normal().lexically_relative(folder.lexically_normal());
  return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

// Restores the archive into `folder` and checks every file it wrote against
// the entry the restore keeps: of a name stored more than once (however it is
// written: RestoredFileKey) the first entry, the others skipped; of entries of
// other names that land on one file (a chosen folder takes every file by its
// last name part) the last, each replacing the one before as the user agrees.
// Each target is mapped and checked before anything is written.
void CheckRestore(const std::string& archive, const fs::path& folder, bool keepPaths) {
  fs::create_directories(folder);
  std::map<std::string, std::int64_t> keptEntry;  // target file -> entry whose bytes it holds
  {
    ArchiveReader reader(archive);
    ArchiveEntryInfo info;
    std::set<std::string> names;
    for (std::int64_t i = 0; i < reader.Count(); ++i) {
      if (!reader.Entry(i, info)) continue;
      const RestoreTarget target = MapRestoreTarget(info.name, folder.string(), keepPaths);
      // Stored paths must be full paths: a relative name is refused. A chosen
      // folder passes folder entries over.
      if (target.refused || target.passedOver || (keepPaths && !HasOriginalPath(info.name))) continue;
      FUZZ_CHECK(Inside(target.path, folder));
      if (!names.insert(RestoredFileKey(info.name)).second) continue;
      if (!target.directory) keptEntry[target.path] = i;
    }
  }
  YesArchiveUi ui(folder.string());
  const RestoreOutcome outcome = RestoreFiles(archive, {keepPaths, folder.string(), {folder.string()}}, ui);
  FUZZ_CHECK(outcome.entries == ZipCountEntries(archive));
  FUZZ_CHECK(outcome.result >= 0 && outcome.skipped == 0);
  FUZZ_CHECK(outcome.result + outcome.failed + outcome.refused <= std::max<std::int64_t>(outcome.entries, 0));
  if (outcome.failed > 0) return;
  // Each file on disk counted once.
  FUZZ_CHECK(static_cast<std::size_t>(outcome.result) == keptEntry.size());

  ArchiveReader reader(archive);
  for (const auto& [path, index] : keptEntry) {
    ArchiveEntryInfo info;
    std::string bytes;
    if (!reader.Entry(index, info) ||
        !reader.ReadData([&bytes](const char* data, std::size_t size) {
          bytes.append(data, size);
          return true;
        }))
      continue;
    FUZZ_CHECK(fs::is_regular_file(fs::symlink_status(path)));
    FUZZ_CHECK(FileBytes(path) == bytes);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  LocaleSetup(DotLocale());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFolder scratch("archive");
  const std::string archive = scratch.FreshWithInput("in.zip", data, size);
  const fs::path root = fs::path(archive).parent_path();

  const std::int64_t count = ZipCountEntries(archive);
  const ArchiveListing listing = ListArchiveContents(archive);
  FUZZ_CHECK(listing.entries == count);
  FUZZ_CHECK(count < 0 || !listing.text.empty());

  const fs::path outer = root / "outer";
  CheckRestore(archive, outer / "paths", true);
  CheckRestore(archive, outer / "flat", false);

  // Nothing beside the two folders, and the archive itself untouched.
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& path = entry.path();
    FUZZ_CHECK(path == archive || path == outer || Inside(path, outer / "paths") ||
               Inside(path, outer / "flat") || path == outer / "paths" || path == outer / "flat");
  }
  FUZZ_CHECK(FileBytes(archive) == std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
