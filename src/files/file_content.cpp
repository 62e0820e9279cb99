#include "file_content.h"

#include <cerrno>
#include <cstddef>
#include <fstream>
#include <functional>
#include <sys/stat.h>

FileContent ContentOf(std::string_view bytes) {
  return {true, bytes.size(), std::hash<std::string_view>{}(bytes)};
}

FileReadResult ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? FileReadResult::Missing : FileReadResult::Unreadable;
  if (!S_ISREG(st.st_mode)) return FileReadResult::Unreadable;
  std::ifstream in(path, std::ios::binary);
  if (!in) return FileReadResult::Unreadable;
  // Read in blocks, not character by character: a loan with a long schedule
  // is a file of hundreds of kilobytes.
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char block[1 << 14];
  for (std::streamsize got; (got = in.rdbuf()->sgetn(block, sizeof block)) > 0;)
    bytes.append(block, static_cast<std::size_t>(got));
  if (in.bad()) return FileReadResult::Unreadable;
  return FileReadResult::Read;
}
