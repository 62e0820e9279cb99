#include "typed_archive.h"

#include "archive_names.h"
#include "file_queries.h"
#include "utility_state.h"

std::string TypedArchive(const std::string& text) { return ArchivePathFor(text, Utility.DataFolder, HomeFolder()); }
