#include "file_chooser.h"

#include <fnmatch.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <filesystem>

#include "file_name_items.h"
#include "file_queries.h"
#include "folder_listing.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "path_parts.h"
#include "text_scan.h"
#include "utf8_check.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFolderRole = Qt::UserRole + 2;

// Windows' "*.*" matches every name, also one without a dot.
std::vector<std::string> PatternsOf(const std::string& patterns) {
  std::vector<std::string> list;
  std::size_t start = 0;
  while (start <= patterns.size()) {
    const std::size_t end = std::min(patterns.find(';', start), patterns.size());
    const std::string pattern(textkit::Trim(std::string_view(patterns).substr(start, end - start)));
    if (!pattern.empty()) list.push_back(pattern == "*.*" ? "*" : pattern);
    start = end + 1;
  }
  return list;
}

std::string ParentOf(const std::string& folder) {
  const std::string parent = fs::path(folder).parent_path().string();
  return parent.empty() ? "/" : parent;
}

std::string Joined(const std::string& folder, const std::string& name) {
  return folder.ends_with('/') ? folder + name : folder + "/" + name;
}

// What the name field shows for the selected items, and what it is compared with.
QString NamesShown(const std::vector<std::string>& names) {
  if (names.size() == 1) return FileNameText(names[0]);
  QStringList quoted;
  for (const std::string& name : names) quoted << "\"" + FileNameText(name) + "\"";
  return quoted.join(' ');
}

}  // namespace

FileChooser::FileChooser(QWidget* owner, const std::string& title, Mode mode, const std::string& filter,
                         const std::string& folder, const std::string& name)
    : QDialog(owner), mode_(mode) {
  setWindowTitle(QString::fromStdString(title));
  setObjectName("FileChooser");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(mode == Mode::Folder ? "Folder:" : "Look in:", this), 0, 0);
  path_ = new QLineEdit(this);
  path_->setObjectName("lookInEdit");
  grid->addWidget(path_, 0, 1);
  auto* up = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogToParent), "", this);
  up->setToolTip("Up one level");
  up->setAutoDefault(false);
  grid->addWidget(up, 0, 2);
  list_ = new QListWidget(this);
  list_->setObjectName("listView");
  list_->setSelectionMode(mode == Mode::ExistingFiles ? QAbstractItemView::ExtendedSelection
                                                      : QAbstractItemView::SingleSelection);
  grid->addWidget(list_, 1, 0, 1, 3);
  name_ = new QLineEdit(this);
  name_->setObjectName("fileNameEdit");
  types_ = new QComboBox(this);
  types_->setObjectName("fileTypeCombo");
  if (mode != Mode::Folder) {
    grid->addWidget(new QLabel("File name:", this), 2, 0);
    grid->addWidget(name_, 2, 1, 1, 2);
    grid->addWidget(new QLabel("Files of type:", this), 3, 0);
    grid->addWidget(types_, 3, 1, 1, 2);
  } else {
    name_->hide();
    types_->hide();
  }
  auto* buttons = new QDialogButtonBox(this);
  const char* const caption = mode == Mode::Folder ? "&Choose" : mode == Mode::SaveFile ? "&Save" : "&Open";
  QPushButton* ok = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  // Enter belongs to the control it is typed in (keyPressEvent).
  for (QPushButton* button : {ok, cancel}) button->setAutoDefault(false);
  grid->addWidget(buttons, 4, 0, 1, 3);

  const QStringList parts = QString::fromStdString(filter).split('|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    types_->addItem(parts[i].contains('(') ? parts[i] : parts[i] + " (" + parts[i + 1] + ")");
    patterns_.push_back(PatternsOf(parts[i + 1].toStdString()));
  }

  connect(up, &QPushButton::clicked, this, [this] { ShowFolder(ParentOf(folder_)); });
  connect(path_, &QLineEdit::returnPressed, this, [this] {
    const std::string typed = ShownBytes(path_, path_->text());
    if (ShowFolder(typed)) return;
    Refuse(typed + "\r\nThe folder does not exist.\r\nCheck the path and try again.");
    path_->setText(FileNameText(folder_));
    KeepShownBytes(path_, folder_);
  });
  connect(types_, &QComboBox::currentIndexChanged, this, [this] { ShowFolder(folder_); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Open(item); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { NameChosen(); });
  connect(name_, &QLineEdit::returnPressed, this, [this] { Choose(); });
  connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  std::string start = folder;
  if (start.size() > 1 && start.ends_with('/')) start.pop_back();
  if (start.empty() || !DirectoryExists(start)) start = GetCurrentDir();
  ShowFolder(start);
  const std::string filled = name.find('*') == std::string::npos ? name : "";
  name_->setText(FileNameText(filled));
  KeepShownBytes(name_, filled);
  resize(560, 400);
  list_->setFocus();
}

// Enter is the focused control's: the folder field goes to its folder, the name
// field chooses, the list opens, a button is pressed. No default button takes
// it as well.
void FileChooser::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) return QDialog::keyPressEvent(event);
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
  event->accept();
}

bool FileChooser::Matches(const std::string& name) const {
  const int type = types_->currentIndex();
  if (mode_ == Mode::Folder) return false;
  if (type < 0 || static_cast<std::size_t>(type) >= patterns_.size()) return true;
  return std::any_of(patterns_[type].begin(), patterns_[type].end(), [&](const std::string& pattern) {
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  });
}

bool FileChooser::ShowFolder(const std::string& folder) {
  if (!DirectoryExists(folder)) return false;
  const std::vector<ListedName> listed =
      FolderListing(folder, [this](const std::string& file) { return Matches(file); });
  folder_ = folder;
  path_->setText(FileNameText(folder_));
  KeepShownBytes(path_, folder_);
  list_->clear();
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const ListedName& entry : listed) {
    QListWidgetItem* item = FileItem(entry.name, list_);
    item->setIcon(entry.folder ? folderIcon : fileIcon);
    item->setData(kFolderRole, entry.folder);
  }
  return true;
}

void FileChooser::Open(QListWidgetItem* item) {
  if (item->data(kFolderRole).toBool()) {
    ShowFolder(Joined(folder_, ItemBytes(item)));
    return;
  }
  Choose();
}

void FileChooser::NameChosen() {
  std::vector<std::string> names;
  for (QListWidgetItem* item : list_->selectedItems())
    if (!item->data(kFolderRole).toBool() || mode_ == Mode::Folder) names.push_back(ItemBytes(item));
  if (names.empty()) return;
  name_->setText(NamesShown(names));
  KeepShownBytes(name_, "");
}

// The name as typed: the bytes it was filled in with while it still shows them.
std::string FileChooser::Typed() const {
  const std::string typed = ShownBytes(name_, name_->text());
  return IsValidUtf8(typed) ? std::string(textkit::Trim(typed)) : typed;
}

void FileChooser::Choose() {
  std::vector<std::string> chosen;
  std::vector<std::string> selected;
  for (QListWidgetItem* item : list_->selectedItems())
    if (!item->data(kFolderRole).toBool() || mode_ == Mode::Folder) selected.push_back(ItemBytes(item));
  if (!selected.empty() && name_->text() == NamesShown(selected)) {
    for (const std::string& name : selected) chosen.push_back(Joined(folder_, name));
  } else if (mode_ == Mode::Folder) {
    chosen.push_back(folder_);
  } else {
    const std::string typed = Typed();
    if (typed.empty()) return;
    const std::string path = typed.starts_with('/') ? typed : Joined(folder_, typed);
    // A folder typed is opened, as a folder double-clicked.
    if (DirectoryExists(path)) {
      ShowFolder(path);
      name_->clear();
      return;
    }
    const std::string folder = FolderPart(path).empty() ? folder_ : FolderPart(path);
    const bool mustExist = mode_ == Mode::ExistingFile || mode_ == Mode::ExistingFiles;
    if (!DirectoryExists(folder)) {
      const std::string named = folder.size() > 1 && folder.ends_with('/') ? folder.substr(0, folder.size() - 1) : folder;
      Refuse(named + "\r\nThe folder does not exist.\r\nCheck the path and try again.");
      return;
    }
    if (mustExist && !FileExists(path)) {
      Refuse(path + "\r\nFile not found.\r\nCheck the file name and try again.");
      return;
    }
    chosen.push_back(path);
  }
  chosen_ = chosen;
  accept();
}

// A name that leads nowhere is said so, and the dialog stays for another.
void FileChooser::Refuse(const std::string& text) {
  AskOverWindow(this, text, windowTitle().toStdString(), mb::Ok | mb::IconExclamation);
}
