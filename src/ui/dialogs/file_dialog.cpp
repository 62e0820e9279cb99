#include "file_dialog.h"

#include <QDialog>
#include <QWidget>

#include "file_chooser.h"

std::vector<FileName> AskFileQuestion(QWidget* owner, const FileQuestion& question) {
  FileChooser dialog(owner, question);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.Chosen();
}
