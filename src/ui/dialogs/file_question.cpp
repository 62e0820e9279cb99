#include "file_question.h"

#include <filesystem>

#include "file_queries.h"
#include "path_parts.h"

namespace {

std::string NoFolder(const std::string& folder) {
  return folder + "\r\nThe folder does not exist.\r\nCheck the path and try again.";
}

}  // namespace

std::string StartFolder(const FileQuestion& question) {
  if (DirectoryExists(question.folder)) return question.folder;
  const std::string current = GetCurrentDir();
  return current.empty() ? "/" : current;
}

std::string NamePattern(const std::string& pattern) { return pattern == "*.*" ? "*" : pattern; }

std::string ChoiceRefusal(FileChoice choice, const std::string& path) {
  if (choice == FileChoice::Folder) return DirectoryExists(path) ? "" : NoFolder(path);
  std::string folder = FolderPart(path);
  if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  if (!folder.empty() && !DirectoryExists(folder)) return NoFolder(folder);
  const bool mustExist = choice == FileChoice::ExistingFile || choice == FileChoice::ExistingFiles;
  if (mustExist && !FileExists(path)) return path + "\r\nFile not found.\r\nCheck the file name and try again.";
  return "";
}

std::string TidiedPath(const std::string& folder, const std::string& typed) {
  const std::filesystem::path path = typed.starts_with('/') ? std::filesystem::path(typed)
                                                            : std::filesystem::path(folder) / typed;
  std::string tidied = path.lexically_normal().string();
  while (tidied.size() > 1 && tidied.ends_with('/')) tidied.pop_back();
  return tidied;
}
