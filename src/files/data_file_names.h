#pragma once
// The loan data files of a folder: the entries whose names end in ".vnx", in
// any letter case, after at least one other character. Names are bytes, as the
// file system holds them.
#include <string>
#include <vector>

// Which entries count. Regular files (a link is followed) are what a backup
// can store; every entry but a folder lets a pipe or a broken link show, so
// that the converter reports it as a file it could not read.
enum class DataFileKinds { RegularFiles, AllButFolders };
// The order of the names, compared with their letters in one case: in lower
// case "_" sorts before the letters, in upper case after them.
enum class DataFileOrder { LowerCaseNames, UpperCaseNames };

// The names of the folder's data files, in that order; none when the folder
// cannot be listed, those listed before the failure when listing stops.
std::vector<std::string> DataFilesIn(const std::string& folder, DataFileKinds kinds, DataFileOrder order);
