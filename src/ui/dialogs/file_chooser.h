#pragma once
// The programs' file and folder dialog. It lists a folder from the file
// system's own names and hands back the bytes of what was chosen, so a file or
// folder whose name is not UTF-8 can be listed, opened and chosen like any
// other (the toolkit's dialog drops such names and cannot start in such a
// folder).
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class FileChooser : public QDialog {
 public:
  enum class Mode {
    OneFile,        // one name, existing or new; its folder must exist
    SaveFile,       // the same, to save to
    ExistingFile,   // one existing file
    ExistingFiles,  // several existing files at once
    Folder,         // one existing folder
  };

  // `filter` lists types as "Zip Files (*.zip)|*.zip|All Files|*.*" (a type's
  // patterns apart by ";"). It starts in `folder` (the current folder when
  // that is none) with `name` filled in; a name that is a pattern ("*.zip")
  // fills in nothing.
  FileChooser(QWidget* owner, const std::string& title, Mode mode, const std::string& filter,
              const std::string& folder, const std::string& name);

  // The full paths chosen, as bytes; none when cancelled.
  std::vector<std::string> Chosen() const { return chosen_; }

  // The folder shown (no final "/" but for the root).
  const std::string& Folder() const { return folder_; }
  // Lists `folder`: its folders first, then its files of the chosen type, each
  // sorted by name without regard to letter case; names starting with "." are
  // left out. False, with nothing changed, when it is no folder.
  bool ShowFolder(const std::string& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool Matches(const std::string& name) const;
  void Open(QListWidgetItem* item);
  void NameChosen();
  void Choose();
  std::string Typed() const;
  void Refuse(const std::string& text);

  Mode mode_;
  std::string folder_;
  std::vector<std::vector<std::string>> patterns_;  // per file type
  std::vector<std::string> chosen_;
  QLineEdit* path_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* types_ = nullptr;
};
