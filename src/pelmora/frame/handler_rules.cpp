#include "handler_rules.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include <map>

#include "event_codes.h"
#include "file_queries.h"
#include "gadget_registry.h"
#include "help_viewer.h"
#include "key_codes.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "utility_ids.h"
#include "utility_state.h"
#include "utility_window.h"
#include "window_helpers.h"

namespace {

constexpr int kEnter = 13;
constexpr int kEscape = 27;

const std::map<int, const char*> kHints = {
    {GadgetBackupName, "Click the 'Browse' button to change the backup file's location or name"},
    {GadgetDateSuffix, "Mark (check) this box to append today's date (in 'yymmdd' format) to the backup file name"},
    {GadgetBackupBrowse, "Click to choose another location or filename for your backup file"},
    {GadgetAddFiles, "Click to select additional files not included with the current *.VNX files (left listing)"},
    {GadgetDataFileList, "Use mouse or spacebar to mark the *.VNX files in default data path for backup"},
    {GadgetExtraFileList, "Use mouse or spacebar to mark additional files to include in this backup procedure"},
    {GadgetBackupGo, "Click to backup the currently selected files"},
    {GadgetClearAll, "Click to remove all currently selected files from the backup queue"},
    {GadgetBackupHelp, "Click to view the Help topic pertaining to this form"},
    {GadgetRestoreHelp, "Click to view the Help topic pertaining to this form"},
    {GadgetDefaultsHelp, "Click to view the Help topic pertaining to this form"},
    {GadgetBackupExit, "Click to exit the Backup/Restore Utility"},
    {GadgetRestoreExit, "Click to exit the Backup/Restore Utility"},
    {GadgetRestoreName, "Click the 'Browse' button to select/change the backup file's location or filename"},
    {GadgetRestoreBrowse, "Click to choose an existing Vantorel 10 Backup file to restore"},
    {GadgetArchiveInfo, "Scroll up/down to review file info for the selected backup file."},
    {GadgetOriginalPaths, "Uncheck this box to be prompted for location of restored files"},
    {GadgetRestoreGo, "Click to restore files in the currently selected backup file"},
    {GadgetDefaultName, "Enter a file name to be used as a default for Backup Files"},
    {GadgetDefaultPathTree, "Select a NEW location as the default path for your backup file"},
    {GadgetSaveDefaults, "Click to SAVE your current selections as your backup file 'default'"},
    {GadgetDefaultsReset, "Click to discard any changes and restore your previous default settings"},
};

// What each entry field held when it last gained the focus.
std::map<int, QString>& Remembered() {
  static std::map<int, QString> texts;
  return texts;
}

int GadgetOf(const EventRecord& r) { return GadgetIdOf(r.Window); }

}  // namespace

std::string GadgetHint(int gadget) {
  const auto it = kHints.find(gadget);
  return it == kHints.end() ? "" : it->second;
}

void NoteFocus(int gadget) {
  Utility.LastFocusGadget = gadget;
  const std::string hint = GadgetHint(gadget);
  if (!hint.empty()) SetStatusHint(hint);
  if (auto* field = qobject_cast<QLineEdit*>(GadgetWidget(gadget))) {
    Remembered()[gadget] = field->text();
    field->selectAll();
  }
}

void FocusGadget(int gadget) {
  QWidget* widget = GadgetWidget(gadget);
  if (!widget) return;
  widget->setFocus(Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(widget)) field->selectAll();
}

// Every handler's common part: nothing while the window is being filled, the
// focus noted; the rest is the handler's own.
EventHandler Handler(std::function<int(EventRecord& r, int gadget)> own) {
  return [own](EventRecord& r) {
    if (Utility.SuppressEvents) return EventPassThrough;
    const int gadget = GadgetOf(r);
    if (r.EventCode == EventFocus) {
      NoteFocus(gadget);
      return EventPassThrough;
    }
    return own(r, gadget);
  };
}

EventHandler ButtonHandler(std::function<void(int gadget)> onClick) {
  return Handler([onClick](EventRecord& r, int gadget) {
    if (r.EventCode == EventChar && r.WParam == kEnter) {
      ClickButton(r.Window);
      return 0;
    }
    if (r.EventCode == EventClick) onClick(gadget);
    return EventPassThrough;
  });
}

EventHandler FieldHandler(std::function<void(int gadget)> onLostFocus) {
  return Handler([onLostFocus](EventRecord& r, int gadget) {
    if (r.EventCode == EventContextMenu) return 0;
    if (r.EventCode == EventLostFocus && onLostFocus) onLostFocus(gadget);
    if (r.EventCode != EventChar) return EventPassThrough;
    if (r.WParam == kEnter) {
      SendKeys("\t");
      return 0;
    }
    if (r.WParam == kEscape) {
      RestoreRememberedText(gadget);
      return 0;
    }
    return EventPassThrough;
  });
}

EventHandler MoveOnHandler(std::function<void(int gadget)> onClick) {
  return Handler([onClick](EventRecord& r, int gadget) {
    if (r.EventCode == EventChar && r.WParam == kEnter) {
      SendKeys("\t");
      return 0;
    }
    if (r.EventCode == EventClick && onClick) onClick(gadget);
    return EventPassThrough;
  });
}

void RestoreRememberedText(int gadget) {
  if (auto* field = qobject_cast<QLineEdit*>(GadgetWidget(gadget))) field->setText(Remembered()[gadget]);
  FocusGadget(gadget);
}

void OpenUtilityHelp() {
  if (FileExists("Rodada.dar")) {
    ShowHelpTopic("Rodada.dar", "Pelmora.htm");
    return;
  }
  ShowMessageBox(TheUtilityWindow(), "Unable to locate the program's Help file (Rodada.dar) in the current folder.",
                 "File not found", mb::Ok | mb::IconInformation);
  FocusGadget(GadgetBackupHelp);
}

void ExitUtility() {
  QWidget* save = GadgetWidget(GadgetSaveDefaults);
  if (Utility.DefaultsModified && save && save->isEnabled()) {
    const int answer = ShowMessageBox(TheUtilityWindow(),
                                      "Your modified 'Backup Defaults' have not been saved...\r\n"
                                      "Would you like to save them before exiting?",
                                      "Please note...", mb::YesNo | mb::IconQuestion);
    if (answer == mb::IdYes) {
      if (auto* panel = qobject_cast<QTabWidget*>(GadgetWidget(GadgetUtilityPanel))) panel->setCurrentIndex(TabDefaults);
      FocusGadget(GadgetDefaultName);
      return;
    }
    Utility.DefaultsModified = false;
  }
  Utility.QuitRequested = true;
}
