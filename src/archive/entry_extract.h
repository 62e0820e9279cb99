#pragma once
// Writes one archive entry to its restore target.
#include "archive_reader.h"
#include "restore_target.h"

#include <string>

struct ExtractResult {
  bool restored = false;
  // Why not, for the log and the message: a bad CRC, damaged data, an encrypted
  // entry, a folder that is not writable, a write that failed.
  std::string cause;
};

// A folder entry creates the folder (with its parents). A file entry is written
// to a temporary file beside the target, checked against its size and CRC-32,
// given the stored time to the minute (seconds 0) and the permission bits, and
// only then renamed over the target: when anything fails the temporary file
// goes and an existing target stays byte for byte as it was.
ExtractResult ExtractEntry(ArchiveReader& reader, const ArchiveEntryInfo& info, const RestoreTarget& target);
