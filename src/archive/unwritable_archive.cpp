#include "unwritable_archive.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "file_queries.h"
#include "path_parts.h"

namespace {

std::string Said(const std::string& subject, const std::string& path, const std::string& predicate) {
  return subject + ":\r\n\t" + path + "\r\n" + predicate + ".";
}

// The folder the archive goes into, without a final "/" (but for the root).
std::string FolderOf(const std::string& archive) {
  std::string folder = FolderPart(archive);
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  return folder;
}

// The first part of the folder's path that is there and is no folder; "" when
// none is (a part may have gone since the failure).
std::string FileOnTheWay(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    const std::string part = folder.substr(0, slash);
    struct stat st {};
    if (::stat(part.c_str(), &st) == 0 && !S_ISDIR(st.st_mode)) return part;
    if (slash == std::string::npos) return "";
  }
}

// A link stands at the path itself (a folder on its way may be one too).
bool LinkAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

}  // namespace

std::string UnwritableArchiveReason(const std::string& archive, int error) {
  if (error == 0) return "";
  // The folder is not at fault: the name is the user's to mend.
  if (error == ELOOP && LinkAt(archive))
    return Said("The link", archive, "leads round in a loop (" + std::string(std::strerror(error)) + ")");
  if (error == EISDIR) {
    if (archive.ends_with('/')) return Said("The path", archive, "names a folder, not a file: it ends with \"/\"");
    return Said("The path", archive, "is a folder, not a file");
  }
  const std::string folder = FolderOf(archive);
  if (error == ENOTDIR) {
    if (const std::string file = FileOnTheWay(folder); !file.empty())
      return Said("The path", file, "is a file, not a folder");
  }
  if (error == ENOENT) {
    if (DirectoryExists(folder)) return Said("The folder", folder, "cannot be written to (it takes no new files)");
    return Said("The folder", folder, "does not exist");
  }
  return Said("The folder", folder, "cannot be written to (" + std::string(std::strerror(error)) + ")");
}

std::string FailedArchiveWriteReason(const std::string& archive, int error) {
  if (error == 0) return "";
  return Said("The folder", FolderOf(archive), "could not take the archive (" + std::string(std::strerror(error)) + ")");
}
