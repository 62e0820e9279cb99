#pragma once
// The file dialog a command brings up (the programs' own, file_chooser.h), and
// what a user does in it: names typed, rows clicked, folders gone into.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChar>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "file_chooser.h"
#include "file_name_items.h"

// The file dialog that is up and active, the focus given; null when none is.
inline QDialog* ShownFileDialog() {
  auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
  if (!dialog || !dialog->isVisible() || !dialog->isActiveWindow()) return nullptr;
  if (!dialog->findChild<QLineEdit*>("fileNameEdit")) return nullptr;
  return dialog;
}

// Types `path` whole into the dialog's name field and presses Enter there.
inline void TypeIntoFileDialog(QDialog& dialog, const QString& path) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  name->setText(path);
  QTest::keyClick(name, Qt::Key_Return);
}

// Types `text` key by key into `field` as a user does (a letter the test
// keyboard lacks is put in as a keyboard's input method does); a completion
// list that typing opens is closed again, as a user who goes on with the mouse
// does.
inline void TypeKeys(QLineEdit& field, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(&field, c.toLatin1());
    else field.insert(QString(c));
  }
  if (QCompleter* completer = field.completer()) completer->popup()->hide();
}

// Types `text` key by key into whatever has the focus now, as a user who only
// types does; a letter the test keyboard lacks comes as the key event of its
// character.
inline void TypeAtFocus(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(focus, c.toLatin1());
    else QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Works the file dialog while `open` brings it up: `act` is called on it, once
// it is active, until it says it is done (it then closes the dialog itself). A
// dialog that stays open for a minute is cancelled, so a test fails rather than
// waits for ever.
inline void WorkFileChooser(const std::function<void()>& open, const std::function<bool(FileChooser&)>& act) {
  QTimer poll;
  int waited = 0;
  bool done = false;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    waited += 20;
    FileChooser* dialog = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (auto* shown = dynamic_cast<FileChooser*>(widget); shown && shown->isVisible() && shown->isActiveWindow())
        dialog = shown;
    if (!dialog) {
      if (done) poll.stop();
      return;
    }
    if (waited > 60000) {
      ADD_FAILURE() << "the file dialog stayed open";
      dialog->reject();
      return;
    }
    if (!done) done = act(*dialog);
  });
  poll.start(20);
  open();
}

// The names a file dialog lists, as it shows them.
inline QStringList ChooserNames(FileChooser& dialog) {
  QStringList names;
  auto* list = dialog.findChild<QTreeWidget*>("listView");
  for (int row = 0; list && row < list->topLevelItemCount(); ++row) names << list->topLevelItem(row)->text(0);
  return names;
}

// A click, or a double click, on the item of the dialog's list that shows
// `shown`, scrolled into sight, as a user gives it: a double click is a click
// and then a second press that the window system reports as a double click,
// and its release; false when no item shows it.
inline bool ClickItem(FileChooser& dialog, const QString& shown, bool twice = false) {
  auto* list = dialog.findChild<QTreeWidget*>("listView");
  const auto found = list->findItems(shown, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  list->scrollToItem(found.first());
  QWidget* viewport = list->viewport();
  const QPoint at = list->visualItemRect(found.first()).center();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
  if (!twice) return true;
  QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
  return true;
}
inline bool DoubleClickItem(FileChooser& dialog, const QString& shown) { return ClickItem(dialog, shown, true); }

// Clicks the button that answers the dialog (Open, Save or Choose).
inline void ClickAnswer(FileChooser& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  for (QAbstractButton* button : buttons->buttons())
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) QTest::mouseClick(button, Qt::LeftButton);
}

// Types a folder into the dialog's folder field and goes there.
inline void LookIn(FileChooser& dialog, const std::string& folder) {
  auto* look = dialog.findChild<QLineEdit*>("lookInEdit");
  look->setFocus();
  look->selectAll();
  QTest::keyClicks(look, QString::fromStdString(folder));
  QTest::keyClick(look, Qt::Key_Return);
}

// One step of a user's way from the folder the dialog shows down to `folder`
// below it: a double click on the next folder on the way, found by the name
// the list shows. True once the dialog shows `folder`; a folder that is not
// below, or a name that is not listed, fails the test.
inline bool StepDownTo(FileChooser& dialog, const std::string& folder) {
  const std::string& shown = dialog.Folder();
  if (shown == folder) return true;
  const std::string from = shown.ends_with('/') ? shown : shown + "/";
  if (!folder.starts_with(from)) {
    ADD_FAILURE() << folder << " is not below " << shown;
    dialog.reject();
    return true;
  }
  const std::string next = folder.substr(from.size(), folder.find('/', from.size()) - from.size());
  if (!DoubleClickItem(dialog, FileNameText(next))) {
    ADD_FAILURE() << FileNameText(next).toStdString() << " is not listed in " << shown;
    dialog.reject();
    return true;
  }
  return dialog.Folder() == folder;
}
