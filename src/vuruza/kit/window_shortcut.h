#pragma once
// Keys a window answers wherever its focus is, each shortcut carrying its
// number as its object name.
#include <QKeySequence>
#include <QList>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <initializer_list>

inline QShortcut* AddShortcut(QWidget* window, int id, std::initializer_list<QKeySequence> keys) {
  auto* shortcut = new QShortcut(window);
  shortcut->setKeys(QList<QKeySequence>(keys));
  shortcut->setContext(Qt::WindowShortcut);
  shortcut->setObjectName(QString::number(id));
  return shortcut;
}
