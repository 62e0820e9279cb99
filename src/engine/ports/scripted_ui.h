#pragma once
// A Ui for tests and tools: message boxes are answered from a script, in order,
// and everything the engine asked or showed is recorded. A message box with no
// answer left, or an answer its buttons cannot give, throws: the test fails there.
#include <cstddef>
#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ui.h"

class UnexpectedMessageBox : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ScriptedUi : public Ui {
 public:
  struct AskedBox {
    std::string text;
    std::string title;
    int flags = 0;
    int answer = 0;
    // The please-wait window's layer at the moment of the box; empty when it was closed.
    std::optional<bool> pleaseWaitOnTop;
  };

  ScriptedUi() = default;
  ScriptedUi(std::initializer_list<int> answers) : answers_(answers) {}
  void Answer(int answer) { answers_.push_back(answer); }

  int MessageBox(const std::string& text, const std::string& title, int flags) override;
  void Beep() override { ++beeps_; }

  bool PleaseWaitOpen() const override { return pleaseWaitOpen_; }
  void ShowPleaseWait() override;
  void SetPleaseWaitText(const std::string& text) override { pleaseWaitText_ = text; }
  void SetPleaseWaitProgress(int percent) override { pleaseWaitProgress_.push_back(percent); }
  void SetPleaseWaitProgressVisible(bool visible) override { pleaseWaitProgressVisible_ = visible; }
  void SetPleaseWaitOnTop(bool onTop) override { pleaseWaitOnTop_ = onTop; }
  void ClosePleaseWait() override { pleaseWaitOpen_ = false; }

  void SetCursorShape(CursorShape shape) override { cursor_ = shape; }
  void ActivateMainWindow() override { ++activations_; }

  const std::vector<AskedBox>& Asked() const { return asked_; }
  size_t AnswersLeft() const { return answers_.size(); }
  int Beeps() const { return beeps_; }
  const std::string& PleaseWaitText() const { return pleaseWaitText_; }
  const std::vector<int>& PleaseWaitProgress() const { return pleaseWaitProgress_; }
  bool PleaseWaitProgressVisible() const { return pleaseWaitProgressVisible_; }
  CursorShape Cursor() const { return cursor_; }
  int Activations() const { return activations_; }

 private:
  std::deque<int> answers_;
  std::vector<AskedBox> asked_;
  int beeps_ = 0;
  bool pleaseWaitOpen_ = false;
  bool pleaseWaitOnTop_ = false;
  std::string pleaseWaitText_;
  std::vector<int> pleaseWaitProgress_;
  bool pleaseWaitProgressVisible_ = false;
  CursorShape cursor_ = CursorShape::Normal;
  int activations_ = 0;
};
