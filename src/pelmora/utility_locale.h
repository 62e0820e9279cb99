#pragma once
// The date mask the utility shows dates with, from the user's short-date
// picture: LocaleSetup makes the picture all-numeric with a four-digit year and
// builds UserDateMask from it and the date separator found in the picture.
#include <QString>

#include "locale_settings.h"

LocaleSource UtilityLocaleSource(const QString& shortDatePicture);
