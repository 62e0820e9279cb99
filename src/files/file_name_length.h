#pragma once
// How long a file's name may be: the file systems the programs run on hold at
// most 255 bytes of a name, its folders apart. A name the programs make from
// another (a report or an export named after its loan, a backup with the day
// added) is shortened before what is added, so that it fits; a name the user
// typed that does not fit is refused in words that say why.
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t kLongestFileName = 255;

// Whether the name of `path` (after its last "/") holds more bytes than a name may.
bool FileNameTooLong(std::string_view path);

// `path` + `added` (an extension, a date and an extension), the name of `path`
// shortened at its end as far as the whole name needs to fit; its folder part
// stays as it is. A character is never cut: a UTF-8 character of several bytes
// goes whole or not at all (a name not in UTF-8 shows each other byte as a
// character of its own).
std::string FittedName(std::string_view path, std::string_view added);

// What refuses `path` as a name typed too long: its name, how long it is and
// how long a name may be.
std::string FileNameTooLongMessage(std::string_view path);
