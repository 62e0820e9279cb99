#pragma once
// Folders and files a test makes unwritable even for a superuser, on file
// systems that allow it.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Sets or clears the immutable flag of a folder or file, which holds even for
// a superuser: nothing in the folder, or the file itself, can be replaced.
inline bool SetImmutable(const std::string& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
}

// One way to keep a file from being replaced, and how to undo it.
struct FileLock {
  const char* name;
  std::function<bool()> lock;  // false: this file system cannot lock that way
  std::function<void()> unlock;
};

// The ways a file itself can refuse to be replaced: its read-only bit, and the
// immutable flag, which a superuser's program meets too.
inline std::vector<FileLock> FileLocks(const std::string& file) {
  namespace fs = std::filesystem;
  return {
      {"read-only file",
       [file] {
         fs::permissions(file, fs::perms::owner_read);
         return true;
       },
       [file] { fs::permissions(file, fs::perms::owner_all); }},
      {"immutable file", [file] { return SetImmutable(file, true); }, [file] { SetImmutable(file, false); }},
  };
}

// Undoes a lock however the scope ends, so the test's folder can go.
class Unlocking {
 public:
  explicit Unlocking(const FileLock& lock) : unlock_(lock.unlock) {}
  ~Unlocking() { unlock_(); }
  Unlocking(const Unlocking&) = delete;
  Unlocking& operator=(const Unlocking&) = delete;

 private:
  std::function<void()> unlock_;
};
