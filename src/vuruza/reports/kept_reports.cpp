#include "kept_reports.h"

#include <QByteArray>
#include <QList>

#include <algorithm>
#include <vector>

#include "program_state.h"
#include "settings_access.h"
#include "settings_keys.h"

namespace {

// Each path percent-encoded, so that any byte of a name comes back, and so
// holding no blank: the blanks part them.
std::vector<QByteArray> Kept() {
  std::vector<QByteArray> paths;
  for (const QByteArray& part : QByteArray::fromStdString(ReadStoredWhole(settings::KeptReports, RegistryKeyName))
                                    .split(' '))
    if (!part.isEmpty()) paths.push_back(QByteArray::fromPercentEncoding(part));
  return paths;
}

void Store(const std::vector<QByteArray>& paths) {
  if (paths.empty()) {
    RemoveStored(settings::KeptReports, RegistryKeyName);
    return;
  }
  QByteArray text;
  for (const QByteArray& path : paths) text += (text.isEmpty() ? "" : " ") + path.toPercentEncoding("/");
  WriteStored(settings::KeptReports, text.toStdString(), RegistryKeyName);
}

}  // namespace

bool ReportKeptForUser(const std::string& file) {
  const std::vector<QByteArray> paths = Kept();
  return std::find(paths.begin(), paths.end(), QByteArray::fromStdString(file)) != paths.end();
}

void KeepReportForUser(const std::string& file) {
  std::vector<QByteArray> paths = Kept();
  if (std::find(paths.begin(), paths.end(), QByteArray::fromStdString(file)) != paths.end()) return;
  paths.push_back(QByteArray::fromStdString(file));
  Store(paths);
}

void ReleaseKeptReport(const std::string& file) {
  std::vector<QByteArray> paths = Kept();
  const auto end = std::remove(paths.begin(), paths.end(), QByteArray::fromStdString(file));
  if (end == paths.end()) return;
  paths.erase(end, paths.end());
  Store(paths);
}
