#include "single_instance.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace {

std::string AbsoluteFolder(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return "";
  return value;
}

}  // namespace

std::string InstanceLockPath(const std::string& name) {
  if (std::string runtime = AbsoluteFolder("XDG_RUNTIME_DIR"); !runtime.empty()) return runtime + "/" + name + ".lock";
  const std::string home = AbsoluteFolder("HOME");
  if (home.empty()) return "";
  const std::string cache = home + "/.cache";
  mkdir(cache.c_str(), 0700);
  return cache + "/" + name + ".lock";
}

bool InstanceLock::Acquire(const std::string& name) {
  Release();
  unwritable_.clear();
  const std::string path = InstanceLockPath(name);
  if (path.empty()) {
    unwritable_ = "$HOME";
    return false;
  }
  const std::string folder = path.substr(0, path.rfind('/'));
  // Not inherited by the programs we start, and never through a planted link.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    unwritable_ = folder;
    return false;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Only a lock held elsewhere means another copy; a file system that
    // takes no locks is a fault of the folder.
    if (errno != EWOULDBLOCK) unwritable_ = folder;
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void InstanceLock::Release() {
  if (fd_ < 0) return;
  flock(fd_, LOCK_UN);
  close(fd_);
  fd_ = -1;
}
