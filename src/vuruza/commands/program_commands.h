#pragma once
// The commands that reach beyond the loan: starting the backup utility, the
// tip of the day, the product's web page and the About box.
#include "workbench.h"

// Hands over to Pelmora in the program folder and, once it runs, ends the program.
void BackupRestoreCommand(Workbench& bench);
void TipOfDayCommand();
void CheckUpdatesCommand(Workbench& bench);
void AboutCommand();
