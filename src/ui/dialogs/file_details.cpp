#include "file_details.h"

#include <sys/stat.h>

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cstddef>

#include "date64.h"
#include "date_text.h"
#include "file_name_items.h"
#include "path_parts.h"

namespace {

// Thousands grouped as the locale groups them.
QString Kilobytes(qlonglong bytes) { return QLocale().toString((bytes + 1023) / 1024) + " KB"; }

// As the Windows version's users know it: the extension, upper case, and
// "File" ("ZIP File").
QString Type(const std::string& path, bool folder) {
  if (folder) return "Folder";
  const std::string name = FilePart(path);
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return "File";
  return FileNameText(name.substr(dot + 1)).toUpper() + " File";
}

// The date as the programs write every date, the time as the locale does.
QString Modified(const QDateTime& local) {
  const QDate day = local.date();
  const QTime time = local.time();
  const std::string date = FormatDate64Locale(
      Date64Make(day.year(), day.month(), day.day(), time.hour(), time.minute(), time.second()));
  if (date.empty()) return "";
  return QString::fromStdString(date) + " " + QLocale().toString(time, QLocale::ShortFormat);
}

}  // namespace

FileDetails DetailsOf(const std::string& path, bool folder) {
  FileDetails details;
  details.type = Type(path, folder);
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return details;
  if (!folder) details.size = Kilobytes(status.st_size);
  details.modified = Modified(QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec));
  return details;
}

FileDetails WideDetails() {
  return {Kilobytes(9999 * 1024), Type("loan.vnx", false), Modified(QDateTime(QDate(2000, 12, 28), QTime(22, 58)))};
}
