#include "coupon_pack.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

constexpr size_t kHeaderSize = 8;

uint32_t LittleEndian32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

void AppendLittleEndian32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

PackEntry ReadFirstPackEntry(const std::string& path) {
  PackEntry entry;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    entry.status = PackStatus::CannotOpen;
    return entry;
  }
  std::string file;
  try {
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {  // a folder, or a read error
    entry.status = PackStatus::CannotOpen;
    return entry;
  }
  if (in.bad()) {
    entry.status = PackStatus::CannotOpen;
    return entry;
  }
  if (file.empty()) return entry;
  if (file.size() < kHeaderSize) {
    entry.status = PackStatus::Damaged;
    return entry;
  }
  const uint32_t unpacked = LittleEndian32(file, 0);
  const uint32_t packed = LittleEndian32(file, 4);
  if (packed > file.size() - kHeaderSize) {
    entry.status = PackStatus::Damaged;
    return entry;
  }
  if (unpacked != packed) {
    entry.status = PackStatus::Compressed;
    return entry;
  }
  entry.bytes = file.substr(kHeaderSize, packed);
  return entry;
}

std::string StoredPackEntry(const std::string& data) {
  std::string bytes;
  bytes.reserve(kHeaderSize + data.size());
  AppendLittleEndian32(bytes, static_cast<uint32_t>(data.size()));
  AppendLittleEndian32(bytes, static_cast<uint32_t>(data.size()));
  return bytes + data;
}
