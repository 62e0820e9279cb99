#pragma once
// The programs' file and folder dialog (file_dialog.h). It lists a folder from
// the file system's own names, each with its size, type and date, and hands
// back the bytes of what was chosen, so a file or folder whose name is not
// UTF-8 (copied from the Windows version) is listed, gone into, opened and
// chosen like any other, wherever the dialog starts; such a name is also typed
// as the characters it is shown as. Beside the folder it offers a few places
// (file_dialog_places.h). It opens at the size the user last gave it,
// centred on its owner as every window opens (window_opening.h).
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QSize>

#include <string>
#include <vector>

#include "file_name.h"
#include "file_question.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

class FileChooser : public QDialog {
 public:
  // Starts in the question's folder (StartFolder) with its name, and no
  // other, filled in, in "File name", which has the focus, ready to be typed
  // over: a name to save under, or in a dialog that opens the file named,
  // selected in the list when it is listed. A folder dialog starts in its list.
  FileChooser(QWidget* owner, const FileQuestion& question);

  // The full paths chosen; none when cancelled.
  const std::vector<FileName>& Chosen() const { return chosen_; }

  // The folder shown (no final "/" but for the root).
  const std::string& Folder() const { return folder_; }
  // Lists `folder` (a path typed, TypedPath): its folders first, then its
  // files of the chosen type, in natural order; names starting with "." are
  // left out; a folder that cannot be read is shown empty with a note that
  // says so. In a dialog that opens, "File name" then names a file the folder
  // holds, or nothing (NameListedFile). False, with nothing changed, when it
  // is no folder.
  bool ShowFolder(const std::string& folder);

  // Wide enough for a name of forty characters and the size, type and date
  // of the files listed, or of files as they commonly are, and high enough
  // for fifteen of them: the size the dialog opens at, on a screen large
  // enough, until the user gives it another.
  QSize FittingSize() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Opens() const;
  bool Matches(const std::string& name) const;
  void Up();
  void Open(QTreeWidgetItem* item);
  // The files of the list that `names` name, by their bytes or as shown.
  std::vector<QTreeWidgetItem*> ListedFiles(const std::vector<std::string>& names) const;
  // After a listing: "File name" names what it named before when the folder
  // holds it, else nothing; a name typed that the folder does not hold stays
  // only while the folder stays. No file is chosen for the user.
  void NameListedFile(const std::vector<std::string>& named, bool typed, bool folderChanged);
  // The file the name typed names with the chosen type's extension added; ""
  // when there is none.
  std::string OfChosenType(const std::string& typed) const;
  void ShowPlace(const std::string& folder);
  // The names selected that can be chosen: files, or folders in a folder dialog.
  std::vector<std::string> SelectedNames() const;
  void NameChosen();
  bool FollowTypedFolder();
  void Choose();
  std::string Typed() const;
  void NewFolder();
  void Refuse(const std::string& text);

  FileChoice choice_;
  std::string folder_;
  std::vector<std::vector<std::string>> patterns_;  // per file type
  std::vector<FileName> chosen_;
  QLineEdit* path_ = nullptr;
  QListWidget* places_ = nullptr;
  QTreeWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* types_ = nullptr;
};
