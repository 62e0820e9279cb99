#pragma once
// The engine's Ui over Qt: message boxes, the warning beep, the please-wait
// window (found by its number), the cursor and the main window.
#include <string>

#include "ui.h"

class QtUi : public Ui {
 public:
  int MessageBox(const std::string& text, const std::string& title, int flags) override;
  void Beep() override;

  bool PleaseWaitOpen() const override;
  void ShowPleaseWait() override;
  void SetPleaseWaitText(const std::string& text) override;
  void SetPleaseWaitProgress(int percent) override;
  void SetPleaseWaitProgressVisible(bool visible) override;
  void SetPleaseWaitOnTop(bool onTop) override;
  void ClosePleaseWait() override;

  void SetCursorShape(CursorShape shape) override;
  void ActivateMainWindow() override;
};
