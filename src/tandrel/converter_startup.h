#pragma once
// The converter's start-up: its locale settings, the display check, the main
// window and the start notice.
#include <QLocale>
#include <QWidget>

#include "locale_settings.h"

// Numbers with the user's separators; the date separator and the short-date
// format as the locale has them, without the user's own changes.
LocaleSource ConverterLocaleSource(const QLocale& user, const QLocale& plain);

// Everything up to the event loop. The shown main window, or nullptr when the
// user chose to end at the display question.
QWidget* StartConverter();
