#pragma once
// The engine's way to the user: message boxes, the warning beep, the please-wait
// window, the cursor and the main window's activation.
#include <string>

// Startup: the application-starting arrow the program shows while it starts.
enum class CursorShape { Normal, Wait, Startup };

class Ui {
 public:
  virtual ~Ui() = default;

  // flags and the answer use the codes of message_box_codes.h.
  virtual int MessageBox(const std::string& text, const std::string& title, int flags) = 0;
  virtual void Beep() = 0;

  virtual bool PleaseWaitOpen() const = 0;
  virtual void ShowPleaseWait() = 0;
  virtual void SetPleaseWaitText(const std::string& text) = 0;
  virtual void SetPleaseWaitProgress(int percent) = 0;
  // Shown when the window opens; a caller without a measure of progress hides it.
  virtual void SetPleaseWaitProgressVisible(bool visible) = 0;
  // Taken out of the topmost layer so that a message box is not hidden behind it.
  virtual void SetPleaseWaitOnTop(bool onTop) = 0;
  virtual void ClosePleaseWait() = 0;

  virtual void SetCursorShape(CursorShape shape) = 0;
  virtual void ActivateMainWindow() = 0;
};
