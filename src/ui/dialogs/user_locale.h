#pragma once
// The user's locale as the shared routines take it, read from the desktop's
// locale settings once at start-up by each program.
#include <QLocale>
#include <QString>

#include <string>

#include "locale_settings.h"
#include "locale_source.h"

// Separators, names and the currency format from `user`; the short-date
// picture and its separator from `dates`, which is `user` for the main
// program and the backup utility, and the locale without the user's own
// changes for the converter.
LocaleSource UserLocaleSource(const QLocale& user, const QLocale& dates);
inline LocaleSource UserLocaleSource(const QLocale& locale) { return UserLocaleSource(locale, locale); }

// The first run of characters between two date fields of the picture, quotes
// removed; "/" when the picture has none.
std::string DateSeparatorOf(const QString& picture);
