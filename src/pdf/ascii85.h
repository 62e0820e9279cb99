#pragma once
// ASCII85 encoding of embedded font programs, closed by "~>", no line breaks.
#include <string>
#include <string_view>

std::string Ascii85Encode(std::string_view bytes);
