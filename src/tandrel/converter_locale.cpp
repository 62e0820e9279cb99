#include "converter_locale.h"

#include <QLocale>

#include "user_locale.h"

LocaleSource ConverterLocale() {
  const QLocale user = QLocale::system();
  return UserLocaleSource(user, QLocale(user.name()));
}
