#pragma once
// What the main program does with a run-time error caught at event dispatch:
// a beep, the please-wait window out of the way, and the error report, from
// which the user ends the program or (after a C++ exception only) goes on.
#include <string>

#include "error_report.h"

// The report's version text from a file version "a.b.c.d": "a.b", with ".c"
// when c is above 0; a text whose number is not above 0 (such as "-") as it is.
std::string ErrorVersionText(const std::string& fileVersion);

// The file version of the running program's own file.
std::string ProgramFileVersion();

void ErrorHandler(const RunTimeError& error);
