#include "file_dialog_size.h"

#include <QByteArray>

#include <string>

#include "settings_store.h"

namespace {

constexpr const char* kKeyPath = "Software\\Vantorel\\FileDialog";

int Kept(const char* value) {
  bool read = false;
  const int number = QByteArray::fromStdString(RegReadString(RegistryRoot::CurrentUser, kKeyPath, value)).toInt(&read);
  return read ? number : 0;
}

void Keep(const char* value, int number) {
  RegWriteString(RegistryRoot::CurrentUser, kKeyPath, value, std::to_string(number));
}

}  // namespace

QSize KeptFileDialogSize(QSize fallback) {
  const QSize kept(Kept("Width"), Kept("Height"));
  return kept.width() > 0 && kept.height() > 0 ? kept : fallback;
}

void KeepFileDialogSize(QSize size) {
  Keep("Width", size.width());
  Keep("Height", size.height());
}
