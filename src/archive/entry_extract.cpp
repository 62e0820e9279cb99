#include "entry_extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "archive_date.h"
#include "atomic_file_write.h"
#include "entry_attributes.h"

namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

bool MakeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  return fs::is_directory(folder, error);
}

}  // namespace

bool ExtractEntry(ArchiveReader& reader, const ArchiveEntryInfo& info, const RestoreTarget& target) {
  if (target.refused) return false;
  if (target.directory) return MakeFolders(target.path);
  if (!MakeFolders(fs::path(target.path).parent_path())) return false;

  std::string tempPath;
  const int fd = OpenTemporaryBeside(target.path, tempPath);
  if (fd < 0) return false;
  bool ok = reader.ReadData([fd](const char* bytes, std::size_t size) { return WriteAll(fd, bytes, size); });
  const mode_t mode = RestoredMode(info.externalAttributes, info.versionMadeBy, CurrentUmask());
  ok = ok && ::fchmod(fd, mode) == 0;
  ok = (::close(fd) == 0) && ok;
  ok = ok && SetFileDateValue(tempPath, DateValueMake(info.time));
  ok = ok && ::rename(tempPath.c_str(), target.path.c_str()) == 0;
  if (!ok) ::unlink(tempPath.c_str());
  return ok;
}
