#pragma once
// The entry names of an archive listing in a column of a given width. A name
// that fits is shown whole; a longer one keeps its file-name part whole and
// loses the middle of its folder part to "...". Names that would then read
// alike are shown whole, so no two different entries read the same.
#include <cstddef>
#include <string>
#include <vector>

// Widths and names count characters (UTF-8). A name is never cut below its
// file-name part: such a shown name is wider than the column.
std::vector<std::string> ListedNames(const std::vector<std::string>& names, std::size_t width);

// The number of characters of UTF-8 text.
std::size_t CharacterCount(const std::string& text);
