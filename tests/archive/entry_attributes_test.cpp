// What the entries store of a file's mode, and what a restored file gets back.
#include "entry_attributes.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(EntryAttributesTest, StoresTheWindowsByteAndTheUnixMode) {
  EXPECT_EQ(ExternalAttributesFor(S_IFREG | 0644), (static_cast<std::uint32_t>(S_IFREG | 0644) << 16) | 0x20);
  EXPECT_EQ(ExternalAttributesFor(S_IFREG | 0444) & 0xFF, AttributeArchive | AttributeReadOnly);
  EXPECT_EQ(ExternalAttributesFor(S_IFREG | 0600) & 0xFF, AttributeArchive);
  EXPECT_EQ(ExternalAttributesFor(S_IFDIR | 0755) & 0xFF, AttributeDirectory);
}

TEST(EntryAttributesTest, RestoredModes) {
  struct Case {
    const char* what;
    std::uint32_t attributes;
    std::uint32_t madeBy;
    mode_t expected;
    mode_t umask = 022;
  };
  const std::uint32_t windows = 20;  // made by MS-DOS/Windows, version 2.0
  const std::vector<Case> cases = {
      {"unix entry keeps its bits", ExternalAttributesFor(S_IFREG | 0640), VersionMadeByUnix, 0640},
      {"unix read-only entry", ExternalAttributesFor(S_IFREG | 0444), VersionMadeByUnix, 0444},
      {"set-id and sticky bits are dropped", ExternalAttributesFor(S_IFREG | 06755 | S_ISVTX), VersionMadeByUnix,
       0755},
      {"unix entry without mode bits", AttributeArchive, VersionMadeByUnix, 0644},
      {"windows entry", AttributeArchive, windows, 0644},
      {"windows read-only entry", AttributeArchive | AttributeReadOnly, windows, 0444},
      {"high bits of a windows entry mean nothing", (0777u << 16) | AttributeArchive, windows, 0644},
      // The user's umask limits whatever the archive claims.
      {"world-writable entry", ExternalAttributesFor(S_IFREG | 0777), VersionMadeByUnix, 0755},
      {"set-user entry under a strict umask", ExternalAttributesFor(S_IFREG | 04777), VersionMadeByUnix, 0700, 077},
      {"set-group executable under umask 027", ExternalAttributesFor(S_IFREG | 02775), VersionMadeByUnix, 0750, 027},
      {"windows entry under a strict umask", AttributeArchive, windows, 0600, 077},
      {"group-writable entry kept by umask 002", ExternalAttributesFor(S_IFREG | 0664), VersionMadeByUnix, 0664, 002},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RestoredMode(c.attributes, c.madeBy, c.umask), c.expected);
  }
}

}  // namespace
