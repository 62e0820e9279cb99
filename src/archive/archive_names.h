#pragma once
// Archive names as the utility's fields hold them: file and folder parts
// (path_parts.h), the ".zip" rules and the date suffix.
#include <string>
#include <string_view>

#include "date64.h"
#include "path_parts.h"

// The last four characters are ".zip" in any letter case.
bool EndsWithZip(std::string_view name);

// A name from the file dialog: without an extension it gets one ("backup." ->
// "backup.zip", "backup" -> "backup.zip"); the extension of the file part, or
// "" when it has none.
std::string WithExtension(std::string_view path);
std::string ExtensionOf(std::string_view path);

// The archive a typed name means, as a whole path, the same on every tab: the
// text without the blanks around it; a full path as it is, one from "~/" in
// the home folder, and any other, a bare name or one with folders, below the
// data folder, which the field shows, not below the folder the utility happens
// to run in. "" for a blank name.
std::string ArchivePathFor(std::string_view field, const std::string& dataFolder, const std::string& homeFolder);

// The date suffix of the backup name: its trimmed file part loses its last four
// characters and gets the day as yymmdd and ".zip", shortened before them where
// the name would grow too long (file_name_length.h); the other way it loses its
// last ten characters and gets ".zip". A blank file part stays as it is.
std::string WithDateSuffix(std::string_view field, Date64 today);
std::string WithoutDateSuffix(std::string_view field);
