#include "archive_reader.h"

#include <minizip/unzip.h>
#include <sys/stat.h>
#include <zconf.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "entry_name_encoding.h"

namespace {

constexpr std::uint32_t kFlagEncrypted = 0x0001;

unzFile UnzHandle(void* handle) { return static_cast<unzFile>(handle); }

// The zip library does not open an archive without entries: the bare end record
// ("PK\5\6" and an entry count of 0), possibly followed by a comment.
bool IsEmptyArchive(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  char record[22] = {};
  if (!file.read(record, sizeof record)) return false;
  return std::memcmp(record, "PK\x05\x06", 4) == 0 && record[10] == 0 && record[11] == 0;
}

}  // namespace

ArchiveReader::ArchiveReader(const std::string& path) {
  // Opening a FIFO or a device would wait for a writer, or read without end.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  zip_ = unzOpen64(path.c_str());
  if (zip_ == nullptr) {
    if (IsEmptyArchive(path)) count_ = 0;
    return;
  }
  unz_global_info64 global {};
  if (unzGetGlobalInfo64(UnzHandle(zip_), &global) != UNZ_OK) return;
  count_ = static_cast<std::int64_t>(global.number_entry);
}

ArchiveReader::~ArchiveReader() {
  if (zip_ != nullptr) unzClose(UnzHandle(zip_));
}

bool ArchiveReader::Entry(std::int64_t index, ArchiveEntryInfo& info) {
  info = {};
  describedValid_ = false;
  if (zip_ == nullptr || index < 0 || index >= count_) return false;
  // Walking forward from where the archive stands keeps a full listing linear.
  if (current_ < 0 || index < current_) {
    current_ = -1;
    if (unzGoToFirstFile(UnzHandle(zip_)) != UNZ_OK) return false;
    current_ = 0;
  }
  while (current_ < index) {
    if (unzGoToNextFile(UnzHandle(zip_)) != UNZ_OK) {
      current_ = -1;
      return false;
    }
    ++current_;
  }
  unz_file_info64 header {};
  if (unzGetCurrentFileInfo64(UnzHandle(zip_), &header, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
  std::vector<char> name(header.size_filename + 1, '\0');
  if (unzGetCurrentFileInfo64(UnzHandle(zip_), &header, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                              nullptr, 0) != UNZ_OK)
    return false;
  info.flag = static_cast<std::uint32_t>(header.flag);
  info.versionMadeBy = static_cast<std::uint32_t>(header.version);
  info.name = DecodeEntryName(std::string(name.data(), header.size_filename), info.flag, info.versionMadeBy);
  info.compressionMethod = static_cast<std::uint32_t>(header.compression_method);
  info.crc = static_cast<std::uint32_t>(header.crc);
  info.compressedSize = header.compressed_size;
  info.uncompressedSize = header.uncompressed_size;
  info.externalAttributes = static_cast<std::uint32_t>(header.external_fa);
  const tm_unz& t = header.tmu_date;
  info.time = {static_cast<int>(t.tm_year), static_cast<int>(t.tm_mon) + 1, static_cast<int>(t.tm_mday),
               static_cast<int>(t.tm_hour), static_cast<int>(t.tm_min),  static_cast<int>(t.tm_sec)};
  described_ = info;
  describedValid_ = true;
  return true;
}

bool ArchiveReader::ReadData(const std::function<bool(const char*, std::size_t)>& sink) {
  fault_ = Fault::Damaged;
  if (!describedValid_) return false;
  if ((described_.flag & kFlagEncrypted) != 0) {
    fault_ = Fault::Encrypted;
    return false;
  }
  if (unzOpenCurrentFile(UnzHandle(zip_)) != UNZ_OK) return false;
  std::vector<char> chunk(ArchiveChunkBytes);
  std::uint64_t total = 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  bool ok = true;
  for (;;) {
    const int read = unzReadCurrentFile(UnzHandle(zip_), chunk.data(), static_cast<unsigned>(chunk.size()));
    if (read == 0) break;
    if (read < 0) {
      ok = false;
      break;
    }
    if (!sink(chunk.data(), static_cast<std::size_t>(read))) {
      fault_ = Fault::NotTaken;
      ok = false;
      break;
    }
    total += static_cast<std::uint64_t>(read);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(chunk.data()), static_cast<uInt>(read));
  }
  const int closed = unzCloseCurrentFile(UnzHandle(zip_));
  if (!ok) return false;
  if (closed == UNZ_CRCERROR || total != described_.uncompressedSize || crc != described_.crc) {
    fault_ = Fault::BadCrc;
    return false;
  }
  if (closed != UNZ_OK) return false;
  fault_ = Fault::None;
  return true;
}

std::int64_t ZipCountEntries(const std::string& path) { return ArchiveReader(path).Count(); }
