#include "atomic_file_write.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteAllPieces(int fd, std::span<const std::string_view> pieces) {
  return std::ranges::all_of(pieces, [fd](std::string_view piece) { return WriteAll(fd, piece); });
}

// The file a write of `path` replaces or creates (WriteTargetOf), and its old
// state. False, with errno saying why, when the path names no regular file we
// may write, or its folder cannot be asked.
bool ResolveTarget(const std::string& path, std::string& target, struct stat& old, bool& exists) {
  if (path.empty()) {
    errno = ENOENT;
    return false;
  }
  if (!WriteTargetOf(path, target)) return false;
  exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) return errno == ENOENT;
  if (S_ISDIR(old.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0) {
    errno = EACCES;
    return false;
  }
  return ::access(target.c_str(), W_OK) == 0;
}

// A new temporary file beside the file `path` names (`target`, whose old
// state `old` has when it `exists`); -1 when we may not write that file.
int OpenTemporaryFor(const std::string& path, std::string& target, struct stat& old, bool& exists,
                     std::string& tempPath) {
  if (!ResolveTarget(path, target, old, exists)) return -1;
  return OpenTemporaryBeside(target, tempPath);
}

std::string FolderOf(const std::string& target) {
  const std::size_t slash = target.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : target.substr(0, slash);
}

// The rename itself lives in the folder: it is on the disk once the folder
// is. The file is already replaced by then, so a folder that cannot be synced
// (some file systems refuse) does not turn the write into a failure.
void SyncFolder(const std::string& target) {
  const int fd = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool WriteTargetOf(const std::string& path, std::string& target) {
  target = path;
  // As many links as the system itself follows in one path.
  for (int link = 0; link < 40; ++link) {
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    char resolved[PATH_MAX];
    if (::realpath(target.c_str(), resolved) != nullptr) {
      target = resolved;
      return true;
    }
    if (errno == ELOOP) break;
    // A link to a file not made yet: the name it holds, from the link's folder.
    std::string named(PATH_MAX, '\0');
    const ssize_t length = ::readlink(target.c_str(), named.data(), named.size());
    if (length <= 0) return true;
    named.resize(static_cast<std::size_t>(length));
    const std::size_t slash = target.find_last_of('/');
    target = named.starts_with('/') || slash == std::string::npos ? named : target.substr(0, slash + 1) + named;
  }
  errno = ELOOP;
  return false;
}

std::string NextTemporaryPathBeside(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const std::size_t slash = target.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  return folder + ".vantorel-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
}

int OpenTemporaryBeside(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = NextTemporaryPathBeside(target);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

AtomicWriteOutcome WriteFileAtomicallyOutcome(const std::string& path, std::span<const std::string_view> pieces) {
  using Step = AtomicWriteOutcome::Step;
  std::string target, tempPath;
  struct stat old {};
  bool exists = false;
  errno = 0;
  const int fd = OpenTemporaryFor(path, target, old, exists, tempPath);
  if (fd < 0) return {Step::Create, errno != 0 ? errno : EACCES};
  bool ok = !exists || ::fchmod(fd, old.st_mode & 07777) == 0;
  ok = ok && WriteAllPieces(fd, pieces);
  ok = ok && ::fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && ::rename(tempPath.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(tempPath.c_str());
    return {Step::Write, error};
  }
  SyncFolder(target);
  return {};
}

AtomicWriteOutcome WriteFileAtomicallyOutcome(const std::string& path, std::string_view bytes) {
  return WriteFileAtomicallyOutcome(path, std::span(&bytes, 1));
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  return WriteFileAtomicallyOutcome(path, bytes).ok();
}

std::string WriteErrorInBrackets(int error) {
  if (error == 0) return "";
  return " (" + std::string(std::strerror(error)) + ")";
}

AtomicWriteOutcome WriteScratchFileBeside(const std::string& target, std::string_view bytes, std::string& scratchPath) {
  using Step = AtomicWriteOutcome::Step;
  const int fd = OpenTemporaryBeside(target, scratchPath);
  if (fd < 0) return {Step::Create, errno};
  const bool written = WriteAll(fd, bytes);
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && written) error = errno;
  if (error == 0) return {};
  ::unlink(scratchPath.c_str());
  return {Step::Write, error};
}

AtomicWriteOutcome CanWriteFileAtomicallyOutcome(const std::string& path) {
  std::string target, tempPath;
  struct stat old {};
  bool exists = false;
  errno = 0;
  const int fd = OpenTemporaryFor(path, target, old, exists, tempPath);
  if (fd < 0) return {AtomicWriteOutcome::Step::Create, errno != 0 ? errno : EACCES};
  ::close(fd);
  ::unlink(tempPath.c_str());
  return {};
}

bool CanWriteFileAtomically(const std::string& path) { return CanWriteFileAtomicallyOutcome(path).ok(); }
