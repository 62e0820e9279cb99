#pragma once
// The one way the programs ask for a file or a folder: the toolkit's dialog
// (the desktop's own where the platform offers one) for a folder whose path and
// names are UTF-8, the programs' own (file_chooser.h) for a folder that is
// named otherwise or holds a name that is (a data folder copied from the
// Windows version), which the toolkit's can neither start in nor hand back.
#include <string>
#include <vector>

#include "file_question.h"

class QWidget;

// The full paths chosen, as bytes; none when cancelled.
std::vector<std::string> AskFileQuestion(QWidget* owner, const FileQuestion& question);
