#include "scripted_ui.h"

#include <utility>

#include "message_box_codes.h"

namespace {

bool ButtonsCanAnswer(int flags, int answer) {
  switch (mb::ButtonsOf(flags)) {
    case mb::Ok: return answer == mb::IdOk;
    case mb::OkCancel: return answer == mb::IdOk || answer == mb::IdCancel;
    case mb::YesNoCancel: return answer == mb::IdYes || answer == mb::IdNo || answer == mb::IdCancel;
    case mb::YesNo: return answer == mb::IdYes || answer == mb::IdNo;
    default: return false;
  }
}

}  // namespace

int ScriptedUi::MessageBox(const std::string& text, const std::string& title, int flags) {
  if (answers_.empty())
    throw UnexpectedMessageBox("unexpected message box \"" + title + "\": " + text);
  int answer = answers_.front();
  answers_.pop_front();
  if (!ButtonsCanAnswer(flags, answer))
    throw UnexpectedMessageBox("scripted answer " + std::to_string(answer) +
                               " does not fit the buttons of \"" + title + "\": " + text);
  AskedBox box{text, title, flags, answer, std::nullopt};
  if (pleaseWaitOpen_) box.pleaseWaitOnTop = pleaseWaitOnTop_;
  asked_.push_back(std::move(box));
  return answer;
}

void ScriptedUi::ShowPleaseWait() {
  pleaseWaitOpen_ = true;
  pleaseWaitOnTop_ = true;
  pleaseWaitText_.clear();
  pleaseWaitProgress_.clear();
  pleaseWaitProgressVisible_ = true;
}
