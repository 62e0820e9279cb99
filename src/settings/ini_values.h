#pragma once
// The keys of a document in memory as the INI readers give them: UTF-8 names
// and values, trimmed, one pair of outer quotes removed, cut to 1,023
// characters unless a reader asks for them whole. Both the file readers and a snapshot of one file read by these.
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ini_document.h"

using IniKeys = std::vector<std::pair<std::string, std::string>>;
// Names and values as the file holds them, in Windows-1252.
using IniEntries = std::vector<std::pair<std::string_view, std::string_view>>;

// The most characters of a value the readers give: a longer value is cut to
// them, as the system's INI reader cuts it. A reader of a file whose values
// come back whole passes IniWholeValues.
inline constexpr std::size_t IniValueLimit = 1023;
inline constexpr std::size_t IniWholeValues = std::string::npos;

// The value of a key; "" when the section or the key is missing.
std::string PrefValueIn(const IniDocument& document, const std::string& section,
                        const std::string& key, std::size_t limit = IniValueLimit);
// The keys of a section in file order; empty when the section is missing.
IniKeys PrefSectionIn(const IniDocument& document, const std::string& section, std::size_t limit = IniValueLimit);
// The same keys as views of the document's own bytes, values cut alike: an
// ASCII name or value is already the text PrefSectionIn gives, with no copy.
IniEntries PrefSectionBytesIn(const IniDocument& document, const std::string& section,
                              std::size_t limit = IniValueLimit);
// The value of a key that holds a path, read back whole as the path it names on
// this disk (stored_path.h); "" when the section or the key is missing.
std::string PrefPathIn(const IniDocument& document, const std::string& section, const std::string& key);
