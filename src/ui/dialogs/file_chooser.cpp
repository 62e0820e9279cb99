#include "file_chooser.h"

#include <fnmatch.h>

#include <QAbstractItemView>
#include <QByteArray>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QModelIndex>
#include <QPushButton>
#include <QRect>
#include <QScrollBar>
#include <QShortcut>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <utility>

#include "file_details.h"
#include "file_dialog_places.h"
#include "file_dialog_size.h"
#include "file_name_items.h"
#include "file_queries.h"
#include "file_type.h"
#include "folder_listing.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "screen_fit.h"
#include "text_scan.h"
#include "utf8_check.h"
#include "window_opening.h"

namespace {

enum Column { kName, kSize, kType, kModified, kColumns };

constexpr int kFolderRole = Qt::UserRole + 2;

std::string PlaceFolder(const QListWidgetItem* item) { return item->data(kItemBytesRole).toByteArray().toStdString(); }

// A key that types a character, not one that moves, selects or is a shortcut.
bool Types(const QKeyEvent& key) {
  return !key.text().isEmpty() && key.text().front().isPrint() &&
         (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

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

// The room between one column's text and the next one's, beside the style's
// margins: texts that touch read as one.
int ColumnSpacing(const QFontMetrics& metrics) { return 2 * metrics.averageCharWidth(); }

class SpacedCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(ColumnSpacing(option.fontMetrics), 0);
  }
};

void ShowDetails(QTreeWidgetItem* item, const FileDetails& details) {
  item->setText(kSize, details.size);
  item->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
  item->setText(kType, details.type);
  item->setText(kModified, details.modified);
}

// Refuses a name that could not be a folder's: empty, "." and "..", or one
// that holds a "/".
std::string FolderNameRefusal(const QString& name) {
  if (name.isEmpty() || name == "." || name == ".." || name.contains('/'))
    return "'" + name.toStdString() + "' cannot be a folder's name.\r\nA name of a folder cannot hold '/' "
           "nor be '.' or '..'.";
  return "";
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
  up->setObjectName("upButton");
  up->setToolTip("Up one level");
  up->setAutoDefault(false);
  grid->addWidget(up, 0, 2);
  // A name to save under or a folder to choose may be meant for a folder still to be made.
  const bool makesFolders = choice_ == FileChoice::OneFile || choice_ == FileChoice::SaveFile || folderChoice;
  auto* newFolder = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogNewFolder), "", this);
  newFolder->setObjectName("newFolderButton");
  newFolder->setToolTip("Create New Folder");
  newFolder->setAutoDefault(false);
  newFolder->setVisible(makesFolders);
  grid->addWidget(newFolder, 0, 3);

  places_ = new QListWidget(this);
  places_->setObjectName("placesList");
  for (const FilePlace& place : FileDialogPlaces(question.dataFolder)) {
    auto* item = new QListWidgetItem(style()->standardIcon(place.icon), place.caption, places_);
    item->setData(kItemBytesRole, QByteArray::fromStdString(place.folder));
    if (place.folder.empty()) item->setFlags(Qt::NoItemFlags);
    else item->setToolTip(FileNameText(place.folder));
  }
  // The style's icons come in several sizes: the rows are alike.
  const int icon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, places_);
  places_->setIconSize(QSize(icon, icon));
  places_->setUniformItemSizes(true);
  places_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  places_->setFixedWidth(places_->sizeHintForColumn(0) + 2 * places_->frameWidth() +
                         2 * places_->fontMetrics().averageCharWidth());
  places_->installEventFilter(this);
  grid->addWidget(places_, 1, 0);

  list_ = new QTreeWidget(this);
  list_->setObjectName("listView");
  list_->setColumnCount(kColumns);
  list_->setHeaderLabels({"Name", "Size", "Type", "Date Modified"});
  list_->headerItem()->setTextAlignment(kSize, Qt::AlignRight | Qt::AlignVCenter);
  list_->setItemDelegate(new SpacedCells(list_));
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  // A long name shows its end, where names that start alike differ; its tip is the whole name.
  list_->setTextElideMode(Qt::ElideLeft);
  // The size, type and date always show whole; the name has the rest.
  QHeaderView* header = list_->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(false);
  header->setSectionResizeMode(QHeaderView::ResizeToContents);
  header->setSectionResizeMode(kName, QHeaderView::Stretch);
  list_->setColumnHidden(kSize, folderChoice);
  list_->setSelectionMode(choice_ == FileChoice::ExistingFiles ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
  list_->installEventFilter(this);
  grid->addWidget(list_, 1, 1, 1, 3);
  note_ = new QLabel(this);
  note_->setObjectName("folderNote");
  note_->hide();
  grid->addWidget(note_, 2, 0, 1, 4);
  name_ = new QLineEdit(this);
  name_->setObjectName("fileNameEdit");
  types_ = new QComboBox(this);
  types_->setObjectName("fileTypeCombo");
  if (!folderChoice) {
    grid->addWidget(new QLabel("File name:", this), 3, 0);
    grid->addWidget(name_, 3, 1, 1, 3);
    grid->addWidget(new QLabel("Files of type:", this), 4, 0);
    grid->addWidget(types_, 4, 1, 1, 3);
  } else {
    name_->hide();
    types_->hide();
  }
  auto* buttons = new QDialogButtonBox(this);
  buttons->setObjectName("buttonBox");
  const char* const caption = folderChoice ? "&Choose" : choice_ == FileChoice::SaveFile ? "&Save" : "&Open";
  QPushButton* ok = buttons->addButton(caption, QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  // Enter belongs to the control it is typed in (keyPressEvent).
  for (QPushButton* button : {ok, cancel}) button->setAutoDefault(false);
  grid->addWidget(buttons, 5, 0, 1, 4);

  for (const FileType& type : question.types) {
    types_->addItem(TypeCaption(type));
    patterns_.push_back(MatchPatterns(type));
  }

  connect(up, &QPushButton::clicked, this, [this] { Up(); });
  connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Up), this), &QShortcut::activated, this, [this] { Up(); });
  connect(newFolder, &QPushButton::clicked, this, [this] { NewFolder(); });
  connect(path_, &QLineEdit::returnPressed, this, [this] {
    // In a folder dialog, Enter on the folder the field already shows chooses
    // it, whatever is selected in the list: the field is where it was typed.
    if (choice_ == FileChoice::Folder && path_->text() == FileNameText(folder_)) {
      list_->clearSelection();
      Choose();
      return;
    }
    FollowTypedFolder();
  });
  connect(types_, &QComboBox::currentIndexChanged, this, [this] { ShowFolder(folder_); });
  connect(places_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowPlace(PlaceFolder(item)); });
  connect(places_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ShowPlace(PlaceFolder(item)); });
  connect(list_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) { Open(item); });
  connect(list_, &QTreeWidget::itemSelectionChanged, this, [this] { NameChosen(); });
  connect(name_, &QLineEdit::returnPressed, this, [this] { Choose(); });
  connect(ok, &QPushButton::clicked, this, [this] { Choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  ShowFolder(StartFolder(question));
  // A size kept from a larger screen would leave the buttons out of reach.
  const QRect area = AvailableAreaAt(owner ? owner->frameGeometry() : QRect());
  resize(KeptFileDialogSize(FittingSize()).boundedTo(area.size()));
  OpenCentredOn(*this, owner);
  if (folderChoice) {
    list_->setFocus();
    return;
  }
  // Only the name the question gives is filled in: Enter on a name the user
  // never gave would open a file they never chose.
  const std::string filled = question.name.find('*') == std::string::npos ? question.name : "";
  name_->setText(FileNameText(filled));
  KeepShownBytes(name_, filled);
  if (Opens() && !filled.empty())
    if (const std::vector<QTreeWidgetItem*> files = ListedFiles({filled}); !files.empty())
      list_->setCurrentItem(files.front());
  name_->selectAll();
  name_->setFocus();
}

QSize FileChooser::FittingSize() const {
  const FileDetails wide = WideDetails();
  const QString samples[kColumns] = {"", wide.size, wide.type, wide.modified};
  const QFontMetrics metrics = list_->fontMetrics();
  // The room a cell needs beside its text: the style's margins on both sides and the spacing.
  const int margins =
      2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1) + ColumnSpacing(metrics);
  // The tree hides what a list view tells of its columns' contents.
  const QAbstractItemView& view = *list_;
  int columns = 40 * metrics.averageCharWidth();
  for (int column = kSize; column < kColumns; ++column) {
    if (list_->isColumnHidden(column)) continue;
    columns += std::max({list_->header()->sectionSizeHint(column), view.sizeHintForColumn(column),
                         metrics.horizontalAdvance(samples[column]) + margins});
  }
  // An empty folder's rows are as high as its files' would be.
  const int rowHeight = std::max(
      {view.sizeHintForRow(0), metrics.height(), style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list_)});
  const QSize listSize(columns + 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width(),
                       15 * rowHeight + list_->header()->sizeHint().height() + 2 * list_->frameWidth());
  // The rest of the dialog as its layout wants it, the list apart.
  const QSize rest = sizeHint() - list_->sizeHint();
  return (rest + listSize).expandedTo(minimumSizeHint());
}

// The size it opens at leaves no room for the window's frame on a screen it
// fills; the frame is known only now.
void FileChooser::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitOnScreen(*this);
}

void FileChooser::done(int result) {
  KeepFileDialogSize(size());
  QDialog::done(result);
}

// Enter is the focused control's: the folder field goes to its folder (a folder
// dialog's chooses the folder it shows once it is there), the name
// field chooses, the list opens, a button is pressed. No default button takes
// it as well.
void FileChooser::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter) return QDialog::keyPressEvent(event);
  if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
  event->accept();
}

// Backspace in the list goes up a folder, as it does in the desktop's file
// manager; in a field it stays the field's. What is typed in the list, or in
// the places beside it, goes to the field a name or path is typed in ("File
// name", or a folder dialog's folder), in place of what it shows: a search
// among the names listed would take a path typed for its first letters, and
// Enter would then open another file or go to another place.
bool FileChooser::eventFilter(QObject* watched, QEvent* event) {
  if ((watched != list_ && watched != places_) || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (watched == list_ && key.key() == Qt::Key_Backspace) {
    Up();
    return true;
  }
  if (!Types(key)) return QDialog::eventFilter(watched, event);
  QLineEdit* field = choice_ == FileChoice::Folder ? path_ : name_;
  if (!field->hasFocus()) {
    field->setFocus();
    field->selectAll();
  }
  QCoreApplication::sendEvent(field, event);
  return true;
}

bool FileChooser::Opens() const {
  return choice_ == FileChoice::ExistingFile || choice_ == FileChoice::ExistingFiles ||
         choice_ == FileChoice::FileToOpen;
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
  const std::string tidied = TypedPath(folder_.empty() ? GetCurrentDir() : folder_, folder);
  if (!DirectoryExists(tidied)) return false;
  std::error_code unreadable;
  const std::vector<ListedName> listed =
      FolderListing(tidied, [this](const std::string& file) { return Matches(file); }, &unreadable);
  // What "File name" names before the list changes under it: the files
  // selected, or a name typed.
  const std::vector<std::string> selected = SelectedNames();
  const bool typed = selected.empty() || name_->text() != NamesShown(selected);
  const bool folderChanged = tidied != folder_;
  folder_ = tidied;
  path_->setText(FileNameText(folder_));
  KeepShownBytes(path_, folder_);
  note_->setText(unreadable ? "This folder cannot be read: " + QString::fromStdString(unreadable.message()) : "");
  note_->setVisible(static_cast<bool>(unreadable));
  list_->clear();
  const QIcon folderIcon = style()->standardIcon(QStyle::SP_DirIcon);
  const QIcon fileIcon = style()->standardIcon(QStyle::SP_FileIcon);
  for (const ListedName& entry : listed) {
    QTreeWidgetItem* item = FileItem(entry.name, list_);
    item->setToolTip(kName, item->text(kName));
    item->setIcon(kName, entry.folder ? folderIcon : fileIcon);
    item->setData(kName, kFolderRole, entry.folder);
    ShowDetails(item, DetailsOf(Joined(folder_, entry.name), entry.folder));
  }
  // The place of the folder shown is marked, as a folder the user is in.
  places_->clearSelection();
  for (int row = 0; row < places_->count(); ++row)
    if (PlaceFolder(places_->item(row)) == folder_) places_->item(row)->setSelected(true);
  if (Opens()) NameListedFile(typed ? std::vector<std::string>{Typed()} : selected, typed, folderChanged);
  return true;
}

// A click on a place is also its activation where the desktop activates on a
// single click, and a double click is both: the folder is listed once.
void FileChooser::ShowPlace(const std::string& folder) {
  if (!folder.empty() && folder != folder_) ShowFolder(folder);
}

std::vector<QTreeWidgetItem*> FileChooser::ListedFiles(const std::vector<std::string>& names) const {
  std::vector<QTreeWidgetItem*> files;
  for (int row = 0; row < list_->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = list_->topLevelItem(row);
    if (item->data(kName, kFolderRole).toBool()) continue;
    const std::string bytes = ItemBytes(item);
    if (std::any_of(names.begin(), names.end(), [&](const std::string& name) {
          return !name.empty() && (name == bytes || QString::fromStdString(name) == item->text(kName));
        }))
      files.push_back(item);
  }
  return files;
}

void FileChooser::NameListedFile(const std::vector<std::string>& named, bool typed, bool folderChanged) {
  if (const std::vector<QTreeWidgetItem*> files = ListedFiles(named); !files.empty()) {
    list_->setCurrentItem(files.front());
    for (QTreeWidgetItem* file : files) file->setSelected(true);
    return;
  }
  if (typed && !folderChanged && !named.front().empty()) return;
  name_->clear();
  KeepShownBytes(name_, "");
}

void FileChooser::Up() {
  ShowFolder(ParentOf(folder_));
  list_->setFocus();
}

void FileChooser::Open(QTreeWidgetItem* item) {
  if (item->data(kName, kFolderRole).toBool()) {
    ShowFolder(Joined(folder_, ItemBytes(item)));
    return;
  }
  Choose();
}

std::vector<std::string> FileChooser::SelectedNames() const {
  std::vector<std::string> names;
  for (QTreeWidgetItem* item : list_->selectedItems())
    if (!item->data(kName, kFolderRole).toBool() || choice_ == FileChoice::Folder) names.push_back(ItemBytes(item));
  return names;
}

// The name of what is chosen in the list is ready to be typed over.
void FileChooser::NameChosen() {
  const std::vector<std::string> names = SelectedNames();
  if (names.empty()) return;
  name_->setText(NamesShown(names));
  KeepShownBytes(name_, "");
  name_->selectAll();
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
  Refuse(ChoiceRefusal(FileChoice::Folder, TypedPath(folder_, typed)));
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
  const QString nameBefore = name_->text();
  if (!FollowTypedFolder()) return;
  // A folder typed was gone to, and it does not hold the name given: the
  // user sees the folder before anything there is opened.
  if (Opens() && folder_ != listedBefore && name_->text() != nameBefore) return;
  std::vector<FileName> chosen;
  const std::vector<std::string> selected = SelectedNames();
  if (choice_ == FileChoice::Folder && folder_ != listedBefore) {
    chosen.emplace_back(folder_);
  } else if (!selected.empty() && name_->text() == NamesShown(selected)) {
    for (const std::string& name : selected) chosen.emplace_back(Joined(folder_, name));
  } else if (choice_ == FileChoice::Folder) {
    chosen.emplace_back(folder_);
  } else {
    const std::string typed = Typed();
    if (typed.empty()) return;
    std::string path = TypedPath(folder_, typed);
    // A folder typed is opened, as a folder double-clicked (where a dialog
    // that opens names a file of it).
    if (DirectoryExists(path)) {
      ShowFolder(path);
      if (!Opens()) name_->clear();
      return;
    }
    if (Opens() && !FileExists(path))
      if (std::string ofType = OfChosenType(typed); !ofType.empty()) path = std::move(ofType);
    if (const std::string refusal = ChoiceRefusal(choice_, path); !refusal.empty()) {
      Refuse(refusal);
      return;
    }
    chosen.emplace_back(path);
  }
  chosen_ = chosen;
  const std::string& first = chosen_.front().Bytes();
  KeepLastFileDialogFolder(choice_ == FileChoice::Folder ? first : TidiedPath(first, ".."));
  accept();
}

std::string FileChooser::OfChosenType(const std::string& typed) const {
  const int type = types_->currentIndex();
  if (type < 0 || static_cast<std::size_t>(type) >= patterns_.size()) return "";
  for (const std::string& pattern : patterns_[type]) {
    const std::string extension = PatternExtension(pattern);
    if (extension.empty()) continue;
    // Files copied from Windows often bear their extension in capitals.
    for (const std::string& spelled : {extension, textkit::UpperAscii(extension), textkit::LowerAscii(extension)})
      if (const std::string path = TypedPath(folder_, typed + spelled); FileExists(path)) return path;
  }
  return "";
}

// The folder is made in the folder shown and selected there, ready to be gone
// into or chosen.
void FileChooser::NewFolder() {
  QInputDialog ask(this);
  ask.setWindowTitle("Create New Folder");
  ask.setLabelText("Name of the new folder:");
  ask.setTextValue("New Folder");
  OpenCentredOn(ask, this);
  if (ask.exec() != QDialog::Accepted) return;
  const QString name = ask.textValue().trimmed();
  if (const std::string refusal = FolderNameRefusal(name); !refusal.empty()) {
    Refuse(refusal);
    return;
  }
  const std::string bytes = name.toStdString();
  const std::string path = Joined(folder_, bytes);
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, error))) {
    Refuse("There is already a file or folder named '" + bytes + "' here.");
    return;
  }
  if (!std::filesystem::create_directory(path, error)) {
    Refuse("The folder '" + bytes + "' could not be made:\r\n" + error.message());
    return;
  }
  ShowFolder(folder_);
  for (int row = 0; row < list_->topLevelItemCount(); ++row)
    if (ItemBytes(list_->topLevelItem(row)) == bytes) list_->setCurrentItem(list_->topLevelItem(row));
  list_->setFocus();
}

// A name that leads nowhere is said so, and the dialog stays for another.
void FileChooser::Refuse(const std::string& text) {
  AskOverWindow(this, text, windowTitle().toStdString(), mb::Ok | mb::IconExclamation);
}
