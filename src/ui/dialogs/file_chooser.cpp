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
#include <QShortcut>
#include <QStyle>

#include <algorithm>

#include "file_name_items.h"
#include "file_queries.h"
#include "folder_listing.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "text_scan.h"
#include "utf8_check.h"

namespace {

constexpr int kFolderRole = Qt::UserRole + 2;

std::string ParentOf(const std::string& folder) { return TidiedPath(folder, ".."); }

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

QString TypeCaption(const FileType& type) {
  if (type.caption.find('(') != std::string::npos) return QString::fromStdString(type.caption);
  QStringList patterns;
  for (const std::string& pattern : type.patterns) patterns << QString::fromStdString(pattern);
  return QString::fromStdString(type.caption) + " (" + patterns.join(';') + ")";
}

std::vector<std::string> MatchPatterns(const FileType& type) {
  std::vector<std::string> patterns;
  for (const std::string& pattern : type.patterns) {
    const std::string trimmed(textkit::Trim(pattern));
    if (!trimmed.empty()) patterns.push_back(NamePattern(trimmed));
  }
  return patterns;
}

}  // namespace

FileChooser::FileChooser(QWidget* owner, const FileQuestion& question) : QDialog(owner), choice_(question.choice) {
  const bool folderChoice = choice_ == FileChoice::Folder;
  setWindowTitle(QString::fromStdString(question.title));
  setObjectName("FileChooser");
  auto* grid = new QGridLayout(this);
  grid->addWidget(new QLabel(folderChoice ? "Folder:" : "Look in:", this), 0, 0);
  path_ = new QLineEdit(this);
  path_->setObjectName("lookInEdit");
  grid->addWidget(path_, 0, 1);
  auto* up = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogToParent), "", this);
  up->setToolTip("Up one level");
  up->setAutoDefault(false);
  grid->addWidget(up, 0, 2);
  list_ = new QListWidget(this);
  list_->setObjectName("listView");
  list_->setSelectionMode(choice_ == FileChoice::ExistingFiles ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
  list_->installEventFilter(this);
  grid->addWidget(list_, 1, 0, 1, 3);
  note_ = new QLabel(this);
  note_->setObjectName("folderNote");
  note_->hide();
  grid->addWidget(note_, 2, 0, 1, 3);
  name_ = new QLineEdit(this);
  name_->setObjectName("fileNameEdit");
  types_ = new QComboBox(this);
  types_->setObjectName("fileTypeCombo");
  if (!folderChoice) {
    grid->addWidget(new QLabel("File name:", this), 3, 0);
    grid->addWidget(name_, 3, 1, 1, 2);
    grid->addWidget(new QLabel("Files of type:", this), 4, 0);
    grid->addWidget(types_, 4, 1, 1, 2);
  } else {
    name_->hide();
    types_->hide();
  }
  auto* buttons = new QDialogButtonBox(this);
  const char* const caption = folderChoice ? "&Choose" : choice_ == FileChoice::SaveFile ? "&Save" : "&Open";
  QPushButton* ok = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  // Enter belongs to the control it is typed in (keyPressEvent).
  for (QPushButton* button : {ok, cancel}) button->setAutoDefault(false);
  grid->addWidget(buttons, 5, 0, 1, 3);

  for (const FileType& type : question.types) {
    types_->addItem(TypeCaption(type));
    patterns_.push_back(MatchPatterns(type));
  }

  connect(up, &QPushButton::clicked, this, [this] { Up(); });
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this), &QShortcut::activated, this, [this] { Up(); });
  connect(path_, &QLineEdit::returnPressed, this, [this] { FollowTypedFolder(); });
  connect(types_, &QComboBox::currentIndexChanged, this, [this] { ShowFolder(folder_); });
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { Open(item); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { NameChosen(); });
  connect(name_, &QLineEdit::returnPressed, this, [this] { Choose(); });
  connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  ShowFolder(StartFolder(question));
  const std::string filled = question.name.find('*') == std::string::npos ? question.name : "";
  resize(560, 400);
  const bool opens = choice_ == FileChoice::ExistingFile || choice_ == FileChoice::ExistingFiles;
  if (opens && !filled.empty()) SelectFile(filled);
  if (opens || folderChoice) {
    list_->setFocus();
    return;
  }
  name_->setText(FileNameText(filled));
  KeepShownBytes(name_, filled);
  name_->selectAll();
  name_->setFocus();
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

// Backspace in the list goes up a folder, as it does in the desktop's file
// manager; in a field it stays the field's.
bool FileChooser::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Backspace) {
    Up();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool FileChooser::Matches(const std::string& name) const {
  const int type = types_->currentIndex();
  if (choice_ == FileChoice::Folder) return false;
  if (type < 0 || static_cast<std::size_t>(type) >= patterns_.size()) return true;
  return std::any_of(patterns_[type].begin(), patterns_[type].end(), [&](const std::string& pattern) {
    return ::fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
  });
}

bool FileChooser::ShowFolder(const std::string& folder) {
  const std::string tidied = TidiedPath(folder_.empty() ? GetCurrentDir() : folder_, folder);
  if (!DirectoryExists(tidied)) return false;
  std::error_code unreadable;
  const std::vector<ListedName> listed =
      FolderListing(tidied, [this](const std::string& file) { return Matches(file); }, &unreadable);
  folder_ = tidied;
  path_->setText(FileNameText(folder_));
  KeepShownBytes(path_, folder_);
  note_->setText(unreadable ? "This folder cannot be read: " + QString::fromStdString(unreadable.message()) : "");
  note_->setVisible(static_cast<bool>(unreadable));
  list_->clear();
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const ListedName& entry : listed) {
    QListWidgetItem* item = FileItem(entry.name, list_);
    item->setIcon(entry.folder ? folderIcon : fileIcon);
    item->setData(kFolderRole, entry.folder);
  }
  if (choice_ == FileChoice::ExistingFile || choice_ == FileChoice::ExistingFiles) SelectFile("");
  return true;
}

void FileChooser::Up() {
  ShowFolder(ParentOf(folder_));
  list_->setFocus();
}

// Selects the file listed under `name`, or the first file when it is not listed.
void FileChooser::SelectFile(const std::string& name) {
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (item->data(kFolderRole).toBool()) continue;
    if (!first) first = item;
    if (ItemBytes(item) == name) first = item;
  }
  if (first) list_->setCurrentItem(first);
}

void FileChooser::Open(QListWidgetItem* item) {
  if (item->data(kFolderRole).toBool()) {
    ShowFolder(Joined(folder_, ItemBytes(item)));
    return;
  }
  Choose();
}

std::vector<std::string> FileChooser::SelectedNames() const {
  std::vector<std::string> names;
  for (QListWidgetItem* item : list_->selectedItems())
    if (!item->data(kFolderRole).toBool() || choice_ == FileChoice::Folder) names.push_back(ItemBytes(item));
  return names;
}

void FileChooser::NameChosen() {
  const std::vector<std::string> names = SelectedNames();
  if (names.empty()) return;
  name_->setText(NamesShown(names));
  KeepShownBytes(name_, "");
}

// A folder typed into the folder field is gone to, also when the dialog is
// answered before Enter was pressed there: what the field shows is where the
// answer lies. False, with the field showing the folder listed again, when it
// is no folder.
bool FileChooser::FollowTypedFolder() {
  const QString shown = path_->text();
  if (shown == FileNameText(folder_)) return true;
  const std::string typed = ShownBytes(path_, shown);
  if (ShowFolder(typed)) return true;
  Refuse(ChoiceRefusal(FileChoice::Folder, TidiedPath(folder_, typed)));
  path_->setText(FileNameText(folder_));
  KeepShownBytes(path_, folder_);
  return false;
}

// The name as typed: the bytes it was filled in with while it still shows them.
std::string FileChooser::Typed() const {
  const std::string typed = ShownBytes(name_, name_->text());
  return IsValidUtf8(typed) ? std::string(textkit::Trim(typed)) : typed;
}

void FileChooser::Choose() {
  const std::string listedBefore = folder_;
  if (!FollowTypedFolder()) return;
  std::vector<std::string> chosen;
  const std::vector<std::string> selected = SelectedNames();
  if (choice_ == FileChoice::Folder && folder_ != listedBefore) {
    chosen.push_back(folder_);
  } else if (!selected.empty() && name_->text() == NamesShown(selected)) {
    for (const std::string& name : selected) chosen.push_back(Joined(folder_, name));
  } else if (choice_ == FileChoice::Folder) {
    chosen.push_back(folder_);
  } else {
    const std::string typed = Typed();
    if (typed.empty()) return;
    const std::string path = TidiedPath(folder_, typed);
    // A folder typed is opened, as a folder double-clicked.
    if (DirectoryExists(path)) {
      ShowFolder(path);
      name_->clear();
      return;
    }
    if (const std::string refusal = ChoiceRefusal(choice_, path); !refusal.empty()) {
      Refuse(refusal);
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
