#include "archive_writer.h"

#include <minizip/zip.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zconf.h>
#include <zlib.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "archive_date.h"
#include "archive_reader.h"
#include "atomic_file_write.h"
#include "deflate_settings.h"
#include "entry_attributes.h"
#include "entry_name_encoding.h"
#include "read_only_file.h"

namespace {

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

}  // namespace

std::string EntryNameFor(const std::string& filePath) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::absolute(filePath, error);
  if (error) path = filePath;
  return path.lexically_normal().generic_string();
}

ArchiveWriter::ArchiveWriter(const std::string& archivePath)
    : chunk_(ArchiveChunkBytes), deflated_(ArchiveChunkBytes) {
  if (!WriteTargetOf(archivePath, target_)) {
    openError_ = errno;
    return;
  }
  // A folder at the name would take the temporary file in, or refuse to be
  // replaced by it only once every file was compressed.
  struct stat st {};
  if (archivePath.ends_with('/') || (::stat(target_.c_str(), &st) == 0 && S_ISDIR(st.st_mode))) {
    openError_ = EISDIR;
    return;
  }
  const int fd = OpenTemporaryBeside(target_, tempPath_);
  if (fd < 0) {
    openError_ = errno;
    return;
  }
  ::close(fd);
  zip_ = zipOpen64(tempPath_.c_str(), APPEND_STATUS_CREATE);
  if (zip_ == nullptr) ::unlink(tempPath_.c_str());
}

template <typename Call>
bool ArchiveWriter::Wrote(Call&& call) {
  errno = 0;
  if (call() == ZIP_OK) return true;
  if (!archiveFailed_) writeError_ = errno;
  archiveFailed_ = true;
  return false;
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
  return Wrote([&] {
    return zipOpenNewFileInZip4_64(Zip(zip_), name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   kDeflateLevel, raw ? 1 : 0, kDeflateWindowBits, kDeflateMemLevel,
                                   Z_DEFAULT_STRATEGY, nullptr, 0, VersionMadeByUnix, EntryNameFlags(name), large);
  });
}

bool ArchiveWriter::Add(const CompressedFile& file) {
  if (zip_ == nullptr || file.outcome != CompressedFile::Outcome::Compressed) return false;
  if (!OpenEntry(file.path, file.status, true)) return false;
  const bool written = Wrote([&] {
    return zipWriteInFileInZip(Zip(zip_), file.deflated.data(), static_cast<unsigned>(file.deflated.size()));
  });
  return Wrote([&] { return zipCloseFileInZipRaw64(Zip(zip_), file.size, file.crc); }) && written;
}

// Compressed here rather than by the zip library, which would mark an entry
// whose bytes look like text with internal attributes 1.
bool ArchiveWriter::AddFile(const std::string& filePath) {
  if (zip_ == nullptr) return false;
  ReadOnlyFile file(filePath);
  struct stat status {};
  if (file.fd() < 0 || ::fstat(file.fd(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
  if (!OpenEntry(filePath, status, true)) return false;
  z_stream stream {};
  bool ok = deflateInit2(&stream, kDeflateLevel, Z_DEFLATED, kDeflateWindowBits, kDeflateMemLevel,
                         Z_DEFAULT_STRATEGY) == Z_OK;
  const bool started = ok;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::uint64_t size = 0;
  for (bool finished = false; ok && !finished;) {
    const ssize_t read = ::read(file.fd(), chunk_.data(), chunk_.size());
    if (read < 0) {
      ok = errno == EINTR;
      continue;
    }
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk_.data()), static_cast<uInt>(read));
    size += static_cast<std::uint64_t>(read);
    stream.next_in = reinterpret_cast<Bytef*>(chunk_.data());
    stream.avail_in = static_cast<uInt>(read);
    do {
      stream.next_out = reinterpret_cast<Bytef*>(deflated_.data());
      stream.avail_out = static_cast<uInt>(deflated_.size());
      const int result = deflate(&stream, read == 0 ? Z_FINISH : Z_NO_FLUSH);
      const auto produced = static_cast<unsigned>(deflated_.size() - stream.avail_out);
      ok = result != Z_STREAM_ERROR &&
           (produced == 0 || Wrote([&] { return zipWriteInFileInZip(Zip(zip_), deflated_.data(), produced); }));
      finished = result == Z_STREAM_END;
    } while (ok && stream.avail_out == 0);
  }
  if (started) deflateEnd(&stream);
  return Wrote([&] { return zipCloseFileInZipRaw64(Zip(zip_), size, static_cast<uLong>(crc)); }) && ok;
}

bool ArchiveWriter::Commit() {
  if (zip_ == nullptr) return false;
  // The central directory is written, and what stdio still buffers flushed, here.
  const bool closed = Wrote([&] { return zipClose(Zip(zip_), nullptr); });
  zip_ = nullptr;
  if (closed && ::rename(tempPath_.c_str(), target_.c_str()) == 0) return true;
  if (closed) writeError_ = errno;
  ::unlink(tempPath_.c_str());
  return false;
}
