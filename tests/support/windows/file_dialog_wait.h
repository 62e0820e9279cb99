#pragma once
// The file dialog a command brings up, whichever it is: the toolkit's (its
// widgets of its own in tests) or the programs' own. Both name their file-name
// field "fileNameEdit" and their list "listView".
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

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
// keyboard lacks is put in as a keyboard's input method does); the toolkit's
// completion list that typing opens is closed again, as a user who goes on
// with the mouse does.
inline void TypeKeys(QLineEdit& field, const QString& text) {
  for (const QChar c : text) {
    if (c.unicode() < 0x80) QTest::keyClick(&field, c.toLatin1());
    else field.insert(QString(c));
  }
  if (QCompleter* completer = field.completer()) completer->popup()->hide();
}
