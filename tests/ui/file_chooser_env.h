#pragma once
// The programs' own file dialog as its tests meet it: shown and active, its
// controls found by their object names, a folder of the test's own to list.
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "file_chooser.h"
#include "qt_test_env.h"

class FileChooserEnv : public QtTest {
 protected:
  // The dialog shown and active, as a user meets it.
  static std::unique_ptr<FileChooser> ShownChooser(const FileQuestion& question) {
    auto dialog = std::make_unique<FileChooser>(nullptr, question);
    ShowAndActivate(*dialog);
    return dialog;
  }
  static QListWidget& List(FileChooser& d) { return *d.findChild<QListWidget*>("listView"); }
  static QLineEdit& Name(FileChooser& d) { return *d.findChild<QLineEdit*>("fileNameEdit"); }
  static QLineEdit& LookIn(FileChooser& d) { return *d.findChild<QLineEdit*>("lookInEdit"); }
  // The names the list shows, in its order.
  static QStringList Listed(FileChooser& d) {
    QStringList names;
    for (int i = 0; i < List(d).count(); ++i) names << List(d).item(i)->text();
    return names;
  }

  QTemporaryDir dir_;
  const std::string base_ = dir_.path().toStdString();
};
