#pragma once
// A path's file and folder parts, split at its last "/" (or "\", as names
// typed the Windows way still are).
#include <string>
#include <string_view>

// The text after the last separator (all of it when there is none).
std::string FilePart(std::string_view path);
// The text up to and including the last separator ("" when there is none).
std::string FolderPart(std::string_view path);
