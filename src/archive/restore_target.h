#pragma once
// Where a restore writes an archive entry. One mapping serves the existence
// check, the overwrite question, the log line and the write, so they always
// speak of the same file, and nothing is ever written outside the target folder.
#include <cstddef>
#include <string>
#include <string_view>

struct RestoreTarget {
  bool refused = false;
  std::string reason;      // why it was refused
  std::string path;        // the file (or folder) written
  std::string shown;       // how the log and the messages name the entry
  bool directory = false;  // a folder entry (its name ends with a separator)
  // A folder entry going into a chosen folder: it carries no data, and the
  // files that were in it come straight into the folder all the same.
  bool passedOver = false;
};

// The longest name and name part that are restored (bytes).
inline constexpr std::size_t MaxEntryNameBytes = 4095;
inline constexpr std::size_t MaxEntryPartBytes = 255;

// Entry names are as the archive reader gives them: "/" separates folders, a
// backslash is a character of the name.

// The entry name with control characters shown as "?".
std::string DisplayEntryName(std::string_view entryName);

// A drive letter ("C:") is dropped, empty and "." parts are passed over. With
// keepPaths the entry's whole path is placed under `folder`; without it only
// its last part, directly in `folder` (a folder entry is then passed over).
// Refused: an empty name, a ".." part, a control character, a name or part
// over the limits, and a path whose existing folders lead out of `folder`
// through a symbolic link.
RestoreTarget MapRestoreTarget(std::string_view entryName, const std::string& folder, bool keepPaths);

// Why a restore refuses the name itself, wherever it would go (an empty name,
// a ".." part, a control character, a name or part over the limits); "" when
// it does not.
std::string RefusedNameReason(std::string_view entryName);

// The file an entry names, however its name is written (empty and "." parts
// make no difference): entries of one key restore the same file at its
// original path and in a chosen folder alike. A drive letter is part of the
// name: C:/Data/x.vnx and D:/Data/x.vnx are two files where they were made,
// which land on one file here only because the drive is dropped, so each is
// restored as the user answers. "" for a name the restore refuses.
std::string RestoredFileKey(std::string_view entryName);

// The entry names a path from the root (after a drive letter is dropped as
// above): only such a name has an original path to go back to.
bool HasOriginalPath(std::string_view entryName);

// Whether `path` is `folder` or lies in it, once the links of the parts that
// exist are resolved.
bool LiesIn(const std::string& path, const std::string& folder);
