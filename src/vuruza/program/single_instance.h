#pragma once
// Only one copy of the main program runs per user. The guard is an advisory
// lock on a per-user file named after the instance name: the system drops it
// when the holder ends in any way, a crash included, so it can never be left
// stale.
#include <string>

class InstanceLock {
 public:
  InstanceLock() = default;
  ~InstanceLock() { Release(); }
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // True when this process now holds the lock; false when another copy holds it
  // or the lock file cannot be made (see UnwritableFolder).
  bool Acquire(const std::string& name);
  void Release();
  bool Held() const { return fd_ >= 0; }
  // After a failed Acquire: the folder that could not take the lock file
  // ("$HOME" when no home folder is set), or "" when another copy holds it.
  const std::string& UnwritableFolder() const { return unwritable_; }

 private:
  int fd_ = -1;
  std::string unwritable_;
};

// $XDG_RUNTIME_DIR/<name>.lock, else $HOME/.cache/<name>.lock (the folder made
// private to the user when it is created); "" when neither names a folder.
std::string InstanceLockPath(const std::string& name);
