#pragma once
// Starting another program. Its path, its arguments and its working folder
// reach it as the bytes they are, a name that is not UTF-8 included: they
// never pass through text, which would garble such a name, and never through
// a shell, so no character in them can change what is run. The program then
// runs on by itself and outlives us; only when asked, a watcher of its own
// waits for it and tells how it ended, while our events go on.
#include <string>
#include <vector>

#include "program_end_watch.h"

// Starts the program file `program` with `arguments`, in `folder` (empty: the
// current directory); a `program` named without a folder is looked for in the
// folders of PATH. False when it could not be started: no such file, not a
// program we may run, or the folder missing. When it started, `ended` (when
// given) is told from the event loop how it ended.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments,
                  const std::string& folder = "", ProgramEnded ended = {});

// Opens the file `path` in the program the desktop associates with its type,
// handed the path as its bytes; false when no program could be started. When
// the desktop's opener was started, `ended` (when given) is told how it ended:
// an opener that finds no program for the file ends with a failure.
bool OpenInAssociatedProgram(const std::string& path, ProgramEnded ended = {});
