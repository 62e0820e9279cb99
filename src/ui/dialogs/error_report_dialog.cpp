#include "error_report_dialog.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringLiteral>
#include <QStyle>
#include <QTextCursor>
#include <QUrl>
#include <QWidget>

#include <cstdlib>

#include "gadget_registry.h"
#include "mailto_url.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "program_fonts.h"
#include "shared_window_ids.h"
#include "window_helpers.h"
#include "window_opening.h"

namespace {

// Our texts break lines with CR LF; Qt's text controls want LF alone.
QString Q(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

QPushButton* MakeButton(QWidget* parent, int gadget, const char* text, const char* tip, int x) {
  auto* button = new QPushButton(QString::fromLatin1(text), parent);
  button->setGeometry(x, 230, 120, 27);
  button->setToolTip(QString::fromLatin1(tip));
  button->setFont(FontArial8Bold);
  button->setAutoDefault(false);
  RegisterGadget(gadget, button);
  return button;
}

}  // namespace

ErrorReportDialog::ErrorReportDialog(const std::string& title, const std::string& heading,
                                     const std::string& report, const std::string& appName,
                                     const std::string& version, bool allowEmail, bool allowContinue)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(Q(title));
  setFixedSize(400, 270);
  setModal(true);
  RegisterWindow(WindowErrorReport, this);

  auto* icon = new QLabel(this);
  icon->setGeometry(12, 4, 32, 32);
  icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
  RegisterGadget(GadgetErrorIcon, icon);

  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  auto* head = new QLabel(Q(heading).replace("%file%", program), this);
  const int headX = icon->geometry().right() + 1 + 6;
  head->setGeometry(headX, 14, 400 - headX - 10, icon->height());
  head->setFont(FontArial9);
  RegisterGadget(GadgetErrorHeading, head);

  auto* text = report_ = new QPlainTextEdit(Q(report), this);
  text->setGeometry(10, 50, 380, 120);
  text->setReadOnly(true);
  text->setFont(FontTahoma8);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  QPalette ink = text->palette();
  ink.setColor(QPalette::Text, Qt::black);
  ink.setColor(QPalette::Base, Qt::white);
  text->setPalette(ink);
  text->moveCursor(QTextCursor::Start);
  RegisterGadget(GadgetErrorReportText, text);

  QString help = allowContinue
                     ? QStringLiteral("Click the 'Continue' button to ignore this error and "
                                      "attempt to resume program execution or 'End the program' to terminate.")
                     : QStringLiteral("This error cannot be ignored: click 'End the program' to terminate.");
  if (allowEmail)
    help += QStringLiteral("  If you continue to receive this same error you should "
                           "'Send email' to report the error to the Author.");
  auto* note = instructions_ = new QLabel(help, this);
  note->setGeometry(10, 180, 380, 46);
  note->setAlignment(Qt::AlignCenter);
  note->setWordWrap(true);
  note->setFont(FontTahoma8);
  RegisterGadget(GadgetErrorInstructions, note);

  end_ = MakeButton(this, GadgetErrorEnd, "&End the program", "Terminate the program now", 10);
  connect(end_, &QPushButton::clicked, this, [this] { done(EndProgram); });
  if (allowEmail) {
    email_ = MakeButton(this, GadgetErrorEmail, "&Send email", "Send an email to the Author about this error", 140);
    connect(email_, &QPushButton::clicked, this,
            [report, appName, version] { SendErrorEmail(report, appName, version); });
  }
  if (allowContinue) {
    continue_ = MakeButton(this, GadgetErrorContinue, "&Continue", "Ignore the error and continue program execution", 270);
    connect(continue_, &QPushButton::clicked, this, [this] { done(Continued); });
  }
  (continue_ ? continue_ : end_)->setFocus();
}

QString ErrorReportDialog::instructions() const { return instructions_->text(); }

QString ErrorReportDialog::reportText() const { return report_->toPlainText(); }

int ShowErrorDialog(const std::string& title, const std::string& heading, const std::string& report,
                    const std::string& appName, const std::string& version, int owner, int allowEmail,
                    bool allowContinue) {
  auto* dialog = new ErrorReportDialog(title, heading, report, appName, version, allowEmail == 1, allowContinue);
  // The caller closes the hidden dialog when it is done with it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  OpenCentredOn(*dialog, nullptr);

  QWidget* ownerWindow = owner > 0 ? WindowWidget(owner) : nullptr;
  const bool disabledOwner = ownerWindow && ownerWindow->isEnabled();
  if (disabledOwner) ownerWindow->setEnabled(false);
  SetCursorShape(WindowErrorReport, "normal");
  const int result = dialog->exec();
  if (ownerWindow) {
    if (disabledOwner) ownerWindow->setEnabled(true);
    ownerWindow->activateWindow();
  }
  if (result == ErrorReportDialog::EndProgram) std::exit(EXIT_FAILURE);
  return result;
}

int SendErrorEmail(const std::string& report, const std::string& appName, const std::string& version) {
  ShowMessageBox(
      nullptr,
      "The error message and pertinent program information will "
      "automatically be inserted into the email for you ...\r\n\r\n"
      "PLEASE include a description of what you were doing "
      "when the error occurred (where indicated at the TOP "
      "of the body of the email).  "
      " >>>  Be sure to SEND your email when finished.  <<<\r\n\r\n"
      "(NOTE: If your email application doesn't automatically connect/send outgoing "
      "emails you will have to manually connect and send this message to complete the transmittal.)",
      "Please note...", mb::Ok | mb::IconInformation);
  const std::string address = SupportAddress();
  const QUrl url = QUrl::fromEncoded(QByteArray::fromStdString(ErrorMailUrl(report, appName, version, address)),
                                     QUrl::StrictMode);
  if (!QDesktopServices::openUrl(url)) {
    ShowMessageBox(
        nullptr,
        "I was unable to open (or locate) your default mail server application.\r\n\r\n"
          "Please follow these steps to manually send an email to the Author:\r\n"
          "    1. Highlight all text contained in the error message box\r\n"
          "    2. With the text highlighted press CTRL-C\r\n"
          "    3. Open your email application and create a new email\r\n"
          "    4. Include a description of what you were doing (or attempting to do) when the error occurred\r\n"
          "    5. Please include the VERSION NUMBER of the program you're currently using\r\n"
          "    6. Paste (CTRL-V) the 'copied' error message into the BODY of your email\r\n"
          "    7. Address your email to '" + address + "\r\n"
          "    8. Include a subject line of '" + appName + " Program Error Report'\r\n"
          "\r\nAfter you've finished composing your email please SEND it to the author.",
        "Email initiation failed...", mb::Ok | mb::IconInformation);
  }
  return 0;
}
