#pragma once
// The user's locale as the shared routines take it, read from the desktop's
// locale settings once at start-up.
#include <QLocale>

#include "locale_settings.h"

LocaleSource LocaleSourceFrom(const QLocale& locale);
