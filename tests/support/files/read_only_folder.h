#pragma once
// A folder that takes no new file and gives none up while the guard lives, for
// a superuser too.
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <syscall.h>
#include <unistd.h>

// Gives the calling thread a superuser's power `capability`, or takes it: it
// is dropped from the effective set only, so it can come back.
inline bool SetThreadCapability(int capability, bool on) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
  if (::syscall(SYS_capget, &header, data) != 0) return false;
  const unsigned bit = 1u << (capability % 32);
  auto& effective = data[capability / 32].effective;
  effective = on ? (effective | bit) : (effective & ~bit);
  return ::syscall(SYS_capset, &header, data) == 0;
}

// Lets the calling thread write past permissions, or not (CAP_DAC_OVERRIDE).
inline bool SetWritingPastPermissions(bool on) { return SetThreadCapability(CAP_DAC_OVERRIDE, on); }

// Lets the calling thread read folders past permissions, or not: a superuser
// reads them with either power.
inline bool SetReadingPastPermissions(bool on) {
  return SetThreadCapability(CAP_DAC_OVERRIDE, on) && SetThreadCapability(CAP_DAC_READ_SEARCH, on);
}

// Removes the folder's write permission. A superuser writes past permissions,
// so for one the test's thread (and the threads it starts meanwhile) gives up
// that power until the guard ends: the program under test then meets the
// folder as any user does. Held() says whether the folder refuses a new file.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::string folder) : folder_(std::move(folder)) {
    namespace fs = std::filesystem;
    fs::permissions(folder_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    if (superuser_) SetWritingPastPermissions(false);
    held_ = RefusesANewFile();
  }
  ~ReadOnlyFolder() { Release(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  bool Held() const { return held_; }

  // Ends the guard before the scope does: the folder is writable again.
  void Release() {
    if (released_) return;
    released_ = true;
    if (superuser_) SetWritingPastPermissions(true);
    std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
  }

 private:
  bool RefusesANewFile() const {
    const std::string probe = folder_ + "/.write-probe";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
  }

  std::string folder_;
  bool superuser_ = ::geteuid() == 0;
  bool held_ = false;
  bool released_ = false;
};
