#include "restore_run.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#include "archive_date.h"
#include "archive_reader.h"
#include "backup_run.h"
#include "entry_extract.h"
#include "file_queries.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "restore_target.h"
#include "special_file_kind.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kMiddleDot = "\u00B7";
// A message names at most this many files; the log names them all.
constexpr std::size_t kNamesShown = 20;

struct PlannedEntry {
  std::int64_t index = 0;
  RestoreTarget target;
  std::string key;        // RestoredFileKey: entries of one key name one file
  bool outside = false;   // an original path outside the program and data folders
  bool repeated = false;  // the file of an earlier entry
};

// The folders that folder entries of the run put in place, each by its path,
// with how the entry is shown.
using FoldersMade = std::map<std::string, std::string>;

// A file as it stands on disk: two names of one file (through a link, or on a
// file system that does not tell upper from lower case) are one file.
using FileIdentity = std::pair<dev_t, ino_t>;

// The files the run restored, each with the entry whose data it holds, as shown.
using FilesRestored = std::map<FileIdentity, std::string>;

std::optional<FileIdentity> IdentityAt(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return std::nullopt;
  return FileIdentity{st.st_dev, st.st_ino};
}

// A file, or a link, stands at the path (a folder does not count).
bool FileStandsAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// What stands at the path when it is a device, a pipe or a socket; "" otherwise.
std::string SpecialFileAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? SpecialFileKind(st.st_mode) : "";
}

// A name, and why its file was not restored where that is known.
struct NotRestored {
  std::string name;
  std::string cause;
};

std::string WithCause(const NotRestored& file) {
  return "'" + file.name + "'" + (file.cause.empty() ? "" : " (" + file.cause + ")");
}

// Each name on a line of its own and its cause indented below it: a message
// box wraps a long line back to its left edge, where an indented name would
// run on into the next one's place.
std::string NameList(const std::vector<NotRestored>& files) {
  std::string list;
  for (std::size_t i = 0; i < std::min(files.size(), kNamesShown); ++i) {
    list += "'" + files[i].name + "'\r\n";
    if (!files[i].cause.empty()) list += "    (" + files[i].cause + ")\r\n";
  }
  if (files.size() > kNamesShown) list += "... and " + std::to_string(files.size() - kNamesShown) + " more\r\n";
  return list;
}

std::string NameList(const std::vector<std::string>& names) {
  std::string list;
  for (std::size_t i = 0; i < std::min(names.size(), kNamesShown); ++i) list += "\t'" + names[i] + "'\r\n";
  if (names.size() > kNamesShown) list += "\t... and " + std::to_string(names.size() - kNamesShown) + " more\r\n";
  return list;
}

// `restoredFrom`: the entry whose data this run put in place, when it did;
// the user could not tell that file from one of their own.
bool ReplaceConfirmed(ArchiveUi& ui, const RestoreTarget& target, const ArchiveEntryInfo& info,
                      const std::string* restoredFrom) {
  const std::string existing = FormatDateValue(UserDateMask, GetFileDateValue(target.path));
  const std::string archived = FormatDateValue(UserDateMask, DateValueToTheMinute(info.time));
  const std::string text =
      restoredFrom == nullptr
          ? "The file '" + target.path + "' (last modified " + existing + ") already exists.\r\n\r\n" +
                "Do you want to replace that file with the archived file that was last modified " + archived + "?"
          : "The file '" + target.path + "' (last modified " + existing +
                ") was restored by this run from the archive's entry '" + *restoredFrom + "'.\r\n\r\n" +
                "Do you want to replace that file with the archived file '" + DisplayEntryName(info.name) +
                "' that was last modified " + archived + "?";
  return ui.MessageBox(text, "Confirm file overwrite...", mb::YesNo | mb::IconQuestion) == mb::IdYes;
}

RestoreTarget TargetOf(const ArchiveEntryInfo& info, const RestorePlace& place, const std::string& folder) {
  RestoreTarget target = MapRestoreTarget(info.name, folder, place.originalPaths);
  if (!target.refused && place.originalPaths && !HasOriginalPath(info.name)) {
    target = {};
    target.refused = true;
    target.shown = DisplayEntryName(info.name);
    target.reason = "no original path: the name is not a full path";
  }
  return target;
}

bool InOwnFolders(const std::string& path, const std::vector<std::string>& ownFolders) {
  return std::any_of(ownFolders.begin(), ownFolders.end(),
                     [&](const std::string& folder) { return LiesIn(path, folder); });
}

// One question for every stored path that leads out of the program's own folders; No keeps them all out.
// Entries of names that land on one file (C:/x.vnx, D:/x.vnx) name it once.
bool OutsideConfirmed(ArchiveUi& ui, const std::vector<PlannedEntry>& plan, const std::vector<std::string>& ownFolders) {
  std::vector<std::string> paths;
  std::set<std::string> named;
  for (const PlannedEntry& entry : plan)
    if (entry.outside && named.insert(entry.target.path).second) paths.push_back(entry.target.path);
  if (paths.empty()) return true;
  std::string folders;
  for (const std::string& folder : ownFolders) folders += "\t" + folder + "\r\n";
  const std::string text = "These files would be restored to their original paths, outside the program and data "
                           "folders:\r\n\r\n" + NameList(paths) + "\r\nThe program and data folders are:\r\n" +
                           folders + "\r\nDo you want to restore these files to their original paths?";
  return ui.MessageBox(text, "Confirm restore location...", mb::YesNo | mb::IconQuestion | mb::DefButton2) ==
         mb::IdYes;
}

void ReportNotRestored(ArchiveUi& ui, const std::vector<NotRestored>& files) {
  if (files.empty()) return;
  const std::string text = files.size() == 1 ? "The file " + WithCause(files[0]) + " could not be restored."
                                             : "The files\r\n" + NameList(files) + "could not be restored.";
  ui.MessageBox(text, "Error...", mb::Ok | mb::IconExclamation);
}

void NotExtracted(const RestoreTarget& target, const std::string& cause, RestoreOutcome& outcome,
                  std::vector<NotRestored>& notRestored) {
  ++outcome.failed;
  notRestored.push_back({target.shown, cause});
  outcome.log += "ERROR extracting file... " + target.shown + (cause.empty() ? "" : " (" + cause + ")") + "\r\n";
}

// What the run has done so far that later entries must know.
struct RunSoFar {
  std::vector<NotRestored> notRestored;
  FoldersMade foldersMade;
  FilesRestored filesRestored;
};

// The entry whose data this run put in the file at `path`, when it did.
const std::string* RestoredByThisRun(const std::string& path, const RunSoFar& run) {
  const std::optional<FileIdentity> inPlace = IdentityAt(path);
  const auto found = inPlace ? run.filesRestored.find(*inPlace) : run.filesRestored.end();
  return found == run.filesRestored.end() ? nullptr : &found->second;
}

void RestoreEntry(ArchiveReader& reader, const ArchiveEntryInfo& info, const PlannedEntry& entry, ArchiveUi& ui,
                  RestoreOutcome& outcome, RunSoFar& run) {
  const RestoreTarget& target = entry.target;
  if (target.passedOver) {
    ++outcome.passedOver;
    return;
  }
  if (target.refused) {
    ++outcome.refused;
    run.notRestored.push_back({target.shown, target.reason});
    outcome.log += "  " + target.shown + " ... REFUSED (" + target.reason + ")\r\n";
    return;
  }
  // A folder and a file of one name: the folder an earlier entry made keeps
  // the file out, and the user learns which file is missing and why.
  if (const auto folder = run.foldersMade.find(target.path); !target.directory && folder != run.foldersMade.end()) {
    NotExtracted(target, "the archive's folder entry '" + folder->second + "' made a folder at its place", outcome,
                 run.notRestored);
    return;
  }
  // No answer to "replace that file?" makes a device or a pipe a file to replace.
  if (const std::string kind = target.directory ? "" : SpecialFileAt(target.path); !kind.empty()) {
    NotExtracted(target, "'" + target.path + "' is " + kind + ", not a file", outcome, run.notRestored);
    return;
  }
  // A file in place that an earlier entry of this run restored (two names
  // that land on one file) is no second file restored when it is replaced.
  std::optional<std::string> restoredFrom;
  if (!target.directory && FileStandsAt(target.path)) {
    if (const std::string* earlier = RestoredByThisRun(target.path, run)) restoredFrom = *earlier;
    if (!ReplaceConfirmed(ui, target, info, restoredFrom ? &*restoredFrom : nullptr)) {
      ++outcome.skipped;
      outcome.log += "  " + target.shown +
                     (restoredFrom ? " ... SKIPPED (the file restored above from '" + *restoredFrom + "' is kept)\r\n"
                                   : " ... SKIPPED (target file exists)\r\n");
      return;
    }
  }
  // The file it replaces goes, and the system may give its number to the next one.
  const std::optional<FileIdentity> replaced = restoredFrom ? IdentityAt(target.path) : std::nullopt;
  const ExtractResult extracted = ExtractEntry(reader, info, target);
  if (!extracted.restored) {
    NotExtracted(target, extracted.cause, outcome, run.notRestored);
  } else if (target.directory) {
    ++outcome.folders;
    run.foldersMade.emplace(target.path, DisplayEntryName(info.name));
  } else {
    if (replaced) run.filesRestored.erase(*replaced);
    if (const std::optional<FileIdentity> written = IdentityAt(target.path))
      run.filesRestored[*written] = DisplayEntryName(info.name);
    if (restoredFrom) {
      ++outcome.replaced;
      outcome.log += "  " + target.shown + " ... restored (replacing the file restored above from '" + *restoredFrom +
                     "')\r\n";
    } else {
      ++outcome.result;
      outcome.log += "  " + target.shown + " ... restored\r\n";
    }
  }
}

// The folder as an absolute path without a final "/".
std::string AbsoluteFolder(const std::string& folder) {
  std::error_code error;
  std::string absolute = fs::absolute(folder, error).lexically_normal().string();
  if (error) absolute = fs::path(folder).lexically_normal().string();
  while (absolute.size() > 1 && absolute.ends_with('/')) absolute.pop_back();
  return absolute;
}

}  // namespace

std::string TargetFolderLine(const RestoreOutcome& outcome, const RestorePlace& place) {
  return "Target folder: " + outcome.folder + (place.originalPaths ? " (each file at its original path below it)" : "");
}

RestoreOutcome RestoreFiles(const std::string& archive, const RestorePlace& place, ArchiveUi& ui) {
  RestoreOutcome outcome;
  if (archive.empty()) {
    outcome.result = RunAborted;
    return outcome;
  }
  std::string folder = place.baseFolder;
  if (!place.originalPaths) {
    folder = ui.ChooseFolder("Select path for restored files (Cancel to abort)", place.baseFolder);
    if (folder.empty()) {
      outcome.result = RunAborted;
      return outcome;
    }
  }
  folder = AbsoluteFolder(folder);
  if (!place.originalPaths && !DirectoryExists(folder)) {
    ui.MessageBox("The folder '" + folder + "' does not exist.\r\n\r\nNo files were restored.",
                  "Unable to proceed...", mb::Ok | mb::IconExclamation);
    return outcome;
  }
  outcome.folder = folder;

  ArchiveReader reader(archive);
  outcome.entries = reader.Count();
  if (outcome.entries < 0) {
    ui.MessageBox("The file '" + archive + "' is not a readable zip archive: it may be damaged or incomplete.",
                  "Unable to proceed...", mb::Ok | mb::IconExclamation);
    return outcome;
  }
  if (outcome.entries < 1) {
    ui.MessageBox("There are no files in this archive to extract.", "Unable to proceed...",
                  mb::Ok | mb::IconInformation);
    return outcome;
  }

  // Where every entry goes is settled before anything is written, so that one
  // question covers all the paths outside the program's own folders.
  // A name stored twice is restored once, from its first entry: a later one
  // would replace the file the first just wrote, and the two would be counted
  // as two files restored. So is a folder entry that lands on a file entry's
  // file: it brings no data, and the file stays. Entries of other names that
  // land on one file are asked about as they come.
  std::vector<PlannedEntry> plan;
  std::set<std::string> names;
  std::set<std::string> filesWritten;
  ArchiveEntryInfo info;
  for (std::int64_t index = 0; index < outcome.entries; ++index) {
    // An entry whose header cannot be read is passed over; the count shows it missing.
    if (!reader.Entry(index, info)) continue;
    PlannedEntry entry{index, TargetOf(info, place, outcome.folder), RestoredFileKey(info.name)};
    const bool written = !entry.target.refused && !entry.target.passedOver;
    const bool onAFile = entry.target.directory && filesWritten.contains(entry.target.path);
    entry.repeated = written && (!names.insert(entry.key).second || onAFile);
    if (written && !entry.target.directory) filesWritten.insert(entry.target.path);
    entry.outside = written && !entry.repeated && place.originalPaths &&
                    !InOwnFolders(entry.target.path, place.ownFolders);
    plan.push_back(std::move(entry));
  }
  const bool outsideAllowed = OutsideConfirmed(ui, plan, place.ownFolders);

  outcome.log = "\r\n" + std::string(70, '=') + "\r\nRestore results:\r\n" + TargetFolderLine(outcome, place) + "\r\n";
  RunSoFar run;
  for (const PlannedEntry& entry : plan) {
    if (entry.repeated) {
      ++outcome.repeated;
      // Folder entries bring back no file, and the log names files only.
      if (!entry.target.directory)
        outcome.log += "  " + entry.target.shown + " ... SKIPPED (name repeated in the archive)\r\n";
    } else if (entry.outside && !outsideAllowed) {
      ++outcome.skipped;
      outcome.log += "  " + entry.target.shown + " ... SKIPPED (outside the program and data folders)\r\n";
    } else if (reader.Entry(entry.index, info)) {
      RestoreEntry(reader, info, entry, ui, outcome, run);
    }
  }
  ReportNotRestored(ui, run.notRestored);
  // Also a run that restored nothing says so.
  outcome.log += "\r\n" + std::string(kMiddleDot) + " Number Of Files Restored:  " + std::to_string(outcome.result);
  return outcome;
}
