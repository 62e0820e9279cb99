#include "restore_tab.h"

#include <QCheckBox>

#include <algorithm>
#include <string>
#include <vector>

#include "archive_box.h"
#include "archive_names.h"
#include "backup_run.h"
#include "browse_files.h"
#include "event_binding.h"
#include "event_codes.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "message_box_codes.h"
#include "qt_archive_ui.h"
#include "restore_run.h"
#include "text_scan.h"
#include "typed_archive.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_message.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

namespace {

std::string Unlocated(const std::string& name) {
  return "Unable to locate the file:\r\n" + name + "\r\n\r\nPlease try again.";
}

// The listing is rebuilt every time the field is left, also on the way to Go.
// The field then holds the archive's whole path, as it is restored from.
void OnRestoreFieldLeft(int) {
  const std::string text = FieldText(GadgetRestoreName);
  const std::string archive = TypedArchive(text);
  if (archive.empty()) {
    ClearArchiveBox();
    EnableGadget(GadgetRestoreGo, false);
  } else if (FileExists(archive)) {
    if (archive != text) SetFieldText(GadgetRestoreName, archive);
    ShowArchiveListing(archive);
    EnableGadget(GadgetRestoreGo, true);
  } else {
    Tell(Unlocated(text), "Please note...", mb::IconExclamation);
    SetFieldText(GadgetRestoreName, "");
    ClearArchiveBox();
    FocusGadget(GadgetRestoreName);
    EnableGadget(GadgetRestoreGo, false);
  }
}

void OnRestoreBrowse(int) {
  const std::string start(textkit::Trim(FieldText(GadgetRestoreName)));
  BrowseFiles(start.empty() ? Utility.DataFolder + "/*.zip" : start, BrowseArchive);
  const std::string chosen(textkit::Trim(FieldText(GadgetRestoreName)));
  if (!chosen.empty()) {
    if (!FileExists(chosen)) {
      Tell(Unlocated(FieldText(GadgetRestoreName)), "Unable to proceed...", mb::IconExclamation);
      ClearArchiveBox();
      SetFieldText(GadgetRestoreName, "");
      FocusGadget(GadgetRestoreBrowse);
      EnableGadget(GadgetRestoreGo, false);
      return;
    }
    ShowArchiveListing(chosen);
  }
  EnableGadget(GadgetRestoreGo, !chosen.empty());
}

void RefuseRestore(const std::string& text, const std::string& title) {
  Tell(text, title, mb::IconExclamation);
  FocusGadget(GadgetRestoreName);
}

// Stored paths inside these folders go back without a further question.
std::vector<std::string> OwnFolders() {
  std::vector<std::string> folders;
  for (const std::string& folder : {Utility.ProgramFolder, Utility.DataFolder})
    if (!folder.empty()) folders.push_back(folder);
  return folders;
}

void RestoreGo() {
  const std::string field = TypedArchive(FieldText(GadgetRestoreName));
  if (field.empty())
    return RefuseRestore("You must furnish a valid Vantorel v10 backup file name before clicking 'Go'",
                  "Unable to proceed...");
  if (!EndsWithZip(field))
    return RefuseRestore("A Vantorel backup filename MUST contain the '.ZIP' extension for this utility to process it.",
                  "Unable to proceed...");

  SetStatusHint("Please wait ... processing files");
  SetCursorShape(WindowUtility, "wait");
  auto* original = Gadget<QCheckBox>(GadgetOriginalPaths);
  QtArchiveUi ui;
  const RestorePlace place{original && original->isChecked(), OriginalPathsRoot, OwnFolders()};
  const RestoreOutcome outcome = RestoreFiles(field, place, ui);
  SetCursorShape(WindowUtility, "normal");
  SetStatusHint("");
  if (outcome.result == RunAborted) {
    Tell("Returning to main form.", "Restore procedure cancelled...", mb::IconInformation);
    FocusGadget(GadgetRestoreName);
    return;
  }
  if (!outcome.log.empty()) AppendToArchiveBox(outcome.log);
  if (outcome.AllRestored()) EnableGadget(GadgetRestoreGo, false);
  const int restored = std::max(outcome.result, 0);
  const std::string target = outcome.folder.empty() ? "" : "\r\n" + TargetFolderLine(outcome, place);
  Tell("Number of files restored:  " + std::to_string(restored) + target +
           "\r\n\r\n(See the 'Backup File Information' box for details)",
       restored > 0 && outcome.Complete() ? "Restore complete!" : "Results of Restore procedure...",
       mb::IconInformation);
  FocusGadget(GadgetRestoreExit);
}

void OnRestoreButton(int gadget) {
  switch (gadget) {
    case GadgetRestoreGo: RestoreGo(); break;
    case GadgetRestoreHelp: OpenUtilityHelp(); break;
    case GadgetRestoreExit: ExitUtility(); break;
    default: break;
  }
}

}  // namespace

void BindRestoreTab() {
  const EventHandler buttons = ButtonHandler(OnRestoreButton);
  for (int id : {GadgetRestoreGo, GadgetRestoreHelp, GadgetRestoreExit})
    for (int event : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(id), event, buttons);
  const EventHandler browse = ButtonHandler(OnRestoreBrowse);
  for (int event : {EventFocus, EventClick, EventChar})
    SetEventHandler(GadgetWidget(GadgetRestoreBrowse), event, browse);
  const EventHandler name = FieldHandler(OnRestoreFieldLeft);
  for (int event : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
    SetEventHandler(GadgetWidget(GadgetRestoreName), event, name);
  const EventHandler moveOn = MoveOnHandler();
  for (int event : {EventFocus, EventChar}) SetEventHandler(GadgetWidget(GadgetArchiveInfo), event, moveOn);
  for (int event : {EventFocus, EventClick, EventChar})
    SetEventHandler(GadgetWidget(GadgetOriginalPaths), event, moveOn);
}
