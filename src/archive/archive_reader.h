#pragma once
// Reads a zip archive entry by entry. The archive is open for the reader's
// lifetime; entries are reached by their position in the archive's directory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "archive_date.h"

inline constexpr std::size_t ArchiveChunkBytes = 102400;

struct ArchiveEntryInfo {
  std::string name;  // as entry_name_encoding.h decodes it: "/" separates its folders
  std::uint32_t versionMadeBy = 0;
  std::uint32_t flag = 0;
  std::uint32_t compressionMethod = 0;
  std::uint32_t crc = 0;
  std::uint64_t compressedSize = 0;
  std::uint64_t uncompressedSize = 0;
  std::uint32_t externalAttributes = 0;
  DateParts time;  // the stored date and time (seconds in steps of two)
};

class ArchiveReader {
 public:
  explicit ArchiveReader(const std::string& path);
  ~ArchiveReader();
  ArchiveReader(const ArchiveReader&) = delete;
  ArchiveReader& operator=(const ArchiveReader&) = delete;

  // The number of entries in the archive's directory; -1 when the file is
  // missing or no readable zip archive.
  std::int64_t Count() const { return count_; }

  // Moves to the entry (0 first) and describes it. False, with `info` cleared,
  // for an index out of range or a header that cannot be read.
  bool Entry(std::int64_t index, ArchiveEntryInfo& info);

  // Hands the data of the entry last described to `sink` in chunks of at most
  // ArchiveChunkBytes. True only when every byte came, in the size and with the
  // CRC-32 its header gives, and the sink took every chunk. Encrypted entries
  // are refused.
  bool ReadData(const std::function<bool(const char* bytes, std::size_t size)>& sink);

  // Why the last ReadData failed.
  enum class Fault { None, Encrypted, Damaged, BadCrc, NotTaken };
  Fault LastFault() const { return fault_; }

 private:
  void* zip_ = nullptr;
  std::int64_t count_ = -1;
  std::int64_t current_ = -1;  // the entry the archive stands on
  ArchiveEntryInfo described_;
  bool describedValid_ = false;
  Fault fault_ = Fault::None;
};

// The entry count of the archive at `path`; -1 when it is no readable archive.
std::int64_t ZipCountEntries(const std::string& path);
