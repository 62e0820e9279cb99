#pragma once
// The old data files of a folder, as the paths window shows them and the
// available list takes them.
#include <string>
#include <vector>

// The names of the data files (*.VNX in any letter case) of a folder in the
// order the older versions' file system gave them: by name, the letters in
// upper case. Every entry but a folder, so that a file the run cannot read is
// reported; empty when the folder cannot be listed.
std::vector<std::string> OldDataFilesIn(const std::string& folder);
