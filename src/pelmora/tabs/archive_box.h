#pragma once
// The restore tab's information box: the listing of the archive named, and the
// restore logs below it.
#include <string>

// Fills box 24 with the archive's listing (first line showing, caret at the
// start), enables the original-paths box only when the archive has entries,
// and returns the listing's summary.
std::string ShowArchiveListing(const std::string& archive);
// Puts a line in front of the box's text when the box is not blank.
void PrefixArchiveBox(const std::string& line);
// Appends to the box's text, leaving nothing selected.
void AppendToArchiveBox(const std::string& text);
void ClearArchiveBox();
// The box's text with the program's "\r\n" line ends.
std::string ArchiveBoxText();
