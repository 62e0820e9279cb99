#pragma once
// What a file or folder dialog is asked, whichever dialog asks it
// (file_dialog.h), and the rules its answer must pass. Paths are bytes.
#include <string>
#include <vector>

#include "file_type.h"

enum class FileChoice {
  OneFile,        // one name, existing or new; its folder must exist
  SaveFile,       // the same, to save to
  ExistingFile,   // one existing file
  FileToOpen,     // one file to open; a name that names none is handed back for the caller to ask about
  ExistingFiles,  // several existing files at once
  Folder,         // one existing folder
};

struct FileQuestion {
  std::string title;
  FileChoice choice = FileChoice::ExistingFile;
  std::vector<FileType> types;  // none for a folder
  std::string folder;           // where it starts (StartFolder)
  std::string name;             // filled in; a pattern ("*.zip") fills in nothing
  std::string dataFolder{};     // the data folder, one of the places offered; "" offers none
};

// The folder the dialog starts in: the question's when it exists, else the
// nearest folder above it that does; for a question of no folder the current
// folder, else the root.
std::string StartFolder(const FileQuestion& question);

// A file type's pattern as names are matched with: Windows' "*.*" is every
// name, also one without a dot.
std::string NamePattern(const std::string& pattern);
// The extension a pattern of one extension gives its names (".vnx" for
// "*.vnx"); "" for any other pattern.
std::string PatternExtension(const std::string& pattern);

// The message that refuses `path` as an answer to `choice`: a folder or file
// that should exist and does not; "" when it passes. A file to open may be
// missing: its caller says so in its own words.
std::string ChoiceRefusal(FileChoice choice, const std::string& path);

// `typed` as a path: from `folder` when it is relative, without "." or ".."
// and without a final "/" (but for the root).
std::string TidiedPath(const std::string& folder, const std::string& typed);

// `typed` as the path it names: "~" and a path starting "~/" from the home
// folder, tidied, and its parts found on disk as PathOnDisk finds them.
std::string TypedPath(const std::string& folder, const std::string& typed);

// `path` with each part that names nothing by its bytes taken as the entry of
// its folder whose name shows as that part (file_name_utf8.h), so that a name
// of Windows-1252 bytes is typed as the characters shown for it. A part that
// no entry shows stays as typed.
std::string PathOnDisk(const std::string& path);
