#pragma once
// The width of a listing's text in characters: the information box's font
// gives each character of UTF-8 text one column.
#include <cstddef>
#include <string>

// The number of characters of UTF-8 text.
std::size_t CharacterCount(const std::string& text);
