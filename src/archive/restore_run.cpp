#include "restore_run.h"

#include <sys/stat.h>

#include "archive_date.h"
#include "archive_reader.h"
#include "backup_run.h"
#include "entry_extract.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "restore_target.h"

namespace {

constexpr const char* kMiddleDot = "\u00B7";

// A file, or a link, stands at the path (a folder does not count).
bool FileStandsAt(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool ReplaceConfirmed(ArchiveUi& ui, const RestoreTarget& target, const ArchiveEntryInfo& info) {
  const std::string existing = FormatDateValue(UserDateMask, GetFileDateValue(target.path));
  DateParts stored = info.time;
  stored.second = 0;
  const std::string archived = FormatDateValue(UserDateMask, DateValueMake(stored));
  const std::string text = "The file '" + target.path + "' (last modified " + existing +
                           ") already exists.\r\n\r\n"
                           "Do you want to replace that file with the archived file that was last modified " +
                           archived + "?";
  return ui.MessageBox(text, "Confirm file overwrite...", mb::YesNo | mb::IconQuestion) == mb::IdYes;
}

void RestoreEntry(ArchiveReader& reader, const ArchiveEntryInfo& info, const RestorePlace& place,
                  const std::string& folder, ArchiveUi& ui, RestoreOutcome& outcome) {
  const RestoreTarget target = MapRestoreTarget(info.name, folder, place.originalPaths);
  if (target.refused) {
    ++outcome.refused;
    outcome.log += "  " + target.shown + " ... REFUSED (" + target.reason + ")\r\n";
    return;
  }
  if (!target.directory && FileStandsAt(target.path) && !ReplaceConfirmed(ui, target, info)) {
    ++outcome.skipped;
    outcome.log += "  " + target.shown + " ... SKIPPED (target file exists)\r\n";
    return;
  }
  if (ExtractEntry(reader, info, target)) {
    ++outcome.result;
    outcome.log += "  " + target.shown + " ... restored\r\n";
    return;
  }
  ++outcome.failed;
  ui.MessageBox("The file '" + target.shown + "' could not be restored.", "Error...", mb::Ok | mb::IconExclamation);
  outcome.log += "ERROR extracting file... " + target.shown + "\r\n";
}

}  // namespace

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

  outcome.log = "\r\n" + std::string(70, '=') + "\r\nRestore results:\r\n";
  ArchiveEntryInfo info;
  for (std::int64_t index = 0; index < outcome.entries; ++index) {
    // An entry whose header cannot be read is passed over; the count shows it missing.
    if (reader.Entry(index, info)) RestoreEntry(reader, info, place, folder, ui, outcome);
  }
  if (outcome.result >= 1)
    outcome.log += "\r\n" + std::string(kMiddleDot) + " Number Of Files Restored:  " + std::to_string(outcome.result);
  return outcome;
}
