#include "backup_run.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string_view>
#include <thread>
#include <utility>

#include "archive_writer.h"
#include "backup_target.h"
#include "compress_ahead.h"
#include "compressed_file.h"
#include "message_box_codes.h"
#include "restore_target.h"
#include "text_scan.h"
#include "unwritable_archive.h"

namespace {

int Abort(ArchiveUi& ui, const std::string& text) {
  ui.MessageBox(text + "\r\n\r\nAborting the backup procedure.", "Error during backup...", mb::Ok | mb::IconStop);
  return RunAborted;
}

// With the reason, when it is known, as a sentence of its own.
std::string ArchiveNotWritten(const std::string& archive, const std::string& reason = "") {
  return "The backup file:\r\n\t" + archive + "\r\ncould not be written." + (reason.empty() ? "" : "\r\n\r\n" + reason);
}

// One worker per processor, and room for each to run two files ahead of the writer.
size_t Workers() { return std::clamp(std::thread::hardware_concurrency(), 1u, 16u); }

bool Store(ArchiveWriter& writer, const CompressedFile& file) {
  switch (file.outcome) {
    case CompressedFile::Outcome::Compressed: return writer.Add(file);
    case CompressedFile::Outcome::TooLarge: return writer.AddFile(file.path);
    case CompressedFile::Outcome::Unreadable: return false;
  }
  return false;
}

// Writes the archive of the files; "" when it is in place, else what the
// message says went wrong. Nothing of the new archive is left on disk then.
std::string WriteArchive(const std::string& archive, const std::vector<std::string>& files) {
  ArchiveWriter writer(archive);
  // A name that is a folder's is the user's to mend; anything else lies where
  // the archive goes, past a link at its name.
  if (const int error = writer.OpenError(); !writer.IsOpen())
    return ArchiveNotWritten(archive, UnwritableArchiveReason(error == EISDIR ? archive : writer.Target(), error));
  CompressAhead ahead(files, Workers(), 2 * Workers());
  for (size_t index = 0; index < files.size(); ++index) {
    const CompressedFile file = ahead.Take(index);
    if (Store(writer, file)) continue;
    // A full disk is the archive's failure, not the file's.
    if (writer.ArchiveFailed())
      return ArchiveNotWritten(archive, FailedArchiveWriteReason(writer.Target(), writer.WriteError()));
    return "The file:\r\n\t" + file.path + "\r\ncould not be added to the archive file.";
  }
  if (!writer.Commit())
    return ArchiveNotWritten(archive, FailedArchiveWriteReason(writer.Target(), writer.WriteError()));
  return "";
}

}  // namespace

std::vector<std::string> BackupQueue(const std::string& dataFolder, const std::vector<std::string>& dataFileNames,
                                     const std::vector<std::string>& extraFiles, const std::string& iniPath) {
  std::vector<std::string> queue;
  for (const std::string& name : dataFileNames) queue.push_back(dataFolder + "/" + name);
  queue.insert(queue.end(), extraFiles.begin(), extraFiles.end());
  const std::string_view ini = textkit::Trim(iniPath);
  if (!ini.empty()) queue.emplace_back(ini);
  return queue;
}

std::vector<UnrestorableFile> UnrestorableFiles(const std::vector<std::string>& files) {
  std::vector<UnrestorableFile> unrestorable;
  for (const std::string& file : files) {
    const std::string name = EntryNameFor(file);
    if (std::string reason = RefusedNameReason(name); !reason.empty())
      unrestorable.push_back({DisplayEntryName(name), std::move(reason)});
  }
  return unrestorable;
}

std::string UnrestorableWarning(const std::vector<UnrestorableFile>& files) {
  if (files.empty()) return "";
  std::string text = "WARNING: these files were backed up, but their names cannot be restored:\r\n";
  for (const UnrestorableFile& file : files) text += "  " + file.path + "\r\n    (" + file.reason + ")\r\n";
  return text + "Rename them and back them up again.\r\n";
}

int BackupFiles(const std::string& archive, const std::vector<std::string>& files, ArchiveUi& ui) {
  if (const std::string refusal = BackupTargetRefusal(archive, files); !refusal.empty())
    return Abort(ui, ArchiveNotWritten(archive, refusal));
  // The temporary archive is gone before the user is told: the message may
  // stay up for long, and the user may look into the folder meanwhile.
  if (const std::string failure = WriteArchive(archive, files); !failure.empty()) return Abort(ui, failure);
  return static_cast<int>(files.size());
}
