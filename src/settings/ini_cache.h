#pragma once
// INI files are read once and kept parsed: a program reads hundreds of keys from
// one file in a row, and saving a loan writes hundreds. An entry is renewed when
// we write its file and dropped when the file on disk is no longer the one we read.
#include <functional>
#include <memory>
#include <string>

#include "atomic_file_write.h"
#include "file_content.h"
#include "ini_document.h"

// Calls `read` with the file's content; false when the file is missing or unreadable.
bool ReadIniFile(const std::string& path, const std::function<void(const IniDocument&)>& read);

// The file's content as a document that stays as it was read for as long as
// the caller holds it, without a copy: a later edit of the file through here
// changes a copy of its own. `content` is what the file held (file_content.h),
// taken from the bytes the document was parsed from or last written as. A null
// document when the file is missing or unreadable.
struct IniFileRead {
  std::shared_ptr<const IniDocument> document;
  FileContent content;
};
IniFileRead ReadIniFileShared(const std::string& path);

// Calls `edit` on the file's content (empty for a missing file) and, when it
// returns true, writes the result back atomically; `edit` returns false only when
// it changed nothing. Not ok when the file cannot be read (the step Create, no
// error known) or written (as the write failed, atomic_file_write.h); then the
// file is as it was. `held`, when given, receives what the file holds
// (nothing, for a missing file) before `edit` is called, with no second look at
// its bytes; `written`, when given, receives what a write put in the file.
AtomicWriteOutcome EditIniFile(const std::string& path, const std::function<bool(IniDocument&)>& edit,
                               FileContent* written = nullptr, FileContent* held = nullptr);
