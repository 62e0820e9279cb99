#pragma once
// Keys of INI-style files: the preferences file and every loan data file. Texts
// are UTF-8 here and Windows-1252 with CR LF in the file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "atomic_file_write.h"
#include "ini_values.h"

// The key's value, blanks around it and one pair of outer quotes removed, cut to
// `limit` characters (IniWholeValues: none); "" when the file, the section or
// the key is missing.
std::string ReadPref(const std::string& section, const std::string& key, const std::string& path,
                     std::size_t limit = IniValueLimit);

// Writes the key, creating the section and the file as needed. The value
// "DeleteKey" removes the key instead, and the key "DeleteSection" removes the
// whole section. Not 0 on success; 0 when the file cannot be written, which then
// keeps its old content.
std::int32_t WritePref(const std::string& section, const std::string& key,
                       const std::string& value, const std::string& path);

// A key that holds a path (stored_path.h): read back as the path it names on
// this disk, "" when the file, the section or the key is missing; written as
// StoredPathBytes gives it, in quotes where reading would otherwise cut it
// (ValueReadBackWhole), so it comes back as the same path whatever characters
// it holds. WritePrefPath answers as WritePref.
std::string ReadPrefPath(const std::string& section, const std::string& key, const std::string& path);
std::int32_t WritePrefPath(const std::string& section, const std::string& key,
                           const std::string& value, const std::string& path);

// A key for WritePrefKeys: its value is text, or a path (`isPath`).
struct PrefKey {
  std::string name;
  std::string value;
  bool isPath = false;
};

// Writes the keys in their order into one section of a file that exists already,
// in one replacement of the file: every key is written, or none is. Values are
// stored as WritePref and WritePrefPath store them, but "DeleteKey" as such;
// every other line keeps its bytes. Not 0 on success; 0 when the file is
// missing, a name is unusable or the file cannot be written, which then keeps
// its old content. `outcome`, when given, receives why: the write's own outcome
// (atomic_file_write.h), ENOENT for a missing file, no error for a name.
std::int32_t WritePrefKeys(const std::string& section, const std::vector<PrefKey>& keys, const std::string& path,
                           AtomicWriteOutcome* outcome = nullptr);
