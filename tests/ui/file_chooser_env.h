#pragma once
// The programs' own file dialog as its tests meet it: shown and active, its
// controls found by their object names, a folder of the test's own to list.
#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "file_chooser.h"
#include "file_dialog_wait.h"
#include "file_name.h"
#include "file_question.h"
#include "message_box.h"
#include "qt_test_env.h"

class FileChooserEnv : public QtTest {
 protected:
  // The toolkit removes no name that is not UTF-8, and the tests make such names.
  ~FileChooserEnv() override {
    std::error_code error;
    std::filesystem::remove_all(base_, error);
  }
  // The dialog shown and active, as a user meets it.
  static std::unique_ptr<FileChooser> ShownChooser(const FileQuestion& question) {
    auto dialog = std::make_unique<FileChooser>(nullptr, question);
    ShowAndActivate(*dialog);
    return dialog;
  }
  static QTreeWidget& List(FileChooser& d) { return *d.findChild<QTreeWidget*>("listView"); }
  static QLineEdit& Name(FileChooser& d) { return *d.findChild<QLineEdit*>("fileNameEdit"); }
  static QLineEdit& LookIn(FileChooser& d) { return *d.findChild<QLineEdit*>("lookInEdit"); }
  // The row that shows `shown`; null when none does.
  static QTreeWidgetItem* Row(FileChooser& d, const QString& shown) {
    const auto found = List(d).findItems(shown, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
  }
  // The paths chosen, as bytes.
  static std::vector<std::string> ChosenPaths(const FileChooser& d) {
    std::vector<std::string> paths;
    for (const FileName& chosen : d.Chosen()) paths.push_back(chosen.Bytes());
    return paths;
  }

  QTemporaryDir dir_;
  const std::string base_ = dir_.path().toStdString();
  // A message box no test scripted fails the test instead of waiting for a click.
  ScriptedMessageBoxes unscripted_{{}, FailOnUnexpectedBox()};
};
