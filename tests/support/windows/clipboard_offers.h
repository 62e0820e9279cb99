#pragma once
// What another program leaves on the clipboard, put there for a test's paste.
// Offscreen the clipboard stays in the test's own process; under a real X
// server (tests/vuruza/x_paste) another process owns it.
#include <QChar>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QString>

inline void OfferOnClipboard(QMimeData* offer) { QGuiApplication::clipboard()->setMimeData(offer); }

inline void OfferTextOnClipboard(const QString& text) {
  auto* offer = new QMimeData;
  offer->setText(text);
  OfferOnClipboard(offer);
}

// The clipboard as a paste finds it when its owner has not answered yet, or
// has gone: no format at all.
inline void OfferNothingOnClipboard() { OfferOnClipboard(new QMimeData); }

// Formatted text first, as a word processor or a browser offers it, and the
// plain text beside it.
inline void OfferRichAndPlainOnClipboard(const QString& markdown, const QString& html, const QString& plain) {
  auto* offer = new QMimeData;
  offer->setData("text/markdown", markdown.toUtf8());
  offer->setHtml(html);
  offer->setText(plain);
  OfferOnClipboard(offer);
}

// A thousand characters on twenty lines, as a disclaimer copied from a document.
inline QString ThousandCharactersOnTwentyLines() {
  QString text;
  for (int line = 0; line < 20; ++line) text += QString(49, QChar('a' + line)) + '\n';
  return text;
}
