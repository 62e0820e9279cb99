#pragma once
// The locale values the converter runs under, from the desktop's locale.
#include "locale_source.h"

// The user's number separators and names; the short-date format as the locale
// has it, without the user's own changes. The old files are read in the U.S.
// form whatever these are.
LocaleSource ConverterLocale();
