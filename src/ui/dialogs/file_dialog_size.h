#pragma once
// The size the user last gave the file dialog, kept in the settings store so
// that every dialog of every program opens at it, also after a restart.
#include <QSize>

// The size kept; `fallback` when none is, or when what is kept is no size.
QSize KeptFileDialogSize(QSize fallback);
void KeepFileDialogSize(QSize size);
