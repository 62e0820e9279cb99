#pragma once
// What a file held when we read or wrote it, so that we can tell later whether
// another program has written it since: its length and a hash of its bytes.
// The time it was last written is no part of it: a file touched, or copied
// back, with the same bytes is the same file.
#include <cstdint>
#include <string>
#include <string_view>

struct FileContent {
  bool known = false;  // false: nothing was recorded
  std::uint64_t size = 0;
  std::uint64_t hash = 0;
  bool operator==(const FileContent&) const = default;
};

FileContent ContentOf(std::string_view bytes);

enum class FileReadResult { Read, Missing, Unreadable };
// The whole content of a regular file into `bytes`. Missing when there is no
// file of that name; Unreadable when it is a folder or cannot be read.
FileReadResult ReadWholeFile(const std::string& path, std::string& bytes);
