#pragma once
// Our files keep the Windows-1252 byte layout; inside the program text is UTF-8.
#include <string>
#include <string_view>

// Appends the UTF-8 bytes of a character up to U+FFFF, as the code page
// converters do.
void AppendUtf8(std::string& out, char32_t cp);
// Every byte becomes its character; the five unassigned bytes map to U+FFFD.
std::string Cp1252ToUtf8(std::string_view bytes);
// Characters outside Windows-1252 (and malformed UTF-8 sequences) become "?".
std::string Utf8ToCp1252(std::string_view text);
// The characters of the text that Windows-1252 cannot hold, each once, in the
// order of their first appearance (a malformed sequence counts as U+FFFD);
// empty when Utf8ToCp1252 keeps every character.
std::string CharactersOutsideCp1252(std::string_view text);
