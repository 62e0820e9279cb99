#include "backup_tab.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "archive_box.h"
#include "archive_date.h"
#include "archive_names.h"
#include "atomic_file_write.h"
#include "backup_run.h"
#include "backup_target.h"
#include "browse_files.h"
#include "date64.h"
#include "event_binding.h"
#include "event_codes.h"
#include "file_name_items.h"
#include "file_name_length.h"
#include "file_queries.h"
#include "folder_file_list.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "locale_settings.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "path_parts.h"
#include "qt_archive_ui.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "typed_archive.h"
#include "utility_controls.h"
#include "utility_message.h"
#include "utility_ids.h"
#include "utility_layout.h"
#include "utility_pages.h"
#include "utility_paths.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

namespace {

// The files the checked items name, as bytes.
std::vector<std::string> CheckedTexts(int list) {
  std::vector<std::string> texts;
  auto* widget = Gadget<QListWidget>(list);
  for (int row = 0; widget && row < widget->count(); ++row) {
    if (widget->item(row)->checkState() == Qt::Checked) texts.push_back(ItemBytes(widget->item(row)));
  }
  return texts;
}

void RefuseBackup(const std::string& text, const std::string& title) {
  Tell(text, title, mb::IconExclamation);
  FocusGadget(GadgetBackupName);
}

// The archive may be replaced: asked once per Go, and it must be replaceable.
bool ReplaceAllowed(const std::string& archive) {
  if (!FileExists(archive) || Utility.OverwriteConfirmed) return true;
  const int answer = Ask("The backup file name you selected (" + FieldText(GadgetBackupName) +
                             ") already exists.\r\n\r\nDo you want to overwrite/replace this file?",
                         "Replace file?", mb::YesNo | mb::IconQuestion);
  if (answer != mb::IdYes) {
    FocusGadget(GadgetBackupName);
    return false;
  }
  Utility.OverwriteConfirmed = true;
  // The old archive goes only when the new one is complete and takes its
  // place. Whatever would keep it there (a folder that takes no new file, a
  // read-only or immutable archive) is found now by trying, before any work.
  if (!CanWriteFileAtomically(archive)) {
    RefuseBackup("Unable to delete the existing file:\r\n" + archive, "Please investigate...");
    return false;
  }
  return true;
}

void RunBackupGo() {
  const std::string archive = TypedArchive(FieldText(GadgetBackupName));
  if (archive.empty())
    return RefuseBackup("You must furnish a valid path & filename for the Backup file to be created.", "Unable to proceed...");
  if (!EndsWithZip(archive))
    return RefuseBackup("The backup file's name must end with the '.zip' extension", "Unable to proceed...");
  if (FileNameTooLong(archive)) return RefuseBackup(FileNameTooLongMessage(archive), "Unable to proceed...");
  const std::vector<std::string> queue = BackupQueue(Utility.DataFolder, CheckedTexts(GadgetDataFileList),
                                                     CheckedTexts(GadgetExtraFileList), Utility.PrefsIniPath);
  // Before "Replace file?": no answer makes a device, a pipe or a file of the queue a place for the archive.
  if (const std::string refusal = BackupTargetRefusal(archive, queue); !refusal.empty())
    return RefuseBackup(refusal, "Unable to proceed...");
  if (!ReplaceAllowed(archive)) return;

  SetStatusHint("Please wait ... processing files");
  SetCursorShape(WindowUtility, "wait");
  QtArchiveUi ui;
  const int result = BackupFiles(archive, queue, ui);
  SetCursorShape(WindowUtility, "normal");
  SetStatusHint("");
  if (result == RunAborted) {
    FocusGadget(GadgetBackupName);
    return;
  }
  if (!Utility.PrefsIniPath.empty()) WriteSetting(settings::LastBackup, archive, Utility.PrefsIniPath);
  SetFieldText(GadgetRestoreName, archive);
  const std::string summary = ShowArchiveListing(archive);
  // Names a restore would refuse are said now, while the files are still there to rename.
  const std::string warning = UnrestorableWarning(UnrestorableFiles(queue));
  Tell("Backup file '" + archive + "' has been sucessfully created.\r\n" + std::string(40, '-') + "\r\n" + summary +
           (warning.empty() ? "" : "\r\n" + warning),
       "Operation successful!", warning.empty() ? mb::IconInformation : mb::IconExclamation);
  PrefixArchiveBox("\u00B7 THIS IS THE LAST BACKUP FILE CREATED (" +
                   FormatDateValue(UserDateMask, GetFileDateValue(archive)) + ") \u00B7\r\n");
  if (!warning.empty()) AppendToArchiveBox("\r\n" + warning);
  FocusGadget(GadgetBackupExit);
}

// The permission to replace lives for one Go and its one archive, whatever
// ended the Go: a later Go, perhaps on another archive, asks again.
void BackupGo() {
  RunBackupGo();
  Utility.OverwriteConfirmed = false;
}

void ClearAll() {
  for (int id : {GadgetDataFileList, GadgetExtraFileList}) {
    auto* list = Gadget<QListWidget>(id);
    for (int row = 0; list && row < list->count(); ++row) list->item(row)->setCheckState(Qt::Unchecked);
    if (list) list->clearSelection();
  }
  CountBackupQueue();
  FocusGadget(GadgetBackupName);
}

void OnBackupButton(int gadget) {
  switch (gadget) {
    case GadgetBackupGo: BackupGo(); break;
    case GadgetClearAll: ClearAll(); break;
    case GadgetBackupHelp: OpenUtilityHelp(); break;
    case GadgetBackupExit: ExitUtility(); break;
    default: break;
  }
}

void OnBackupBrowse(int gadget) {
  if (gadget == GadgetBackupBrowse) {
    const std::string start = TypedArchive(FieldText(GadgetBackupName));
    BrowseFiles(start.empty() ? Utility.DataFolder + "/*.zip" : start, BrowseArchive);
  } else {
    BrowseFiles("", BrowseExtraFiles);
    if (auto* extras = Gadget<QListWidget>(GadgetExtraFileList); extras && extras->count() > 0)
      extras->setCurrentRow(extras->count() - 1);
  }
  CountBackupQueue();
  if (UtilityWindow* window = TheUtilityWindow()) window->activateWindow();
}

void OnDateSuffixCheck(int) {
  auto* box = Gadget<QCheckBox>(GadgetDateSuffix);
  const std::string field = FieldText(GadgetBackupName);
  const bool blank = textkit::Trim(FilePart(field)).empty();
  if (box && box->isChecked() && !blank) {
    SetFieldText(GadgetBackupName, WithDateSuffix(field, Date64Now()));
    Utility.DateSuffixAdded = true;
  } else if (box && !box->isChecked() && Utility.DateSuffixAdded && !blank) {
    SetFieldText(GadgetBackupName, WithoutDateSuffix(field));
    Utility.DateSuffixAdded = false;
  }
}

// An empty list passes the focus on, the way it came.
int OnFileListEvents(EventRecord& r) {
  if (Utility.SuppressEvents || r.EventCode != EventFocus) return EventPassThrough;
  auto* list = qobject_cast<QListWidget*>(r.Window);
  if (list && list->count() == 0) {
    PassFocusOn(r);
    return EventPassThrough;
  }
  NoteFocus(GadgetIdOf(r.Window));
  return EventPassThrough;
}

// The count in its box, the box widened to the right for a count its design
// width cannot hold whole (10001 data files and the INI file).
void ShowQueueCount(std::size_t count) {
  auto* label = Gadget<QLabel>(GadgetQueueCount);
  if (!label) return;
  const QString text = QString::number(count);
  label->setText(text);
  const int needed = label->fontMetrics().horizontalAdvance(text) + 2 * label->frameWidth() + 4;
  label->resize(std::max(ScaledWidth(QueueCountWidth), needed), label->height());
}

}  // namespace

int CountBackupQueue() {
  int count = static_cast<int>(CheckedTexts(GadgetDataFileList).size() + CheckedTexts(GadgetExtraFileList).size());
  if (count >= 1) ++count;
  ShowQueueCount(static_cast<std::size_t>(count));
  EnableGadget(GadgetBackupGo, count >= 1 && !textkit::Trim(FieldText(GadgetBackupName)).empty());
  return count;
}

void FillDataFileList() {
  if (Utility.PrefsIniPath.empty()) return;
  Utility.DataFolder = DataFolderFor(Utility.ProgramFolder, Utility.PrefsIniPath);
  auto* list = Gadget<FolderFileList>(GadgetDataFileList);
  if (!list) return;
  list->ShowFolder(Utility.DataFolder);
  list->setEnabled(list->count() > 0);
  ShowQueueCount(list->count() == 0 ? 0 : static_cast<std::size_t>(list->count()) + 1);
}

void BindBackupTab() {
  const EventHandler buttons = ButtonHandler(OnBackupButton);
  for (int id : {GadgetBackupGo, GadgetClearAll, GadgetBackupHelp, GadgetBackupExit})
    for (int event : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(id), event, buttons);
  const EventHandler browse = ButtonHandler(OnBackupBrowse);
  for (int id : {GadgetBackupBrowse, GadgetAddFiles})
    for (int event : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(id), event, browse);
  for (int id : {GadgetDataFileList, GadgetExtraFileList}) {
    SetEventHandler(GadgetWidget(id), EventFocus, OnFileListEvents);
    // A check mark set by mouse or space bar changes the count at once.
    QObject::connect(Gadget<QListWidget>(id), &QListWidget::itemChanged, [] {
      if (!Utility.SuppressEvents) CountBackupQueue();
    });
  }
  // A data file made or removed in the data folder while the window is up is
  // counted in or out at once.
  if (auto* data = Gadget<FolderFileList>(GadgetDataFileList))
    QObject::connect(data, &FolderFileList::Relisted, data, [data] {
      data->setEnabled(data->count() > 0);
      CountBackupQueue();
    });
  const EventHandler name = FieldHandler([](int) { CountBackupQueue(); });
  for (int event : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
    SetEventHandler(GadgetWidget(GadgetBackupName), event, name);
  const EventHandler dateSuffix = MoveOnHandler(OnDateSuffixCheck);
  for (int event : {EventFocus, EventClick, EventChar})
    SetEventHandler(GadgetWidget(GadgetDateSuffix), event, dateSuffix);
}
