#pragma once
// The window that shows a run-time error report and lets the user end the
// program, go on, or mail the report.
#include <QDialog>
#include <QPushButton>
#include <QString>
#include <string>

#include "shared_window_ids.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;


class ErrorReportDialog : public QDialog {
  Q_OBJECT
 public:
  enum Result { Continued = 1, EndProgram = 9 };

  ErrorReportDialog(const std::string& title, const std::string& heading, const std::string& report,
                    const std::string& appName, const std::string& version, bool allowEmail,
                    bool allowContinue);

  QPushButton* continueButton() const { return continue_; }
  QPushButton* endButton() const { return end_; }
  QPushButton* emailButton() const { return email_; }
  QString instructions() const;
  QString reportText() const;

 protected:
  // There is no close box: only the buttons end the dialog.
  void reject() override {}

 private:
  QPlainTextEdit* report_ = nullptr;
  QLabel* instructions_ = nullptr;
  QPushButton* continue_ = nullptr;
  QPushButton* end_ = nullptr;
  QPushButton* email_ = nullptr;
};

// "%file%" in the heading becomes the running program's file name. owner is a
// window number (0 or less: none); it is disabled while the dialog is open.
// Returns 1 after "&Continue"; "&End the program" ends the program here.
// "&Continue" is offered only when allowContinue is set, "&Send email" only
// when allowEmail is 1.
int ShowErrorDialog(const std::string& title, const std::string& heading, const std::string& report,
                    const std::string& appName, const std::string& version, int owner, int allowEmail,
                    bool allowContinue);

// Explains, then opens the mail program with the report; on failure tells the
// user how to send it by hand. Returns 0.
int SendErrorEmail(const std::string& report, const std::string& appName, const std::string& version);
