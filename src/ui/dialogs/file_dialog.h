#pragma once
// The one way the programs ask for a file or a folder: the programs' own
// dialog (file_chooser.h), for every open, save, export and browse, since the
// toolkit's, and the desktop's, can neither list nor hand back a name that is
// not UTF-8 (a data folder copied from the Windows version), nor go into a
// folder so named.
#include <vector>

#include "file_name.h"
#include "file_question.h"

class QWidget;

// The full paths chosen; none when cancelled.
std::vector<FileName> AskFileQuestion(QWidget* owner, const FileQuestion& question);
