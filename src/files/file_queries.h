#pragma once
// Small questions about the file system, and the row count of the program's
// flat two-dimensional arrays.
#include <cstdint>
#include <ranges>
#include <string>

// 1 when the path names an existing file (not a folder), else 0; 0 for a blank path.
std::uint8_t FileExists(const std::string& path);
// 1 when the path names an existing folder, else 0; 0 for a blank path. A final "/" does not matter.
std::uint8_t DirectoryExists(const std::string& path);
// The current directory without a final "/" (so the root gives ""); "" when it cannot be had.
std::string GetCurrentDir();
// Makes `path` (its bytes, whatever they are) the current directory; false when it cannot be.
bool SetCurrentDir(const std::string& path);
// The user's home folder ($HOME, else the user database's), without a final
// "/" (but for the root); "" when neither names one.
std::string HomeFolder();

// The highest row index of an array held column by column in rows of
// columns + 1 elements: (elements - 1) / (columns + 1), truncated toward zero,
// so an empty array gives 0; with columns <= 0 it is elements - 1.
template <std::ranges::sized_range Array>
std::int32_t ArrayRows(const Array& array, std::int32_t columns) {
  const auto elements = static_cast<std::int64_t>(std::ranges::size(array));
  if (columns <= 0) return static_cast<std::int32_t>(elements - 1);
  return static_cast<std::int32_t>((elements - 1) / (std::int64_t{columns} + 1));
}
