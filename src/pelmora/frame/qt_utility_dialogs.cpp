#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include "gadget_registry.h"
#include "utility_dialogs.h"
#include "utility_ids.h"

namespace {

// Windows' "*.*" matches every name; Qt's matches only names with a dot.
QString QtPatterns(const QString& patterns) {
  QStringList matched;
  for (const QString& pattern : patterns.split(';', Qt::SkipEmptyParts))
    matched << (pattern.trimmed() == "*.*" ? QString("*") : pattern.trimmed());
  return matched.join(' ');
}

// "Zip Files (*.zip)|*.zip|All Files|*.*" as Qt's filters, each shown with its
// Windows pattern ("All Files (*.*)") and matching with Qt's. The dialog hides
// the last parenthesis, which holds the patterns it matches with.
QStringList QtFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split('|');
  QStringList types;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString name = parts[i].contains('(') ? parts[i] : parts[i] + " (" + parts[i + 1] + ")";
    types << name + " (" + QtPatterns(parts[i + 1]) + ")";
  }
  return types;
}

// A start text naming a pattern ("folder/*.zip") opens the folder with no name filled in.
QString StartPath(const std::string& start) {
  const QString path = QString::fromStdString(start);
  const QFileInfo info(path);
  return info.fileName().contains('*') ? info.path() : path;
}

void SetFilters(QFileDialog& dialog, const std::string& filter) {
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setNameFilters(QtFilters(filter));
}

class QtUtilityDialogs : public UtilityDialogs {
 public:
  std::string FileName(const std::string& title, const std::string& start, const std::string& filter) override {
    QFileDialog dialog(WindowWidget(WindowUtility), QString::fromStdString(title), StartPath(start));
    SetFilters(dialog, filter);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return "";
    return dialog.selectedFiles().first().toStdString();
  }
  std::vector<std::string> FileNames(const std::string& title, const std::string& filter) override {
    QFileDialog dialog(WindowWidget(WindowUtility), QString::fromStdString(title));
    SetFilters(dialog, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    std::vector<std::string> names;
    if (dialog.exec() != QDialog::Accepted) return names;
    for (const QString& name : dialog.selectedFiles()) names.push_back(name.toStdString());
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
