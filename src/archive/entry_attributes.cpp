#include "entry_attributes.h"

#include <sys/stat.h>

namespace {

constexpr mode_t kPermissionBits = S_IRWXU | S_IRWXG | S_IRWXO;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kReadWriteBits = S_IRUSR | S_IRGRP | S_IROTH | kWriteBits;

}  // namespace

std::uint32_t ExternalAttributesFor(mode_t mode) {
  std::uint32_t attributes = S_ISDIR(mode) ? AttributeDirectory : AttributeArchive;
  if ((mode & S_IWUSR) == 0) attributes |= AttributeReadOnly;
  return attributes | (static_cast<std::uint32_t>(mode & 0xFFFF) << 16);
}

mode_t RestoredMode(std::uint32_t externalAttributes, std::uint32_t versionMadeBy, mode_t umask) {
  const mode_t allowed = kPermissionBits & ~umask;
  const mode_t stored = static_cast<mode_t>(externalAttributes >> 16) & kPermissionBits;
  if ((versionMadeBy >> 8) == 3 && stored != 0) return stored & allowed;
  mode_t mode = kReadWriteBits & allowed;
  if (externalAttributes & AttributeReadOnly) mode &= ~kWriteBits;
  return mode;
}
