#pragma once
// Builds the utility's window and fills it from the main program's INI file:
// the backup name, the data files, the last archive and the defaults. Leaves
// the backup tab showing with the focus in the backup name.
class UtilityWindow;

UtilityWindow* OpenBackupWindow();
