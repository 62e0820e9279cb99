#pragma once
// The Open command's file step: picking a data file and loading it.
#include <string>

#include "workbench.h"

// With ask 1 the open-file dialog is shown, starting from `path` when given,
// until a usable .vnx file is chosen or the user gives up; otherwise `path`
// itself is loaded. The loaded file's full path, or "" when nothing was loaded.
std::string OpenDataFileDialog(Workbench& bench, const std::string& path, int ask);
