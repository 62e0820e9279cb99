#include "file_dialog_size.h"

#include <QByteArray>

#include <string>

#include "settings_access.h"
#include "settings_keys.h"

namespace {

int Kept(const StoreValue& value) {
  bool read = false;
  const int number = QByteArray::fromStdString(ReadStored(value)).toInt(&read);
  return read ? number : 0;
}

void Keep(const StoreValue& value, int number) { WriteStored(value, std::to_string(number)); }

}  // namespace

QSize KeptFileDialogSize(QSize fallback) {
  const QSize kept(Kept(settings::FileDialogWidth), Kept(settings::FileDialogHeight));
  return kept.width() > 0 && kept.height() > 0 ? kept : fallback;
}

void KeepFileDialogSize(QSize size) {
  Keep(settings::FileDialogWidth, size.width());
  Keep(settings::FileDialogHeight, size.height());
}
