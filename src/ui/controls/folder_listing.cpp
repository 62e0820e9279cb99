#include "folder_listing.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "file_name_items.h"

std::vector<ListedName> FolderListing(const std::string& folder,
                                      const std::function<bool(const std::string& file)>& listFile) {
  std::vector<ListedName> listed;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    std::string name = it->path().filename().string();
    if (name.starts_with('.')) continue;
    std::error_code kind;
    const bool isFolder = it->is_directory(kind);
    if (!isFolder && !listFile(name)) continue;
    QString shown = FileNameText(name);
    listed.push_back({std::move(name), isFolder, std::move(shown)});
  }
  std::sort(listed.begin(), listed.end(), [](const ListedName& a, const ListedName& b) {
    if (a.folder != b.folder) return a.folder;
    const int order = a.shown.compare(b.shown, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return listed;
}
