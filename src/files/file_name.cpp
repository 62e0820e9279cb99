#include "file_name.h"

#include "file_name_utf8.h"

std::string FileName::Shown() const { return FileNameUtf8(bytes_); }
