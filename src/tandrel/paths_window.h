#pragma once
// The paths window: where the old data files are (a folder, or one file in
// single-file mode) and the folder that receives the converted files. It runs
// modal over the main window; its results are Converter.OldPath and
// Converter.TargetFolder.
#include <string>

// Opens the window for the current mode, starting its trees at the defaults,
// and returns when it closes: Okay with acceptable choices stores them; Cancel
// empties both; the close box leaves both as they were before.
void SelectPathsWindow();

// While the window is open (tests and the window's own handlers): the path a
// tree reports ("" when nothing is selected; a folder ends with "/"), choosing
// a path in a tree, and the check run by Okay (true when the choices are
// acceptable and stored).
std::string TreePath(int treeGadget);
bool SelectTreePath(int treeGadget, const std::string& path);
bool ValidatePaths();
