#include "shown_text_box.h"

#include <QChar>
#include <QFontMetricsF>
#include <QFrame>
#include <QMimeData>
#include <QPalette>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextOption>

#include <algorithm>

#include "gadget_registry.h"

namespace {

// Joins the characters on either side of it into one word, unseen, and takes
// no room of its own, not even a line's height (the word joiner comes from
// another font, whose lines are taller).
constexpr QChar kJoiner(0x200D);

QString WithoutJoiners(QString text) { return text.remove(kJoiner); }

// What is copied from the box is the text as it was given.
class JoinedTextBox : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  QMimeData* createMimeDataFromSelection() const override {
    auto* data = new QMimeData;
    data->setText(WithoutJoiners(textCursor().selection().toPlainText()));
    return data;
  }
};

}  // namespace

QPlainTextEdit* ShownTextBox(QWidget* parent, int id, QRect at, const QFont& font) {
  auto* text = new JoinedTextBox(parent);
  text->setFrameStyle(QFrame::NoFrame);
  text->setFont(font);
  text->setReadOnly(true);
  text->setFocusPolicy(Qt::NoFocus);
  text->setContextMenuPolicy(Qt::NoContextMenu);
  text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  text->document()->setDocumentMargin(0);
  QPalette palette = text->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  text->setPalette(palette);
  text->setGeometry(at);
  RegisterGadget(id, text);
  return text;
}

void ShowText(QPlainTextEdit& box, const QString& text) {
  const QFontMetricsF metrics(box.font());
  const qreal room = box.viewport()->width() - 2 * box.document()->documentMargin();
  QString joined;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  qsizetype folders = 0;  // where the path's folders start after its root's "/"
  bool path = false, fits = true;
  for (qsizetype end = breaks.toNextBoundary(); end != -1; start = end, end = breaks.toNextBoundary()) {
    if (start == 0 || text.at(start - 1).isSpace()) {
      qsizetype wordEnd = start;
      while (wordEnd < text.size() && !text.at(wordEnd).isSpace()) ++wordEnd;
      const QString word = text.mid(start, wordEnd - start);
      const qsizetype root = word.indexOf('/');
      path = root >= 0 && std::none_of(word.begin(), word.begin() + root, [](QChar c) { return c.isLetterOrNumber(); });
      folders = start + root + 1;
      fits = metrics.horizontalAdvance(word) <= room;
    }
    joined += text.mid(start, end - start);
    if (!path || end >= text.size() || text.at(end - 1).isSpace()) continue;
    const bool afterFolder = end > folders && text.at(end - 1) == QChar('/');
    if (fits || !afterFolder) joined += kJoiner;
  }
  box.setPlainText(joined);
}

QString ShownText(const QPlainTextEdit& box) { return WithoutJoiners(box.toPlainText()); }
