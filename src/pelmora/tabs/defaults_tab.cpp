#include "defaults_tab.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

#include "archive_names.h"
#include "event_binding.h"
#include "event_codes.h"
#include "file_name_items.h"
#include "file_name_length.h"
#include "file_name_utf8.h"
#include "file_queries.h"
#include "folder_tree.h"
#include "gadget_registry.h"
#include "handler_rules.h"
#include "message_box_codes.h"
#include "path_parts.h"
#include "settings_access.h"
#include "settings_keys.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_gadgets.h"
#include "utility_ids.h"
#include "utility_message.h"
#include "utility_paths.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

namespace {

constexpr int kTab = 9;
constexpr int kEnter = 13;
constexpr int kEscape = 27;

FolderTree* Tree() { return Gadget<FolderTree>(GadgetDefaultPathTree); }
std::string TreePath() { return Tree() ? Tree()->CurrentPath() : ""; }

void SetPathText(const std::string& text) {
  if (auto* label = Gadget<QLabel>(GadgetDefaultPathText)) label->setText(FileNameText(text));
}

std::string WithoutFinalSeparator(std::string path) {
  if (path.size() > 1 && (path.ends_with('/') || path.ends_with('\\'))) path.pop_back();
  return path;
}

void SetModified(bool modified) {
  Utility.DefaultsModified = modified;
  EnableGadget(GadgetSaveDefaults, modified);
  EnableGadget(GadgetDefaultsReset, modified);
}

// Whether the tab shows another default than the one in force.
bool Compare() {
  const bool differs = Utility.BackupDefaultPath != TreePath() + FieldText(GadgetDefaultName);
  SetModified(differs);
  return differs;
}

std::string TypedName() { return std::string(textkit::Trim(FieldText(GadgetDefaultName))); }

// Why a name typed cannot be the default backup's; "" when it can. A name
// with a folder in it would store an archive path in a folder the tree never
// showed (and that may not be there), and read back with another name and
// folder. A name too long, with the ".zip" leaving the field adds, could
// never be written.
std::string NameRefusal(const std::string& name) {
  if (name.find_first_of("/\\") != std::string::npos)
    return "A Backup file name cannot include a folder ('/' or '\\').\r\n\r\n(Current entry = " +
           FileNameUtf8(name) + ")\r\n\r\nPlease choose the folder in the tree below and try again.";
  const std::string zipped = EndsWithZip(name) ? name : name + ".zip";
  if (FileNameTooLong(zipped)) return FileNameTooLongMessage(zipped);
  return "";
}

// Such a name is refused, and the field gets the focus back. True when the
// name was refused.
bool NameRefused() {
  const std::string refusal = NameRefusal(TypedName());
  if (refusal.empty()) return false;
  Tell(refusal, "Invalid file name", mb::IconExclamation);
  ShowTab(TabDefaults);
  FocusGadget(GadgetDefaultName);
  return true;
}

// A name left for Save defaults is checked there, and a window left for
// another program is not a name left.
bool LeftForSaveOrElsewhere() {
  const QWidget* window = TheUtilityWindow();
  return QApplication::focusWidget() == GadgetWidget(GadgetSaveDefaults) || window == nullptr ||
         !window->isActiveWindow();
}

int OnDefaultNameField(EventRecord& r, int gadget) {
  switch (r.EventCode) {
    case EventContextMenu: return 0;
    case EventLostFocus: {
      if (!NameRefusal(TypedName()).empty()) {
        if (!LeftForSaveOrElsewhere()) NameRefused();
        break;
      }
      const std::string trimmed = TypedName();
      if (!EndsWithZip(trimmed)) SetFieldText(gadget, trimmed + ".zip");
      Compare();
      break;
    }
    case EventChar:
      // Shift+Tab goes back as usual; leaving the field checks the name.
      if (r.WParam == kEnter || (r.WParam == kTab && r.Data1 != KeyWithShift)) {
        if (NameRefused()) return 0;
        Compare();
        FocusGadget(GadgetDefaultPathTree);
        return 0;
      }
      if (r.WParam == kEscape) {
        RestoreRememberedText(gadget);
        Compare();
        return 0;
      }
      break;
    default: break;
  }
  return EventPassThrough;
}

int OnDefaultPathTree(EventRecord& r, int) {
  if (r.EventCode == EventLostFocus && FolderPart(Utility.BackupDefaultPath) != TreePath()) SetModified(true);
  if (r.EventCode != EventChar || r.WParam != kEnter) return EventPassThrough;
  const std::string path = TreePath();
  FocusGadget(Compare() ? GadgetSaveDefaults : GadgetDefaultName);
  SetPathText(WithoutFinalSeparator(path));
  return 0;
}

// The tree's folder for Save defaults: "" after telling the user when there is
// none, or when the folder chosen is no longer there.
std::string FolderToSave() {
  const std::string path = TreePath();
  if (path.empty()) {
    Tell("You must select a valid path for the default backup file.", "Missing path...", mb::IconExclamation);
  } else if (!DirectoryExists(path)) {
    Tell("The folder [ " + FileNameUtf8(WithoutFinalSeparator(path)) + " ] no longer exists...\r\n\r\n" +
             "You must select a valid path for the default backup file.",
         "Missing path...", mb::IconExclamation);
  } else {
    return path;
  }
  FocusGadget(GadgetDefaultPathTree);
  return "";
}

void SaveDefaults() {
  if (NameRefused()) return;
  if (!Utility.DefaultsModified) {
    Tell("There are no changes to save.", "Please note...", mb::IconInformation);
    FocusGadget(GadgetDefaultName);
    EnableGadget(GadgetSaveDefaults, false);
    return;
  }
  const std::string name = TypedName();
  if (name.empty()) {
    Tell("You must furnish a valid file name before clicking 'Save'", "Unable to proceed...", mb::IconExclamation);
    FocusGadget(GadgetDefaultName);
    return;
  }
  // As leaving the field does; the click ends there.
  if (!EndsWithZip(name)) {
    SetFieldText(GadgetDefaultName, name + ".zip");
    return;
  }
  std::string path = FolderToSave();
  if (path.empty()) return;
  // What is stored is what the window shows.
  SetFieldText(GadgetDefaultName, name);
  SetStatusHint("Please wait ... saving your backup file defaults");
  SetCursorShape(WindowUtility, "wait");
  SetPathText(WithoutFinalSeparator(path));
  if (!path.ends_with('/')) path += '/';
  Utility.BackupDefaultPath = path + name;
  if (!Utility.PrefsIniPath.empty())
    WriteSetting(settings::BackupFolder, Utility.BackupDefaultPath, Utility.PrefsIniPath);
  SetFieldText(GadgetBackupName, Utility.BackupDefaultPath);
  SetModified(false);
  SetCursorShape(WindowUtility, "normal");
  ShowTab(TabBackup);
  FocusGadget(GadgetBackupName);
}

void ResetDefaults() {
  ShowDefaultPath(Utility.BackupDefaultPath);
  SetModified(false);
  FocusGadget(GadgetDefaultName);
}

void OnDefaultsButton(int gadget) {
  switch (gadget) {
    case GadgetSaveDefaults: SaveDefaults(); break;
    case GadgetDefaultsHelp: OpenUtilityHelp(); break;
    case GadgetDefaultsReset: ResetDefaults(); break;
    default: break;
  }
}

}  // namespace

void ShowDefaultPath(const std::string& path) {
  SetFieldText(GadgetDefaultName, FilePart(path));
  SetPathText(" " + WithoutFinalSeparator(FolderPart(path)));
  if (Tree()) Tree()->SelectPath(FolderPart(path));
}

void BindDefaultsTab() {
  const EventHandler name = Handler(OnDefaultNameField);
  for (int event : {EventFocus, EventChar, EventLostFocus, EventContextMenu})
    SetEventHandler(GadgetWidget(GadgetDefaultName), event, name);
  // Save defaults and Reset follow the name as it is typed: a click on Save
  // right after typing saves it (leaving the field checks it first).
  if (auto* field = Gadget<QLineEdit>(GadgetDefaultName))
    QObject::connect(field, &QLineEdit::textEdited, [] {
      if (!Utility.SuppressEvents) Compare();
    });
  const EventHandler tree = Handler(OnDefaultPathTree);
  for (int event : {EventFocus, EventChar, EventLostFocus})
    SetEventHandler(GadgetWidget(GadgetDefaultPathTree), event, tree);
  const EventHandler buttons = ButtonHandler(OnDefaultsButton);
  for (int id : {GadgetSaveDefaults, GadgetDefaultsHelp, GadgetDefaultsReset})
    for (int event : {EventFocus, EventClick, EventChar}) SetEventHandler(GadgetWidget(id), event, buttons);
}
