#include "entry_extract.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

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

// "" when the folder is there (made with its parents when missing); else why not.
std::string MakeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  std::error_code exists;
  if (fs::is_directory(folder, exists)) return "";
  return "the folder '" + folder.string() + "' could not be made: " +
         (error ? error.message() : std::string(std::strerror(ENOTDIR)));
}

std::string NotWritable(const fs::path& folder, int error) {
  return "the folder '" + folder.string() + "' is not writable: " + std::strerror(error);
}

std::string ReadFault(ArchiveReader::Fault fault) {
  switch (fault) {
    case ArchiveReader::Fault::Encrypted: return "the entry is encrypted";
    case ArchiveReader::Fault::BadCrc: return "bad CRC: the data are not what was stored";
    case ArchiveReader::Fault::Damaged: return "the data in the archive are damaged";
    case ArchiveReader::Fault::None:
    case ArchiveReader::Fault::NotTaken: break;
  }
  return "";
}

}  // namespace

ExtractResult ExtractEntry(ArchiveReader& reader, const ArchiveEntryInfo& info, const RestoreTarget& target) {
  if (target.refused) return {false, target.reason};
  if (target.directory) {
    std::string cause = MakeFolders(target.path);
    return {cause.empty(), std::move(cause)};
  }
  const fs::path folder = fs::path(target.path).parent_path();
  if (std::string cause = MakeFolders(folder); !cause.empty()) return {false, std::move(cause)};

  std::string tempPath;
  const int fd = OpenTemporaryBeside(target.path, tempPath);
  if (fd < 0) return {false, NotWritable(folder, errno)};
  int writeError = 0;
  bool ok = reader.ReadData([fd, &writeError](const char* bytes, std::size_t size) {
    if (WriteAll(fd, bytes, size)) return true;
    writeError = errno;
    return false;
  });
  std::string cause = ok ? "" : ReadFault(reader.LastFault());
  const mode_t mode = RestoredMode(info.externalAttributes, info.versionMadeBy, CurrentUmask());
  ok = ok && ::fchmod(fd, mode) == 0;
  if (!ok && writeError == 0 && cause.empty()) writeError = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeError = errno;
  }
  ok = ok && SetFileDateValue(tempPath, DateValueToTheMinute(info.time));
  if (ok && ::rename(tempPath.c_str(), target.path.c_str()) != 0) {
    ok = false;
    writeError = errno;
  }
  if (ok) return {true, ""};
  ::unlink(tempPath.c_str());
  if (cause.empty() && writeError != 0)
    cause = "the file could not be written: " + std::string(std::strerror(writeError));
  return {false, cause};
}
