#include <string>

#include "ids.h"
#include "loan_engine.h"
#include "message_box_codes.h"

int LoanEngine::Show(const std::string& text, const std::string& title, int flags, bool lowered) {
  program_.IgnoreLostFocus = true;
  if (lowered && ui_.PleaseWaitOpen()) ui_.SetPleaseWaitOnTop(false);
  return ui_.MessageBox(text, title, flags);
}

void LoanEngine::Resume(bool raise) {
  program_.IgnoreLostFocus = false;
  if (raise && ui_.PleaseWaitOpen()) ui_.SetPleaseWaitOnTop(true);
}

int LoanEngine::Stop(GadgetId field, bool activate) {
  // Before the focus moves: the field gets it with the text the user left.
  PutBackEnteredTexts();
  if (activate) ui_.ActivateMainWindow();
  form_.SetFocus(field);
  program_.IgnoreLostFocus = false;
  return 0;
}

int LoanEngine::StopWith(GadgetId field, const std::string& text, const std::string& title,
                         int flags, bool lowered, bool activate) {
  Show(text, title, flags, lowered);
  return Stop(field, activate);
}
