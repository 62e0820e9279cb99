#include "old_data_files.h"

#include "data_file_names.h"

std::vector<std::string> OldDataFilesIn(const std::string& folder) {
  return DataFilesIn(folder, DataFileKinds::AllButFolders, DataFileOrder::UpperCaseNames);
}
