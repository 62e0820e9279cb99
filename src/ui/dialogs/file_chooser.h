#pragma once
// The programs' own file and folder dialog, for a folder the toolkit's dialog
// cannot serve (file_dialog.h). It lists a folder from the file system's own
// names and hands back the bytes of what was chosen, so a file or folder whose
// name is not UTF-8 can be listed, opened and chosen like any other.
#include <QDialog>

#include <string>
#include <vector>

#include "file_question.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class FileChooser : public QDialog {
 public:
  // Starts in the question's folder (the current folder when that is none)
  // with its name filled in. A name to save under has the focus, ready to be
  // typed over; a dialog that opens has the name given, or else its folder's
  // first file, selected in the list.
  FileChooser(QWidget* owner, const FileQuestion& question);

  // The full paths chosen, as bytes; none when cancelled.
  std::vector<std::string> Chosen() const { return chosen_; }

  // The folder shown (no final "/" but for the root).
  const std::string& Folder() const { return folder_; }
  // Lists `folder` (relative to the folder shown, "." and ".." tidied away):
  // its folders first, then its files of the chosen type, in natural order;
  // names starting with "." are left out; a folder that cannot be read is
  // shown empty with a note that says so. False, with nothing changed, when it
  // is no folder.
  bool ShowFolder(const std::string& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Matches(const std::string& name) const;
  void Up();
  void Open(QListWidgetItem* item);
  void SelectFile(const std::string& name);
  // The names selected that can be chosen: files, or folders in a folder dialog.
  std::vector<std::string> SelectedNames() const;
  void NameChosen();
  bool FollowTypedFolder();
  void Choose();
  std::string Typed() const;
  void Refuse(const std::string& text);

  FileChoice choice_;
  std::string folder_;
  std::vector<std::vector<std::string>> patterns_;  // per file type
  std::vector<std::string> chosen_;
  QLineEdit* path_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* note_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* types_ = nullptr;
};
