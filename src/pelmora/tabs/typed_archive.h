#pragma once
// The archive a name typed into the backup or the restore field means: one
// reading for both tabs, so that Restore finds what Backup wrote under the
// same name (archive_names.h, from the data folder and the home folder).
#include <string>

// The whole path, or "" for a blank name.
std::string TypedArchive(const std::string& text);
