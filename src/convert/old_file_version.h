#pragma once
// Which program version wrote an old data file. Versions 6 to 8 wrote it on the
// first line ("7.1", "8"); version 9 and later keep it in the [version] key
// `ver`. Single precision, as the comparisons with 6, 7.1, 8, 9 and 10 were
// always made: 7.1 read from a file must count as "at least 7.1".
#include <string>
#include <string_view>

// The old file's bytes as the translators read them: without a leading UTF-8
// byte-order mark, which an editor may have put before the version line,
// without the Ctrl-Z that old programs and editors ended a text file with
// (and what follows it, when that is only more of them, blanks and line
// ends), and with every line ended by CR LF, a lone CR or LF counting as a
// line end as it does in the line-by-line versions.
std::string OldFileText(std::string_view content);

// From the file's whole content (Windows-1252 bytes): the first line read as a
// decimal number when it holds a ".", else its leading whole number; when that
// gives 0, the leading digits of `ver`.
float OldFileVersion(std::string_view content);

// Whether the content is a loan data file of some version, by what the data
// files begin with: versions 6 to 8 (and those before them) with a first line
// that holds the version number alone ("7.1"; "7,1" where the file was saved
// under other regional settings); versions 9 and 10 as INI-style files with
// the data file's comment line or its sections. Only the beginning counts, so
// a loan file cut short or damaged further on is still one; a letter, a
// picture or an empty file is not.
bool IsLoanDataFile(std::string_view content);

// The version rounded to a whole number, halves to the even neighbour, as
// decimal digits ("7.1" gives "7", "8.5" gives "8").
std::string RoundedVersionText(float version);
