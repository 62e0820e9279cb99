#pragma once
// The utility's file and folder dialog. It lists a folder from the file
// system's own names and hands back the bytes of what was chosen, so a file
// whose name is not UTF-8 can be listed, chosen and backed up like any other
// (the toolkit's dialog drops such names).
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
    ExistingFiles,  // several existing files at once
    Folder,         // one existing folder
  };

  // `filter` lists types as "Zip Files (*.zip)|*.zip|All Files|*.*"; `start` is
  // a file or folder path, or one whose name is a pattern ("folder/*.zip").
  FileChooser(QWidget* owner, const std::string& title, Mode mode, const std::string& filter,
              const std::string& start);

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

  Mode mode_;
  std::string folder_;
  std::vector<std::vector<std::string>> patterns_;  // per file type
  std::vector<std::string> chosen_;
  QLineEdit* path_ = nullptr;
  QListWidget* list_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* types_ = nullptr;
};
