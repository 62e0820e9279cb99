#include "archive_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include "archive_listing.h"
#include "text_scan.h"
#include "utility_controls.h"
#include "utility_ids.h"

namespace {

QPlainTextEdit* Box() { return Gadget<QPlainTextEdit>(GadgetArchiveInfo); }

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
