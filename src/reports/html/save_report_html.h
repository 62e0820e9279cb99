#pragma once
// Saving the report on display as an HTML file the user names: the name is
// checked (a name too long for the file system is refused), the extension and
// replacing an existing file are asked about, and the document is written
// temp-then-rename in Windows-1252.
#include <string>

#include "ui.h"

// Returns the path written, or "" when nothing was written (every refusal has
// told the user why; an empty path ends silently).
std::string SaveReportAsHtml(Ui& ui, const std::string& path, const std::string& html);

// The save dialog's proposal: the data file's name with ".vnx" (any case)
// replaced by ".html", shortened before it where the name would grow too long
// (file_name_length.h); "" without a data file.
std::string DefaultReportFileName(const std::string& dataFileName);
