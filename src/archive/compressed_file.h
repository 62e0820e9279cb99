#pragma once
// A file read and compressed ahead of the archive writer, so that several files
// can be compressed at once while the writer stores them in order. Only files
// up to CompressAheadLimit are taken whole into memory; a larger one is left
// for the writer to stream in chunks.
#include <sys/stat.h>

#include <cstdint>
#include <string>

inline constexpr std::uint64_t CompressAheadLimit = 1 << 20;

struct CompressedFile {
  enum class Outcome { Compressed, TooLarge, Unreadable };
  Outcome outcome = Outcome::Unreadable;
  std::string path;
  struct stat status {};  // as read when the file was opened
  std::string deflated;  // the raw deflate stream (deflate_settings.h)
  std::uint32_t crc = 0;
  std::uint64_t size = 0;
};

// One per thread: it keeps its compression state and buffers from file to file.
class FileCompressor {
 public:
  FileCompressor();
  ~FileCompressor();
  FileCompressor(const FileCompressor&) = delete;
  FileCompressor& operator=(const FileCompressor&) = delete;

  CompressedFile Compress(const std::string& path);

 private:
  bool Deflate(std::string& deflated);

  void* stream_ = nullptr;
  bool ready_ = false;
  std::string bytes_;
};
