#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "gadget_registry.h"
#include "utility_dialogs.h"
#include "utility_ids.h"

namespace {

// "Zip Files (*.zip)|*.zip|All Files|*.*" as Qt's "Zip Files (*.zip);;All Files (*.*)".
QString QtFilter(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList types;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i];
    types << (name.contains('(') ? name : name + " (" + parts[i + 1] + ")");
  }
  return types.join(";;");
}

// A start text naming a pattern ("folder/*.zip") opens the folder with no name filled in.
QString StartPath(const std::string& start) {
  const QString path = QString::fromStdString(start);
  const QFileInfo info(path);
  return info.fileName().contains('*') ? info.path() : path;
}

class QtUtilityDialogs : public UtilityDialogs {
 public:
  std::string FileName(const std::string& title, const std::string& start, const std::string& filter) override {
    QFileDialog dialog(WindowWidget(WindowUtility), QString::fromStdString(title), StartPath(start),
                       QtFilter(filter));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().first().toStdString();
  }
  std::vector<std::string> FileNames(const std::string& title, const std::string& filter) override {
    std::vector<std::string> names;
    for (const QString& name :
         QFileDialog::getOpenFileNames(WindowWidget(WindowUtility), QString::fromStdString(title), {},
                                       QtFilter(filter)))
      names.push_back(name.toStdString());
    return names;
  }
  std::string FolderName(const std::string& title, const std::string& start) override {
    return QFileDialog::getExistingDirectory(WindowWidget(WindowUtility), QString::fromStdString(title),
                                             QString::fromStdString(start))
        .toStdString();
  }
};

UtilityDialogs* g_dialogs = nullptr;

}  // namespace

UtilityDialogs& Dialogs() {
  static QtUtilityDialogs qtDialogs;
  return g_dialogs ? *g_dialogs : qtDialogs;
}

void SetUtilityDialogs(UtilityDialogs* dialogs) { g_dialogs = dialogs; }
