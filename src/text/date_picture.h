#pragma once
// Writes a calendar day by a desktop short-date picture: d dd ddd dddd,
// M MM MMM MMMM, y yy yyyy, text in single quotes ('' for a quote itself);
// any other character is copied.
#include <cstdint>
#include <string>
#include <string_view>

#include "locale_source.h"

std::string FormatDatePicture(std::string_view picture, int32_t year, int32_t month, int32_t day,
                              const LocaleSource& names);
