#include "open_backup_window.h"

#include <QListWidget>

#include <algorithm>

#include "archive_box.h"
#include "archive_date.h"
#include "archive_names.h"
#include "backup_tab.h"
#include "defaults_tab.h"
#include "file_queries.h"
#include "handler_rules.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_ids.h"
#include "utility_pages.h"
#include "utility_paths.h"
#include "utility_state.h"
#include "utility_window.h"
#include "version_info.h"
#include "window_helpers.h"

namespace {

std::string DataFolderOrProgramFolder() {
  const std::string data = Utility.ProgramFolder + "/Data";
  return DirectoryExists(data) ? data : Utility.ProgramFolder;
}

void FillBackupName() {
  const std::string saved = Utility.PrefsIniPath.empty() ? "" : ReadPathPref(settings::BackupFolder, Utility.PrefsIniPath);
  if (!saved.empty()) {
    Utility.BackupDefaultPath = saved;
    SetFieldText(GadgetBackupName, saved);
    return;
  }
  Utility.DataFolder = DataFolderOrProgramFolder();
  SetFieldText(GadgetBackupName, Utility.DataFolder + "/" + DefaultArchiveName);
}

void FillLastBackup() {
  SetFieldText(GadgetRestoreName, "");
  std::string last = Utility.PrefsIniPath.empty() ? "" : ReadPathPref(settings::LastBackup, Utility.PrefsIniPath);
  if (!EndsWithZip(last)) last.clear();
  if (last.empty() || !FileExists(last)) {
    EnableGadget(GadgetRestoreGo, false);
    return;
  }
  SetFieldText(GadgetRestoreName, last);
  EnableGadget(GadgetRestoreGo, true);
  ShowArchiveListing(last);
  const DateValue changed = GetFileDateValue(last);
  PrefixArchiveBox("\u00B7 THIS IS THE LAST BACKUP FILE CREATED (" + FormatDateValue(UserDateMask, changed) +
                   FormatDateValue(" @ %hh:%ii", changed) + ") \u00B7\r\n");
}

void FillDefaults() {
  if (Utility.BackupDefaultPath.empty())
    Utility.BackupDefaultPath = DataFolderOrProgramFolder() + "/" + DefaultArchiveName;
  ShowDefaultPath(Utility.BackupDefaultPath);
}

}  // namespace

UtilityWindow* OpenBackupWindow() {
  Utility.ScaleX = std::max(1.0, Utility.WindowWidth / 574.0);
  Utility.ScaleY = std::max(1.0, Utility.WindowHeight / 431.0);
  auto* window = new UtilityWindow;
  Utility.ProgramFolder = GetCurrentDir();
  Utility.SuppressEvents = true;
  SetCursorShape(WindowUtility, "wait");
  Utility.RelaunchRequested = textkit::Trim(Utility.ProgramParameter) == "RELAUNCH_VN";

  window->SetHint(Qs(GadgetHint(GadgetBackupName)));
  window->SetVersionText(Qs("v" + GetFileVersion(Utility.ProgramFolder + "/Pelmora").substr(0, 6)));
  BuildBackupPage(window->page(TabBackup));
  BuildRestorePage(window->page(TabRestore));
  BuildDefaultsPage(window->page(TabDefaults));

  const std::string ini = Utility.ProgramFolder + "/Data/Deviru.daz";
  Utility.PrefsIniPath = FileExists(ini) ? ini : "";
  FillBackupName();
  if (auto* extras = Gadget<QListWidget>(GadgetExtraFileList)) extras->clear();
  FillDataFileList();
  CountBackupQueue();
  FillLastBackup();
  FillDefaults();
  ShowTab(TabBackup);
  window->show();
  Utility.SuppressEvents = false;

  if (Utility.PrefsIniPath.empty())
    ShowMessageBox(window,
                   "Unable to locate file: Deviru.daz\r\n\r\nPlease use the 'Browse for Additional Files' button "
                   "to manually select the files you want to back up, or Restore the missing file from a previous "
                   "backup.",
                   "Please note...", mb::Ok | mb::IconInformation);
  window->activateWindow();
  FocusGadget(GadgetBackupName);
  Utility.LastFocusGadget = GadgetBackupName;
  return window;
}
