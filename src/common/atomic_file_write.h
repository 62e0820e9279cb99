#pragma once
// A file we replace is written beside itself and renamed over the old one, so a
// failed write never destroys what was there.
#include <string>
#include <string_view>

// Writes `bytes` as the whole content of `path`. False, with any old file left
// as it was, when the folder or the file is not writable or the write fails.
// A file without its owner's write bit counts as read-only and is refused.
bool WriteFileAtomically(const std::string& path, std::string_view bytes);

// Opens a new file for writing beside `target` (its name is `target` with a
// unique suffix) that no one else can be using; -1 when none can be made.
int OpenTemporaryBeside(const std::string& target, std::string& tempPath);
