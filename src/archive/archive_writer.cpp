#include "archive_writer.h"

#include <minizip/zip.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "archive_date.h"
#include "archive_reader.h"
#include "atomic_file_write.h"
#include "deflate_settings.h"
#include "entry_attributes.h"
#include "read_only_file.h"

namespace {

constexpr unsigned long kFlagUtf8Name = 0x0800;

zipFile Zip(void* handle) { return static_cast<zipFile>(handle); }

// DOS dates hold the years 1980 to 2107; earlier and later times are pinned to those ends.
tm_zip EntryTime(std::time_t modified) {
  DateParts p = DateValueSplit(DateValueFromTime(modified));
  if (p.year < 1980) p = {1980, 1, 1, 0, 0, 0};
  if (p.year > 2107) p = {2107, 12, 31, 23, 59, 58};
  tm_zip time {};
  time.tm_sec = static_cast<uInt>(p.second);
  time.tm_min = static_cast<uInt>(p.minute);
  time.tm_hour = static_cast<uInt>(p.hour);
  time.tm_mday = static_cast<uInt>(p.day);
  time.tm_mon = static_cast<uInt>(p.month - 1);
  time.tm_year = static_cast<uInt>(p.year);
  return time;
}

bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Renaming over a link would replace the link, not the archive it names.
std::string ResolvedTarget(const std::string& path) {
  char resolved[PATH_MAX];
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && ::realpath(path.c_str(), resolved) != nullptr)
    return resolved;
  return path;
}

}  // namespace

std::string EntryNameFor(const std::string& filePath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(filePath, error);
  if (error) path = filePath;
  return path.lexically_normal().generic_string();
}

ArchiveWriter::ArchiveWriter(const std::string& archivePath)
    : target_(ResolvedTarget(archivePath)), chunk_(ArchiveChunkBytes) {
  const int fd = OpenTemporaryBeside(target_, tempPath_);
  if (fd < 0) return;
  ::close(fd);
  zip_ = zipOpen64(tempPath_.c_str(), APPEND_STATUS_CREATE);
  if (zip_ == nullptr) ::unlink(tempPath_.c_str());
}

ArchiveWriter::~ArchiveWriter() {
  if (zip_ == nullptr) return;
  zipClose(Zip(zip_), nullptr);
  ::unlink(tempPath_.c_str());
}

bool ArchiveWriter::OpenEntry(const std::string& filePath, const struct stat& status, bool raw) {
  const std::string name = EntryNameFor(filePath);
  zip_fileinfo info {};
  info.tmz_date = EntryTime(status.st_mtim.tv_sec);
  info.internal_fa = 0;
  info.external_fa = ExternalAttributesFor(status.st_mode);
  const int large = static_cast<std::uint64_t>(status.st_size) >= 0xFFFFFFFFull ? 1 : 0;
  return zipOpenNewFileInZip4_64(Zip(zip_), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                 kDeflateLevel, raw ? 1 : 0, kDeflateWindowBits, kDeflateMemLevel,
                                 Z_DEFAULT_STRATEGY, nullptr, 0, VersionMadeByUnix,
                                 IsAscii(name) ? 0 : kFlagUtf8Name, large) == ZIP_OK;
}

bool ArchiveWriter::Add(const CompressedFile& file) {
  if (zip_ == nullptr || file.outcome != CompressedFile::Outcome::Compressed) return false;
  if (!OpenEntry(file.path, file.status, true)) return false;
  const bool written = zipWriteInFileInZip(Zip(zip_), file.deflated.data(),
                                           static_cast<unsigned>(file.deflated.size())) == ZIP_OK;
  return zipCloseFileInZipRaw64(Zip(zip_), file.size, file.crc) == ZIP_OK && written;
}

bool ArchiveWriter::AddFile(const std::string& filePath) {
  if (zip_ == nullptr) return false;
  ReadOnlyFile file(filePath);
  struct stat status {};
  if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (!OpenEntry(filePath, status, false)) return false;
  bool ok = true;
  for (;;) {
    const ssize_t read = ::read(file.fd(), chunk_.data(), chunk_.size());
    if (read == 0) break;
    if (read < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (zipWriteInFileInZip(Zip(zip_), chunk_.data(), static_cast<unsigned>(read)) != ZIP_OK) {
      ok = false;
      break;
    }
  }
  return zipCloseFileInZip(Zip(zip_)) == ZIP_OK && ok;
}

bool ArchiveWriter::Commit() {
  if (zip_ == nullptr) return false;
  const bool closed = zipClose(Zip(zip_), nullptr) == ZIP_OK;
  zip_ = nullptr;
  if (closed && ::rename(tempPath_.c_str(), target_.c_str()) == 0) return true;
  ::unlink(tempPath_.c_str());
  return false;
}
