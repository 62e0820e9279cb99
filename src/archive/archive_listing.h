#pragma once
// The listing of an archive for the information box: a block of totals, then a
// table of the entries (the whole name, its folder included, over as many
// lines as it needs; size; date in UserDateMask; time; under an entry whose
// file an earlier entry restores, a line that says a restore skips it), and
// the short summary the backup's success message shows. Lines end with "\r\n".
#include <cstddef>
#include <cstdint>
#include <string>

struct ArchiveListing {
  std::string text;
  std::string summary;
  std::int64_t entries = 0;  // -1 for a file that is no readable archive
  std::size_t columnsWidth = 0;  // characters of the lines that hold the columns; 0 with no entry
};

ArchiveListing ListArchiveContents(const std::string& archive);

// 100 less the compressed share of the original size in whole percent, rounded
// half up from a single-precision quotient, the share at most a billion percent;
// 0 when there are no original bytes.
int CompressionFactor(std::uint64_t compressed, std::uint64_t uncompressed);
