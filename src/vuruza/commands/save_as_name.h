#pragma once
// The rules a name chosen in the Save As dialog must pass before the loan is
// written under it. No dialogs here: the command asks the user, these decide.
#include <string>

#include "file_dialogs.h"
#include "file_name.h"

enum class SaveAsVerdict {
  Accept,       // write the file under the name
  WrongType,    // an extension other than .vnx
  IllegalName,  // empty, or a character no file name may hold
  TooLong,      // more bytes than a file name may hold (file_name_length.h)
  Exists,       // a file of that name is there already
};

struct SaveAsName {
  std::string path;  // the chosen name with ".vnx" added when it had no extension
  SaveAsVerdict verdict = SaveAsVerdict::Accept;
};

// Judges a name as the dialog returned it (trimmed, not empty).
SaveAsName CheckSaveAsName(const std::string& chosen);

// The dialog starts in `folder` (LoanFileFolder) with the current data file's
// name, or with none.
FileDialogRequest SaveAsRequest(const std::string& dataFileName, const std::string& folder);

// The path as the "File Already Exists" question shows it: its text with the
// letters raised to capitals the way the Windows-1252 code page pairs them
// (a to z, and the characters of bytes 224 to 255); other characters as they are.
std::string CapitalsForMessage(const FileName& path);
