#pragma once
// Modal message boxes with the type flags and answers of message_box_codes.h.
#include <QWidget>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Shows the box over owner (the active window when null) and returns the answer
// (mb::IdOk, mb::IdCancel, mb::IdYes, mb::IdNo). Line breaks may be "\r\n"; the
// text may name files by their bytes (file_name_items.h shows them).
int ShowMessageBox(QWidget* owner, const std::string& text, const std::string& title, int flags);

// As ShowMessageBox, the box placed beside `keepInSight` (a part of the owner
// that tells the user what is going on, such as a "work in process" panel)
// instead of over it (PlaceClearOf).
int ShowMessageBoxClearOf(QWidget* owner, const QWidget& keepInSight, const std::string& text,
                          const std::string& title, int flags);

// As ShowMessageBox over `window`, which gets activation back afterwards while it
// is shown: a closing box hands it to whichever window the system picks, often the
// main window behind.
int AskOverWindow(QWidget* window, const std::string& text, const std::string& title, int flags);

struct AskedMessageBox {
  std::string title;
  std::string text;
  int flags = 0;
  // The window of the owner it was to stand over; none for the active window.
  const QWidget* owner = nullptr;
};

// While one exists, ShowMessageBox shows nothing: it records what was asked and
// gives the scripted answers in order. A box beyond the script, or an answer
// that is not one of the box's buttons, is reported to onUnexpected and answered
// with the box's dismissive button (Cancel, No, OK).
class ScriptedMessageBoxes {
 public:
  using UnexpectedHandler = std::function<void(const AskedMessageBox& asked, const std::string& why)>;
  ScriptedMessageBoxes(std::vector<int> answers, UnexpectedHandler onUnexpected);
  ~ScriptedMessageBoxes();
  ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
  ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;

  const std::vector<AskedMessageBox>& Asked() const { return asked_; }
  // Scripted answers not yet given.
  size_t Remaining() const { return answers_.size() - next_; }

 private:
  friend int ShowMessageBox(QWidget*, const std::string&, const std::string&, int);
  friend int ShowMessageBoxClearOf(QWidget*, const QWidget&, const std::string&, const std::string&, int);
  int Answer(const AskedMessageBox& asked);

  std::vector<int> answers_;
  size_t next_ = 0;
  UnexpectedHandler onUnexpected_;
  std::vector<AskedMessageBox> asked_;
  ScriptedMessageBoxes* outer_;
};
