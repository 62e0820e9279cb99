#pragma once
// A file opened for reading, closed when it goes out of scope. The open never
// waits: a FIFO without a writer or a device opens at once, so that the caller
// can look at what it got (only regular files are read) instead of hanging.
#include <fcntl.h>
#include <unistd.h>

#include <string>

class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::string& path)
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {
    // Reads of a regular file then behave as usual.
    if (fd_ >= 0) ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
  }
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
