// The coupon book's picture pack: the first entry's sizes are read against a
// plain reading of the header; an entry is taken only when stored and wholly
// inside the file, its bytes exactly those after the header, and a stored
// entry packed again gives back the start of the file. A compressed or
// damaged entry is told as such and hands on no bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "coupon_pack.h"
#include "fuzz_check.h"

namespace {

std::uint64_t SizeAt(const std::string& file, std::size_t at) {
  std::uint64_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value += std::uint64_t{static_cast<unsigned char>(file[at + i])} << (8 * i);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFolder scratch("picture-pack");
  const std::string path = scratch.FreshWithInput("Vuruza.vnp", data, size);
  const std::string file(reinterpret_cast<const char*>(data), size);
  const PackEntry entry = ReadFirstPackEntry(path);

  if (file.empty()) {
    FUZZ_CHECK(entry.status == PackStatus::Ok && entry.bytes.empty());
    return 0;
  }
  if (file.size() < 8) {
    FUZZ_CHECK(entry.status == PackStatus::Damaged && entry.bytes.empty());
    return 0;
  }
  const std::uint64_t unpacked = SizeAt(file, 0);
  const std::uint64_t packed = SizeAt(file, 4);
  if (8 + packed > file.size()) {
    FUZZ_CHECK(entry.status == PackStatus::Damaged && entry.bytes.empty());
  } else if (unpacked != packed) {
    FUZZ_CHECK(entry.status == PackStatus::Compressed && entry.bytes.empty());
  } else {
    FUZZ_CHECK(entry.status == PackStatus::Ok);
    FUZZ_CHECK(entry.bytes == file.substr(8, packed));
    FUZZ_CHECK(StoredPackEntry(entry.bytes) == file.substr(0, 8 + packed));
  }
  FUZZ_CHECK(FileBytes(path) == file);  // the reader leaves the pack as it was
  return 0;
}
