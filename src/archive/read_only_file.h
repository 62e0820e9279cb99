#pragma once
// A file opened for reading, closed when it goes out of scope.
#include <fcntl.h>
#include <unistd.h>

#include <string>

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  // -1 when the file could not be opened.
  int fd() const { return fd_; }

 private:
  int fd_;
};
