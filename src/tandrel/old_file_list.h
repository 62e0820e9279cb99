#pragma once
// Filling the available-files list from the user's choice in the paths window.

// All-files mode: the paths window, then every data file of the chosen folder
// listed and checked. True when at least one file was listed.
bool ListOldDataFiles();
// Single-file mode: the paths window, then the chosen file listed and checked.
bool AddSingleFile();
