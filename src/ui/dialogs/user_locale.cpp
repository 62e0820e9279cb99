#include "user_locale.h"

#include <QChar>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace {

std::string Utf8(const QString& text) { return text.toStdString(); }

// Where the symbol and the sign stand around 1.1 in the locale's currency text.
int PositivePattern(const QString& text, const QString& symbol) {
  const bool before = text.startsWith(symbol);
  const bool spaced = text.contains(QChar(' ')) || text.contains(QChar(0xA0)) || text.contains(QChar(0x202F));
  return (before ? 0 : 1) + (spaced ? 2 : 0);
}

int NegativePattern(const QString& text, const QString& symbol) {
  const bool spaced = text.contains(QChar(' ')) || text.contains(QChar(0xA0)) || text.contains(QChar(0x202F));
  QString compact = text;
  compact.remove(QChar(0xA0)).remove(QChar(0x202F)).remove(' ');
  // Each shape of the text, by pattern number, with "$" for the symbol.
  static const char* const kShapes[] = {"($1.1)", "-$1.1", "$-1.1", "$1.1-", "(1.1$)", "-1.1$", "1.1-$", "1.1$-"};
  static const int kSpacedPattern[] = {14, 9, 12, 11, 15, 8, 13, 10};
  QString shape = compact;
  shape.replace(symbol, "$").replace(QChar(0x2212), "-").replace(QRegularExpression("\\d[\\d.,]*"), "1.1");
  for (int i = 0; i < 8; ++i)
    if (shape == kShapes[i]) return spaced ? kSpacedPattern[i] : i;
  return 1;
}

// The sizes of the groups right of the first one and of the rest, from the
// grouping of a long number.
void GroupSizes(const QLocale& locale, int& first, int& rest) {
  const QString text = locale.toString(static_cast<qlonglong>(1234567890));
  const QString group = locale.groupSeparator();
  if (group.isEmpty() || !text.contains(group)) {
    first = rest = 0;
    return;
  }
  const QStringList groups = text.split(group);
  first = static_cast<int>(groups.last().size());
  rest = groups.size() > 2 ? static_cast<int>(groups[groups.size() - 2].size()) : first;
}

}  // namespace

std::string DateSeparatorOf(const QString& picture) {
  QString separator;
  bool afterField = false;
  for (QChar c : picture) {
    const bool field = c == 'd' || c == 'M' || c == 'y';
    if (field && !separator.isEmpty()) break;
    if (field) afterField = true;
    else if (afterField && c != '\'') separator += c;
  }
  return separator.isEmpty() ? "/" : Utf8(separator);
}

LocaleSource UserLocaleSource(const QLocale& user, const QLocale& dates) {
  LocaleSource source;
  source.thousandsSeparator = Utf8(user.groupSeparator());
  source.decimalSeparator = Utf8(user.decimalPoint());
  const QString picture = dates.dateFormat(QLocale::ShortFormat);
  source.shortDatePicture = Utf8(picture);
  source.dateSeparator = DateSeparatorOf(picture);
  source.localeDateSeparator = source.dateSeparator;
  for (int m = 0; m < 12; ++m) {
    source.monthNames[m] = Utf8(user.monthName(m + 1, QLocale::LongFormat));
    source.abbrevMonthNames[m] = Utf8(user.monthName(m + 1, QLocale::ShortFormat));
  }
  for (int d = 0; d < 7; ++d) {
    const int qtDay = d == 0 ? 7 : d;  // Sunday first here, Monday first in Qt
    source.dayNames[d] = Utf8(user.dayName(qtDay, QLocale::LongFormat));
    source.abbrevDayNames[d] = Utf8(user.dayName(qtDay, QLocale::ShortFormat));
  }
  const QString symbol = user.currencySymbol(QLocale::CurrencySymbol);
  source.currencySymbol = Utf8(symbol);
  const QString one = user.toCurrencyString(1.1);
  const int point = static_cast<int>(one.indexOf(user.decimalPoint()));
  int decimals = 0;
  for (int i = point + 1; point >= 0 && i < one.size() && one[i].isDigit(); ++i) ++decimals;
  source.currencyDecimals = decimals;
  source.leadingZero = user.toString(0.5, 'f', 1).startsWith('0');
  GroupSizes(user, source.currencyGroupFirst, source.currencyGroupRest);
  if (!symbol.isEmpty()) {
    source.currencyPositivePattern = PositivePattern(one, symbol);
    source.currencyNegativePattern = NegativePattern(user.toCurrencyString(-1.1), symbol);
  }
  return source;
}
