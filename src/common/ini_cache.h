#pragma once
// INI files are read once and kept parsed: a program reads hundreds of keys from
// one file in a row, and saving a loan writes hundreds. An entry is renewed when
// we write its file and dropped when the file on disk is no longer the one we read.
#include <functional>
#include <string>

#include "ini_document.h"

// Calls `read` with the file's content; false when the file is missing or unreadable.
bool ReadIniFile(const std::string& path, const std::function<void(const IniDocument&)>& read);

// Calls `edit` on the file's content (empty for a missing file) and, when it
// returns true, writes the result back atomically; `edit` returns false only when
// it changed nothing. False when the file cannot be read or written; then the
// file is as it was.
bool EditIniFile(const std::string& path, const std::function<bool(IniDocument&)>& edit);
