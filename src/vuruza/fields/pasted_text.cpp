#include "pasted_text.h"

#include <QChar>

namespace {

bool IsLineBreak(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar(0x2028) || c == QChar(0x2029);
}

}  // namespace

PastedText AsTyped(const QString& pasted, const QString& refusedCharacters) {
  PastedText result;
  result.kept.reserve(pasted.size());
  for (qsizetype i = 0; i < pasted.size(); ++i) {
    const QChar c = pasted[i];
    if (c == u'\r' && i + 1 < pasted.size() && pasted[i + 1] == u'\n') continue;  // CR LF is one break
    if (IsLineBreak(c) || c == u'\t') {
      result.kept += u' ';
    } else if (c.unicode() < 32 || refusedCharacters.contains(c)) {
      if (!result.refused.contains(c)) result.refused += c;
    } else {
      result.kept += c;
    }
  }
  return result;
}
