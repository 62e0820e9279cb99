#pragma once
// The loan data file's line ends. Every writer of the format ends its lines
// in CR LF, and its readers end a line at its LF: a file whose lines end in a
// carriage return alone (saved so by an editor, or copied by a tool that
// dropped the LFs) reads as one long line, with no section and no version.
// The main program and the converter both tell such a file by this, and say
// so rather than call it a file of another version.
#include <string_view>

// Whether the file's lines end in a carriage return alone: it holds a CR and no LF.
bool LinesEndInCrAlone(std::string_view bytes);
