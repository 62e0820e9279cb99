#pragma once
// File names are bytes, not always UTF-8: a data file copied from the Windows
// version may be named in Windows-1252 ("caf\xE9.vnx"). Programs carry such a
// name as its bytes, so the file it names is the file they open, and show it
// (or write it into a Windows-1252 text such as the conversion log) as the
// characters it stands for.
#include <string>
#include <string_view>

// UTF-8 as it is; a byte that belongs to no UTF-8 character becomes the
// Windows-1252 character it stands for. Applied to a text that holds names
// among other words, it leaves the words alone.
std::string FileNameUtf8(std::string_view bytes);

