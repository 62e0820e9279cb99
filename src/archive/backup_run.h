#pragma once
// The backup run: the queued files, in order, into one new archive.
#include <string>
#include <vector>

#include "archive_ui.h"

inline constexpr int RunAborted = -9;

// The files of one backup, in the order they are stored: the ticked data files
// (each `dataFolder` + "/" + name), the ticked additional files, then the
// program's INI file when `iniPath` is not blank.
std::vector<std::string> BackupQueue(const std::string& dataFolder, const std::vector<std::string>& dataFileNames,
                                     const std::vector<std::string>& extraFiles, const std::string& iniPath);

// The files of a queue whose names a restore refuses: the backup stores them,
// and says so, so that the user can rename them before the data is needed.
struct UnrestorableFile {
  std::string path;    // as shown: control characters as "?"
  std::string reason;  // as the restore says it
};
std::vector<UnrestorableFile> UnrestorableFiles(const std::vector<std::string>& files);
// The warning a successful backup of such files shows and logs; "" for none.
std::string UnrestorableWarning(const std::vector<UnrestorableFile>& files);

// Writes every file of the queue into the archive, in order; the files are
// compressed on worker threads ahead of the writer, and the call returns when
// all is done. The number of files stored; RunAborted after telling the user
// which file could not be read, or that the archive could not be written and
// why (a name the archive may not take: backup_target.h, before any work; a
// folder that took no new file or no more data: unwritable_archive.h), with no
// new archive left behind and an older archive of that name unchanged.
int BackupFiles(const std::string& archive, const std::vector<std::string>& files, ArchiveUi& ui);
