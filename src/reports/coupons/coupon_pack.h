#pragma once
// The pack file that carries the coupon book's background picture. It has no
// file header: entries follow each other from offset 0, each the unpacked size
// and the packed size (4 bytes each, unsigned, little-endian) and then the
// packed bytes. Only the first entry is read. Its bytes are used only when
// stored as they are (both sizes equal); a compressed entry is not unpacked.
#include <cstdint>
#include <string>

enum class PackStatus {
  Ok,          // bytes hold the entry (empty for a file without an entry)
  CannotOpen,  // the file cannot be opened or read
  Compressed,  // the entry is stored compressed
  Damaged,     // a header or data that lie past the end of the file
};

struct PackEntry {
  PackStatus status = PackStatus::Ok;
  std::string bytes;
};

// Never reads past the end of the file: an entry whose sizes reach beyond it
// is refused as damaged.
PackEntry ReadFirstPackEntry(const std::string& path);

// The bytes of a pack file whose first (and only) entry holds `data` stored.
std::string StoredPackEntry(const std::string& data);
