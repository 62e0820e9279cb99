#pragma once
// The restore run: every entry of an archive back to disk, asking before an
// existing file is replaced, with a results log for the information box.
#include <cstdint>
#include <string>
#include <vector>

#include "archive_ui.h"

struct RestorePlace {
  // True: each entry goes to its stored path, placed under `baseFolder`; a name
  // that is not a path from the root has no original path and is refused.
  // False: the user picks one folder (the dialog starts at `baseFolder`) and
  // each entry goes straight into it by its last name part.
  bool originalPaths = true;
  std::string baseFolder;
  // The program folder and the data folder. Stored paths that lead anywhere
  // else are restored only when the user agrees, asked once for all of them.
  std::vector<std::string> ownFolders;
};

struct RestoreOutcome {
  // Files restored, each counted once however many entries wrote it (see
  // `replaced`), or RunAborted when the folder choice was cancelled.
  int result = 0;
  std::int64_t entries = 0;  // entries in the archive; -1 for a file that is no readable archive
  int skipped = 0;           // existing files the user kept, and paths outside that the user declined
  int failed = 0;            // entries that could not be written
  int refused = 0;           // entries whose names were refused
  int passedOver = 0;        // folder entries, which a chosen folder does not take; shown nowhere
  // Folder entries whose folder stands at its original path: no file, so
  // neither counted as restored nor logged.
  int folders = 0;
  // Entries of a name an earlier entry of the archive holds (RestoredFileKey,
  // restore_target.h): only the first of a name is restored. Also folder
  // entries that land on a file an earlier entry restores, which stays.
  int repeated = 0;
  // Entries restored, with the user's consent, over a file an earlier entry
  // of this run restored: entries of two names that land on one file (a
  // chosen folder takes /a/x.vnx and /b/x.vnx as one x.vnx; the original
  // paths C:/Data/x.vnx and D:/Data/x.vnx are one /Data/x.vnx here).
  int replaced = 0;
  // The folder written into, absolute: the chosen folder, or the folder under
  // which the stored paths were placed. "" when the run ended before.
  std::string folder;
  std::string log;           // the results log, "" when no entry was looked at

  // Every entry that was looked at came back or was kept by the user's choice.
  bool Complete() const { return failed == 0 && refused == 0; }
  // Every file of the archive came back: nothing is left that another run
  // would restore.
  bool AllRestored() const {
    return entries >= 1 && result + replaced + passedOver + folders + repeated == entries;
  }
};

// How the log and the result name the target folder.
std::string TargetFolderLine(const RestoreOutcome& outcome, const RestorePlace& place);

// Where the utility places original paths: the root of the file system, the
// counterpart of the program folder's drive that the Windows version took.
inline constexpr const char* OriginalPathsRoot = "/";

// Dates in the question are written with UserDateMask; a file in place that
// an earlier entry of the run restored is named so, with that entry, in the
// question and in the log. Entries that could not be restored are named to the
// user in one message once the run is through (a file whose place a folder
// entry of the archive took with a folder among them). A chosen folder that
// does not exist is said so, and nothing is restored. The result counts the
// files restored, each once, never the folders.
RestoreOutcome RestoreFiles(const std::string& archive, const RestorePlace& place, ArchiveUi& ui);
