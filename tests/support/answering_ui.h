#pragma once
// A Ui that answers every question alike, for benchmarks and tools that run
// the engine without a user: Yes (or No when `answerYes` is false) where the
// box asks, OK elsewhere. The last message is kept for the caller to show.
#include <string>

#include "message_box_codes.h"
#include "ui.h"

class AnsweringUi : public Ui {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override {
    lastText = text;
    lastTitle = title;
    switch (mb::ButtonsOf(flags)) {
      case mb::YesNo:
      case mb::YesNoCancel: return answerYes ? mb::IdYes : mb::IdNo;
      default: return mb::IdOk;
    }
  }
  void Beep() override {}
  bool PleaseWaitOpen() const override { return pleaseWaitOpen_; }
  void ShowPleaseWait() override { pleaseWaitOpen_ = true; }
  void SetPleaseWaitText(const std::string&) override {}
  void SetPleaseWaitProgress(int) override {}
  void SetPleaseWaitProgressVisible(bool) override {}
  void SetPleaseWaitOnTop(bool) override {}
  void ClosePleaseWait() override { pleaseWaitOpen_ = false; }
  void SetCursorShape(CursorShape) override {}
  void ActivateMainWindow() override {}

  bool answerYes = true;
  std::string lastText;
  std::string lastTitle;

 private:
  bool pleaseWaitOpen_ = false;
};
