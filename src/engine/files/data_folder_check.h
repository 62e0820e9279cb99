#pragma once
// The data folder the preferences name, where the open, save and export
// dialogs start: one removed while the program runs is said so, by name,
// before such a dialog, which would otherwise start in another folder with
// no word of it.
#include <optional>
#include <string>

#include "ui.h"

// True when the data folder is there; otherwise false, once the user has been
// told which folder is gone and where to choose another.
bool DataFolderThere(Ui& ui);

// The folder a dialog about the loan's own file starts in, with a final "/":
// the folder of the loan's data file (`dataFileName`, "" for none) while it is
// there, else the data folder; none when that is gone (DataFolderThere).
std::optional<std::string> LoanFileFolder(Ui& ui, const std::string& dataFileName);
