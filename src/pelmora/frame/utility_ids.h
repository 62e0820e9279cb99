#pragma once
// Numbers of the backup utility's window, controls and keyboard command. The
// utility has one window; its controls are numbered by tab.
#include "shared_window_ids.h"

enum UtilityWindowId : int {
  WindowUtility = 1,
};

enum UtilityGadget : int {
  GadgetUtilityPanel = 1,
  // Tab 0, backup.
  GadgetBackupNameLabel = 2,
  GadgetBackupNameHint = 3,
  GadgetBackupName = 4,
  GadgetDateSuffix = 5,
  GadgetBackupBrowse = 6,
  GadgetAddFiles = 7,
  GadgetDataFilesLabel = 8,
  GadgetDataFileList = 9,
  GadgetExtraFileList = 10,
  GadgetExtraFilesLabel = 11,
  GadgetQueueNote = 12,
  GadgetQueueCountLabel = 13,
  GadgetQueueCount = 14,
  GadgetBackupGo = 15,
  GadgetClearAll = 16,
  GadgetBackupHelp = 17,
  GadgetBackupExit = 18,
  // Tab 1, restore.
  GadgetRestoreNameLabel = 20,
  GadgetRestoreName = 21,
  GadgetRestoreBrowse = 22,
  GadgetArchiveInfoLabel = 23,
  GadgetArchiveInfo = 24,
  GadgetOriginalPaths = 25,
  GadgetRestoreGo = 26,
  GadgetRestoreHelp = 27,
  GadgetRestoreExit = 28,
  // Tab 2, backup defaults.
  GadgetDefaultNameLabel = 29,
  GadgetDefaultName = 30,
  GadgetDefaultPathLabel = 31,
  GadgetDefaultPathText = 32,
  GadgetNewPathLabel = 33,
  GadgetDefaultPathTree = 34,
  GadgetTreeEnterNote = 35,
  GadgetOverrideNote = 36,
  GadgetDefaultNameNote = 37,
  GadgetSaveDefaults = 38,
  GadgetDefaultsHelp = 39,
  GadgetDefaultsReset = 40,
};

// F1 on the window.
constexpr int MenuUtilityHelp = 41;

enum UtilityTab : int {
  TabBackup = 0,
  TabRestore = 1,
  TabDefaults = 2,
};
