#pragma once
// The loan data file's line ends. Every writer of the format ends its lines
// in CR LF (a CR or LF inside a value is written as a blank), and its readers
// end a line at its LF. A carriage return alone is damage, left by an editor
// or a copying tool: a file whose lines all end so reads as one long line,
// with no section and no version, and one such line among lines ended in
// CR LF reads the line after it into its value, the key there lost without a
// word. The main program and the converter both tell such a file by this, and
// say so rather than read it either way.
#include <cstddef>
#include <string>
#include <string_view>

// The number (1 = the first) of the first line that ends in a carriage return
// alone, the lines counted as a text editor shows them (each CR LF, LF and
// lone CR ending one); 0 when no line does.
std::size_t FirstLineEndedByCrAlone(std::string_view bytes);

// What is wrong with the file's line ends, worded to follow "its" or "whose":
// "lines end in a carriage return (CR) alone" when it holds a CR and no LF;
// "line ends are mixed: line 7 ends in a carriage return (CR) alone" when some
// of its lines end in a CR alone; "" when none does.
std::string LineEndsFault(std::string_view bytes);

// The bytes with every carriage return alone made a line end (CR LF), as a
// text editor shows the file: what version a damaged file is can be told so.
std::string WithEveryCrALineEnd(std::string_view bytes);
