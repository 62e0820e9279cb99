#include "toolkit_file_dialog.h"

#include <QFile>
#include <QLineEdit>

#include "file_queries.h"
#include "message_box.h"
#include "message_box_codes.h"

namespace {

QString Text(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// "Caption (*.a *.b)": the toolkit reads a type's patterns from its parentheses,
// apart by spaces.
QString NameFilter(const FileType& type) {
  QString caption = QString::fromStdString(type.caption);
  if (const qsizetype open = caption.indexOf('('); open >= 0) caption = caption.left(open).trimmed();
  QStringList patterns;
  for (const std::string& pattern : type.patterns) patterns << Text(NamePattern(pattern));
  return caption + " (" + patterns.join(' ') + ")";
}

}  // namespace

ToolkitFileDialog::ToolkitFileDialog(QWidget* owner, const FileQuestion& question)
    : QFileDialog(owner), choice_(question.choice) {
  setWindowTitle(QString::fromStdString(question.title));
  setOption(QFileDialog::DontConfirmOverwrite);
  switch (choice_) {
    case FileChoice::OneFile:
    case FileChoice::SaveFile:
      setFileMode(QFileDialog::AnyFile);
      break;
    case FileChoice::ExistingFile:
      setFileMode(QFileDialog::ExistingFile);
      break;
    case FileChoice::ExistingFiles:
      setFileMode(QFileDialog::ExistingFiles);
      break;
    case FileChoice::Folder:
      setFileMode(QFileDialog::Directory);
      setOption(QFileDialog::ShowDirsOnly);
      break;
  }
  setAcceptMode(choice_ == FileChoice::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  QStringList filters;
  for (const ::FileType& type : question.types) filters << NameFilter(type);
  if (!filters.isEmpty()) setNameFilters(filters);
  setDirectory(Text(StartFolder(question)));
  if (!question.name.empty() && question.name.find('*') == std::string::npos) selectFile(Text(question.name));
}

std::vector<std::string> ToolkitFileDialog::Chosen() const {
  if (!typed_.empty()) return typed_;
  // The toolkit keeps a ".." typed in the path it hands back.
  std::vector<std::string> chosen;
  for (const QString& file : selectedFiles())
    chosen.push_back(TidiedPath(GetCurrentDir(), QFile::encodeName(file).toStdString()));
  return chosen;
}

std::string ToolkitFileDialog::Refusal() const {
  for (const std::string& path : Chosen()) {
    // A folder named for a file is gone into by the dialog itself.
    if (choice_ != FileChoice::Folder && DirectoryExists(path)) continue;
    if (const std::string refusal = ChoiceRefusal(choice_, path); !refusal.empty()) return refusal;
  }
  return "";
}

// While a path is typed, the toolkit's list selects what each part typed so
// far matches ("/", "/home", ...) and hands back that selection rather than
// the path: a name typed is taken here from the field itself.
void ToolkitFileDialog::accept() {
  auto* field = findChild<QLineEdit*>("fileNameEdit");
  // The desktop's own dialog has closed already: its answer is judged by the caller.
  if (!field) return QFileDialog::accept();
  const QString text = field->text().trimmed();
  std::string refusal;
  if (text.isEmpty() || text.contains('"')) {  // nothing typed, or the names selected in the list
    refusal = Refusal();
    if (refusal.empty()) return QFileDialog::accept();
  } else {
    const std::string folder = QFile::encodeName(directory().absolutePath()).toStdString();
    const std::string path = TidiedPath(folder, QFile::encodeName(text).toStdString());
    if (text == ".." || (choice_ != FileChoice::Folder && DirectoryExists(path))) {
      setDirectory(Text(path));
      field->clear();
      return;
    }
    refusal = ChoiceRefusal(choice_, path);
    if (refusal.empty()) {
      typed_ = {path};
      return QDialog::accept();
    }
  }
  AskOverWindow(this, refusal, windowTitle().toStdString(), mb::Ok | mb::IconExclamation);
}
