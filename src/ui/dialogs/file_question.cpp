#include "file_question.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "file_name_utf8.h"
#include "file_queries.h"
#include "path_parts.h"

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

// The name of the entry of `folder` that shows as `shown`; `shown` when none does.
std::string EntryShownAs(const fs::path& folder, const std::string& shown) {
  std::error_code error;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (FileNameUtf8(name) == shown) return name;
  }
  return shown;
}

// A path in a message is shown as its characters, as the dialog shows it.
std::string NoFolder(const std::string& folder) {
  return FileNameUtf8(folder) + "\r\nThe folder does not exist.\r\nCheck the path and try again.";
}

}  // namespace

std::string StartFolder(const FileQuestion& question) {
  // A folder removed since it was named: the nearest one above it that is
  // there, near what was asked for rather than in the program's folder.
  for (fs::path folder = fs::path(question.folder).lexically_normal(); !folder.empty();) {
    if (DirectoryExists(folder.string())) return folder.string();
    const fs::path above = folder.parent_path();
    if (above == folder) break;
    folder = above;
  }
  const std::string current = GetCurrentDir();
  return current.empty() ? "/" : current;
}

std::string NamePattern(const std::string& pattern) { return pattern == "*.*" ? "*" : pattern; }

std::string PatternExtension(const std::string& pattern) {
  if (!pattern.starts_with("*.") || pattern.size() == 2) return "";
  const std::string extension = pattern.substr(1);
  return extension.find_first_of("*?[/") == std::string::npos ? extension : "";
}

std::string ChoiceRefusal(FileChoice choice, const std::string& path) {
  if (choice == FileChoice::Folder) return DirectoryExists(path) ? "" : NoFolder(path);
  std::string folder = FolderPart(path);
  if (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  if (!folder.empty() && !DirectoryExists(folder)) return NoFolder(folder);
  const bool mustExist = choice == FileChoice::ExistingFile || choice == FileChoice::ExistingFiles;
  if (mustExist && !FileExists(path))
    return FileNameUtf8(path) + "\r\nFile not found.\r\nCheck the file name and try again.";
  return "";
}

std::string TidiedPath(const std::string& folder, const std::string& typed) {
  const fs::path path = typed.starts_with('/') ? fs::path(typed) : fs::path(folder) / typed;
  std::string tidied = path.lexically_normal().string();
  while (tidied.size() > 1 && tidied.ends_with('/')) tidied.pop_back();
  return tidied;
}

std::string TypedPath(const std::string& folder, const std::string& typed) {
  const bool fromHome = typed == "~" || typed.starts_with("~/");
  return PathOnDisk(TidiedPath(folder, fromHome ? HomeFolder() + "/" + typed.substr(1) : typed));
}

std::string PathOnDisk(const std::string& typed) {
  const fs::path whole(typed);
  if (Exists(whole)) return typed;
  fs::path path = whole.root_path();
  for (const fs::path& part : whole.relative_path()) {
    const fs::path next = path / part;
    path = Exists(next) ? next : path / EntryShownAs(path, part.string());
  }
  return path.string();
}
