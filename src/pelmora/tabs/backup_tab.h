#pragma once
// The backup tab: the queue count, the data-file list, the date suffix, the
// browse buttons and the Go, Clear ALL, Help and Exit buttons.
#include "event_binding.h"

// Checked items of both lists, plus 1 for the INI file when there is any; shown
// in label 14, and Go enabled only for a count of 1 or more and a backup name.
int CountBackupQueue();
// The data files of the data folder, all checked; nothing without the INI file.
void FillDataFileList();

void BindBackupTab();
