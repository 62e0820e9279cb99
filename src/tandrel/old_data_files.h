#pragma once
// The old data files of a folder, as the paths window shows them and the
// available list takes them.
#include <string>
#include <vector>

// The names of the data files (*.VNX in any letter case) of a folder, in name
// order without regard to case; folders are not listed. Empty when the folder
// cannot be listed.
std::vector<std::string> DataFilesIn(const std::string& folder);
