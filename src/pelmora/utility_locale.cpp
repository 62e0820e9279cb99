#include "utility_locale.h"

#include <QRegularExpression>

namespace {

// What stands between the first two fields of the picture, quotes left out; "/" when nothing does.
std::string SeparatorOf(const QString& picture) {
  static const QRegularExpression between("[dMy]+'?([^dMy']+)'?[dMy]");
  const QRegularExpressionMatch match = between.match(picture);
  return match.hasMatch() ? match.captured(1).toStdString() : "/";
}

}  // namespace

LocaleSource UtilityLocaleSource(const QString& shortDatePicture) {
  LocaleSource source;
  source.shortDatePicture = shortDatePicture.toStdString();
  source.dateSeparator = SeparatorOf(shortDatePicture);
  source.localeDateSeparator = source.dateSeparator;
  return source;
}
