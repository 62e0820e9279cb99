#pragma once
// File names are bytes, not always UTF-8: a data file copied from the Windows
// version may be named in Windows-1252 ("caf\xE9.vnx"). The window shows such a
// name readably and carries its bytes beside the text it shows, so the file it
// names is the file the backup reads.
#include <QString>

#include <string>
#include <string_view>

// UTF-8 shown as it is; a byte that belongs to no UTF-8 character shown as the
// Windows-1252 character it stands for.
QString FileNameText(std::string_view bytes);
