#include "folder_listing.h"

#include <QChar>

#include <algorithm>
#include <filesystem>
#include <utility>

#include "file_name_items.h"

namespace {

bool IsDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The end of the run of digits that starts at `at`.
qsizetype DigitsEnd(const QString& text, qsizetype at) {
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at;
}

// Two runs of digits by their numbers; alike numbers by fewer leading zeros first.
int CompareNumbers(const QString& a, qsizetype aStart, qsizetype aEnd, const QString& b, qsizetype bStart,
                   qsizetype bEnd) {
  qsizetype aFrom = aStart, bFrom = bStart;
  while (aFrom < aEnd - 1 && a[aFrom] == QLatin1Char('0')) ++aFrom;
  while (bFrom < bEnd - 1 && b[bFrom] == QLatin1Char('0')) ++bFrom;
  if (aEnd - aFrom != bEnd - bFrom) return aEnd - aFrom < bEnd - bFrom ? -1 : 1;
  for (; aFrom < aEnd; ++aFrom, ++bFrom)
    if (a[aFrom] != b[bFrom]) return a[aFrom] < b[bFrom] ? -1 : 1;
  if (aEnd - aStart != bEnd - bStart) return aEnd - aStart < bEnd - bStart ? -1 : 1;
  return 0;
}

}  // namespace

int NaturalCompare(const QString& a, const QString& b) {
  qsizetype i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const qsizetype aEnd = DigitsEnd(a, i), bEnd = DigitsEnd(b, j);
      if (const int order = CompareNumbers(a, i, aEnd, b, j, bEnd); order != 0) return order;
      i = aEnd;
      j = bEnd;
      continue;
    }
    const char32_t x = a[i].toCaseFolded().unicode(), y = b[j].toCaseFolded().unicode();
    if (x != y) return x < y ? -1 : 1;
    ++i;
    ++j;
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j ? -1 : 1;
  return 0;
}

std::vector<ListedName> FolderListing(const std::string& folder,
                                      const std::function<bool(const std::string& file)>& listFile,
                                      std::error_code* error) {
  std::vector<ListedName> listed;
  std::error_code failed;
  for (std::filesystem::directory_iterator it(folder, failed), end; !failed && it != end; it.increment(failed)) {
    std::string name = it->path().filename().string();
    if (name.starts_with('.')) continue;
    std::error_code kind;
    const bool isFolder = it->is_directory(kind);
    if (!isFolder && !listFile(name)) continue;
    QString shown = FileNameText(name);
    listed.push_back({std::move(name), isFolder, std::move(shown)});
  }
  if (error) *error = failed;
  if (failed) return {};
  std::sort(listed.begin(), listed.end(), [](const ListedName& a, const ListedName& b) {
    if (a.folder != b.folder) return a.folder;
    const int order = NaturalCompare(a.shown, b.shown);
    return order != 0 ? order < 0 : a.name < b.name;
  });
  return listed;
}
