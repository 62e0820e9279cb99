#include "message_box.h"

#include "file_name_items.h"
#include "fresh_input_only.h"
#include "message_box_codes.h"
#include "screen_fit.h"
#include "whole_title.h"
#include "window_opening.h"

#include <QAbstractButton>
#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QGuiApplication>
#include <QMargins>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QTextBoundaryFinder>

#include <utility>

namespace {

ScriptedMessageBoxes* g_script = nullptr;

struct ButtonSet {
  std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // in screen order
  int dismissive;
};

ButtonSet ButtonsFor(int flags) {
  switch (mb::ButtonsOf(flags)) {
    case mb::OkCancel: return {{{QMessageBox::Ok, mb::IdOk}, {QMessageBox::Cancel, mb::IdCancel}}, mb::IdCancel};
    case mb::YesNoCancel:
      return {{{QMessageBox::Yes, mb::IdYes}, {QMessageBox::No, mb::IdNo}, {QMessageBox::Cancel, mb::IdCancel}},
              mb::IdCancel};
    case mb::YesNo: return {{{QMessageBox::Yes, mb::IdYes}, {QMessageBox::No, mb::IdNo}}, mb::IdNo};
    default: return {{{QMessageBox::Ok, mb::IdOk}}, mb::IdOk};
  }
}

QMessageBox::Icon IconFor(int flags) {
  switch (mb::IconOf(flags)) {
    case mb::IconStop: return QMessageBox::Critical;
    case mb::IconQuestion: return QMessageBox::Question;
    case mb::IconExclamation: return QMessageBox::Warning;
    case mb::IconInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

size_t DefaultIndex(int flags, size_t count) {
  size_t index = 0;
  if (mb::DefaultButtonOf(flags) == mb::DefButton2) index = 1;
  if (mb::DefaultButtonOf(flags) == mb::DefButton3) index = 2;
  return index < count ? index : 0;
}

// Lets a line break inside a word, where the box would show no more of it.
constexpr QChar kBreakHere(0x200B);
// A word this long could be wider than a box: a path breaks after its folders,
// but a file's name alone may run to 255 characters.
constexpr qsizetype kLongWord = 40;

// `text` with a break allowed between any two characters of a word too long
// for a line, which the box would otherwise cut at its edge.
QString LongWordsBreakable(const QString& text) {
  QString breakable;
  QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
  qsizetype start = 0;
  for (qsizetype end = lines.toNextBoundary(); end != -1; start = end, end = lines.toNextBoundary()) {
    const QString word = text.mid(start, end - start);
    if (word.size() <= kLongWord) {
      breakable += word;
      continue;
    }
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
    qsizetype from = 0;
    for (qsizetype to = characters.toNextBoundary(); to != -1; from = to, to = characters.toNextBoundary())
      breakable += word.mid(from, to - from) + (to < word.size() ? QString(kBreakHere) : QString());
  }
  return breakable;
}

// The files a message names are shown as the lists show them, and whole.
QString PlainText(const std::string& text) {
  QString s = FileNameText(text);
  s.replace("\r\n", "\n");
  return LongWordsBreakable(s);
}

}  // namespace

ScriptedMessageBoxes::ScriptedMessageBoxes(std::vector<int> answers, UnexpectedHandler onUnexpected)
    : answers_(std::move(answers)), onUnexpected_(std::move(onUnexpected)), outer_(g_script) {
  g_script = this;
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() { g_script = outer_; }

int ScriptedMessageBoxes::Answer(const AskedMessageBox& asked) {
  asked_.push_back(asked);
  const ButtonSet set = ButtonsFor(asked.flags);
  if (next_ >= answers_.size()) {
    if (onUnexpected_) onUnexpected_(asked, "no answer left in the script");
    return set.dismissive;
  }
  const int answer = answers_[next_++];
  for (const auto& button : set.buttons)
    if (button.second == answer) return answer;
  if (onUnexpected_) onUnexpected_(asked, "the scripted answer " + std::to_string(answer) + " is not a button of the box");
  return set.dismissive;
}

namespace {

// A box that places itself once its size is known, just before it appears:
// centred on its owner, or beside what it must leave in sight.
class PlacedMessageBox : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;
  const QWidget* keepInSight = nullptr;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    // A short text under a long title ("Default Header Text updated").
    KeepTitleWhole(*this);
    if (keepInSight == nullptr || !keepInSight->isVisible()) {
      OpenCentredOn(*this, parentWidget());
      return;
    }
    const QRect sight(keepInSight->mapToGlobal(QPoint(0, 0)), keepInSight->size());
    // Not shown yet, the box has no frame of its own: it will get one like its owner's.
    const QMargins frame = parentWidget() ? FrameMargins(*parentWidget()->window()) : QMargins();
    move(PlaceClearOf(size().grownBy(frame), sight).topLeft());
  }
};

int RealBox(QWidget* owner, const QWidget* keepInSight, const std::string& text, const std::string& title,
            int flags) {
  const ButtonSet set = ButtonsFor(flags);
  PlacedMessageBox box(IconFor(flags), QString::fromStdString(title), PlainText(text), QMessageBox::NoButton,
                       owner ? owner : QApplication::activeWindow());
  box.keepInSight = keepInSight;
  box.setTextFormat(Qt::PlainText);
  // What is copied from the box is the text as the program gave it.
  QClipboard* clipboard = QGuiApplication::clipboard();
  QObject::connect(clipboard, &QClipboard::dataChanged, &box, [clipboard] {
    if (QString copied = clipboard->text(); copied.contains(kBreakHere)) clipboard->setText(copied.remove(kBreakHere));
  });
  std::vector<QPushButton*> shown;
  for (const auto& button : set.buttons) shown.push_back(box.addButton(button.first));
  box.setDefaultButton(shown[DefaultIndex(flags, shown.size())]);
  // Held weakly: a window may close while the box is up.
  const QPointer<QWidget> wasActive = QApplication::activeWindow();
  {
    // It may open right after another question, under the held key that
    // answered that one.
    const FreshInputOnly fresh(box);
    box.exec();
  }
  // The window the box came over is active again before the caller goes on,
  // as the programs' rules count on: its activation (the main window selects
  // the last field's whole text) comes first and what the caller does next
  // (a caret put after the text) stands. Left to the window system it comes
  // a moment later, and the next key typed over the whole line.
  if (wasActive && wasActive.data() != &box && wasActive->isVisible() && QApplication::activeWindow() != wasActive)
    QApplication::setActiveWindow(wasActive);
  QAbstractButton* clicked = box.clickedButton();
  for (size_t i = 0; i < shown.size(); ++i)
    if (shown[i] == clicked) return set.buttons[i].second;
  // Closed without a button (Escape or the close box).
  return set.dismissive;
}

}  // namespace

int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& title, int flags) {
  if (g_script) return g_script->Answer({title, text, flags, owner ? owner->window() : nullptr});
  return RealBox(owner, nullptr, text, title, flags);
}

int ShowMessageBoxClearOf(QWidget* owner, const QWidget& keepInSight, const std::string& text,
                          const std::string& title, int flags) {
  if (g_script) return g_script->Answer({title, text, flags, owner ? owner->window() : nullptr});
  return RealBox(owner, &keepInSight, text, title, flags);
}

int AskOverWindow(QWidget* window, const std::string& text, const std::string& title, int flags) {
  const int answer = ShowMessageBox(window, text, title, flags);
  if (window && window->isVisible()) window->activateWindow();
  return answer;
}
