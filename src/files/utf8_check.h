#pragma once
// Whether bytes are text: file names and archive entry names are bytes, and
// only well-formed UTF-8 may be treated as UTF-8.
#include <cstddef>
#include <string_view>

// Well-formed UTF-8: no stray or missing continuation bytes, no over-long forms,
// no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

// The bytes of the character `bytes` starts with: a well-formed UTF-8
// sequence whole, any other byte alone (0 for no bytes).
std::size_t Utf8CharacterLength(std::string_view bytes);

// Every byte below 0x80: the same text read as UTF-8 or in any 8-bit code page.
bool IsAscii(std::string_view bytes);
// How many bytes below 0x80 the bytes begin with: all of them for ASCII.
std::size_t AsciiPrefixLength(std::string_view bytes);
