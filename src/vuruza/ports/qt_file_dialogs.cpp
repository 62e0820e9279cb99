#include "qt_file_dialogs.h"

#include <QDir>
#include <QFileDialog>

#include "gadget_registry.h"
#include "ids.h"

namespace {

QString Filter(const FileDialogRequest& r) {
  // The name carries the pattern, as in "Vantorel Data (*.vnx)".
  return QString::fromStdString(r.filterName);
}

QString Start(const FileDialogRequest& r) {
  return QDir(QString::fromStdString(r.folder)).filePath(QString::fromStdString(r.fileName));
}

}  // namespace

std::string QtFileDialogs::OpenFileName(const FileDialogRequest& r) {
  return QFileDialog::getOpenFileName(WindowWidget(WindowMain), QString::fromStdString(r.title), Start(r), Filter(r))
      .toStdString();
}

std::string QtFileDialogs::SaveFileName(const FileDialogRequest& r) {
  return QFileDialog::getSaveFileName(WindowWidget(WindowMain), QString::fromStdString(r.title), Start(r), Filter(r),
                                      nullptr, QFileDialog::DontConfirmOverwrite)
      .toStdString();
}
