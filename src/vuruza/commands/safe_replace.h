#pragma once
// Replacing a file the user agreed to overwrite without risking it: the old
// file steps aside under a free name beside it while the new one is written,
// and comes back when the writing fails.
#include <functional>
#include <string>

enum class ReplaceResult {
  Written,     // the new file is in place, the old one gone
  NotWritten,  // writing failed; the old file is back as it was
  Refused,     // the old file could not be moved (as a read-only file cannot be deleted)
};

// `write` writes the new file at `path` and tells whether it succeeded.
ReplaceResult ReplaceFile(const std::string& path, const std::function<bool()>& write);
