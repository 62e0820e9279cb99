#include "archive_box.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextCursor>

#include <cstddef>

#include "archive_listing.h"
#include "file_name_items.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_ids.h"

namespace {

QPlainTextEdit* Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo); }

// The size of the box's font as the window gives it.
constexpr const char* kDesignPoints = "designPoints";
// Smaller than this the listing no longer reads well.
constexpr double kSmallestPoints = 6.0;

// The listing's columns in sight: the box's font gives way, half a point at a
// time from the window's, until `columns` characters fit across the box (its
// scroll bar up); a listing without entries has the window's font.
void FitColumns(QPlainTextEdit* box, std::size_t columns) {
  if (!box->property(kDesignPoints).isValid()) box->setProperty(kDesignPoints, box->font().pointSizeF());
  QFont font = box->font();
  font.setPointSizeF(box->property(kDesignPoints).toDouble());
  // The caret's pixel at the end of a line takes room too.
  const double room = box->width() - 2 * box->frameWidth() - box->verticalScrollBar()->sizeHint().width() -
                      2 * box->document()->documentMargin() - 1;
  while (columns > 0 && font.pointSizeF() > kSmallestPoints &&
         QFontMetricsF(font, box).horizontalAdvance(QString(static_cast<qsizetype>(columns), '0')) > room)
    font.setPointSizeF(font.pointSizeF() - 0.5);
  box->setFont(font);
}

// The editor keeps one line break, "\n". Entry names are shown as the data
// file list shows them.
QString Shown(const std::string& text) { return FileNameText(textkit::ReplaceAll(text, "\r\n", "\n")); }

void SetBoxText(const std::string& text) {
  QPlainTextEdit* box = Box();
  if (!box) return;
  box->setPlainText(Shown(text));
  box->moveCursor(QTextCursor::Start);
  box->verticalScrollBar()->setValue(0);
}

}  // namespace

std::string ArchiveBoxText() {
  QPlainTextEdit* box = Box();
  return box ? textkit::ReplaceAll(box->toPlainText().toStdString(), "\n", "\r\n") : "";
}

std::string ShowArchiveListing(const std::string& archive) {
  const ArchiveListing listing = ListArchiveContents(archive);
  if (QPlainTextEdit* box = Box()) FitColumns(box, listing.columnsWidth);
  SetBoxText(listing.text);
  EnableGadget(GadgetOriginalPaths, listing.entries >= 1);
  return listing.summary;
}

void PrefixArchiveBox(const std::string& line) {
  const std::string text = ArchiveBoxText();
  if (!textkit::Trim(text).empty()) SetBoxText(line + text);
}

void AppendToArchiveBox(const std::string& text) {
  QPlainTextEdit* box = Box();
  if (!box) return;
  box->setPlainText(box->toPlainText() + Shown(text));
  box->moveCursor(QTextCursor::End);  // the log in view, nothing selected
}

void ClearArchiveBox() {
  if (QPlainTextEdit* box = Box()) box->clear();
}
