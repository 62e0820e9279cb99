#include "backup_target.h"

#include <sys/stat.h>

#include "archive_writer.h"
#include "special_file_kind.h"

namespace {

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

std::string BackupTargetRefusal(const std::string& archive, const std::vector<std::string>& files) {
  struct stat target {};
  const bool exists = ::stat(archive.c_str(), &target) == 0;
  if (exists) {
    if (const std::string kind = SpecialFileKind(target.st_mode); !kind.empty())
      return "The path:\r\n\t" + archive + "\r\nis " + kind + ", not a file.";
  }
  const std::string archiveName = EntryNameFor(archive);
  for (const std::string& file : files) {
    struct stat st {};
    const bool same = EntryNameFor(file) == archiveName ||
                      (exists && ::stat(file.c_str(), &st) == 0 && SameFile(st, target));
    if (same)
      return "The path:\r\n\t" + archive + "\r\nnames one of the files to back up:\r\n\t" + file +
             "\r\nThe archive cannot take its place.";
  }
  return "";
}
