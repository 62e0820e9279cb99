#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "error_report.h"
#include "error_report_dialog.h"
#include "mailto_url.h"
#include "qt_test_env.h"

namespace {

RunTimeError SignalError() {
  RunTimeError e;
  e.code = 11;
  e.message = "Segmentation fault";
  e.lineNumber = 0;
  e.registers = ErrorRegisters{0x401A2F, 0, 0x1F, 0xABCDEF, 0x10, 0x7FFC0010, 0x5, 0x6, 0x33, 0x10246};
  return e;
}

TEST(ErrorReport, LinesFollowTheReportLayout) {
  const std::string expected =
      "0xB\r\n"
      "\tSegmentation fault\r\n"
      "\r\n"
      "Line number\t=\t0\r\n"
      "Module name\t=\tMain Module\r\n" +
      std::string(74, '-') +
      "\r\n"
      "Register  EIP\t=\t0x401A2F\r\n"
      "Register  EAX\t=\t0x0\r\n"
      "Register  EBX\t=\t0x1F\r\n"
      "Register  ECX\t=\t0xABCDEF\r\n"
      "Register  EDX\t=\t0x10\r\n"
      "Register  EBP\t=\t0x7FFC0010\r\n"
      "Register  ESI\t=\t0x5\r\n"
      "Register  EDI\t=\t0x6\r\n"
      "Register  SegCS\t=\t0x33\r\n"
      "Register  FFlags\t=\t0x10246";
  EXPECT_EQ(BuildErrorReport(SignalError()), expected);
}

TEST(ErrorReport, ExceptionHasNoRegisters) {
  RunTimeError e;
  e.message = "vector::_M_range_check";
  e.lineNumber = 42;
  const std::string report = BuildErrorReport(e);
  EXPECT_EQ(report.substr(0, 5), "0x0\r\n");
  EXPECT_NE(report.find("Line number\t=\t42\r\n"), std::string::npos);
  EXPECT_NE(report.find("Register  EIP\t=\tnot available\r\n"), std::string::npos);
  EXPECT_EQ(report.substr(report.size() - 32), "Register  FFlags\t=\tnot available");
}

TEST(ErrorReport, ModuleNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"Main Module", "Main Module"},
      {"/usr/lib/x86_64-linux-gnu/libQt6Core.so.6", "libQt6Core.so.6"},
      {"src/ui/schedule_view.CPP", "schedule_view"},
      {"C:\\src\\Grid.cpp", "Grid"},
      {"/tmp/", "/tmp/"},
  };
  for (const auto& [module, shown] : cases) EXPECT_EQ(ModuleDisplayName(module), shown) << module;
}

// Splits a mailto URL the way a mail program does.
struct ParsedMail {
  QString address;
  QList<QPair<QString, QString>> fields;
};
ParsedMail Parse(const std::string& url) {
  const QUrl parsed = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::StrictMode);
  EXPECT_TRUE(parsed.isValid()) << url;
  EXPECT_EQ(parsed.scheme(), "mailto");
  EXPECT_FALSE(parsed.hasFragment());
  return {parsed.path(), QUrlQuery(parsed).queryItems(QUrl::FullyDecoded)};
}

TEST(ErrorMail, ReportWithUrlSpecialsRoundTrips) {
  const std::string report = "0x0\r\n\tbad value & more?x=1#frag 100%25 done\r\n\r\nLine number\t=\t3";
  const std::string url = ErrorMailUrl(report, "Vantorel", "10.0", "help@example.org");
  const ParsedMail mail = Parse(url);
  EXPECT_EQ(mail.address, "help@example.org");
  ASSERT_EQ(mail.fields.size(), 2);
  EXPECT_EQ(mail.fields[0].first, "subject");
  EXPECT_EQ(mail.fields[0].second, "Vantorel Program Error Report");
  EXPECT_EQ(mail.fields[1].first, "body");
  EXPECT_EQ(mail.fields[1].second.toStdString(), ErrorMailBody(report, "Vantorel", "10.0"));
  EXPECT_EQ(url.find(' '), std::string::npos);
}

TEST(ErrorMail, BodyCarriesHeaderLinesAndTheReport) {
  const std::string body = ErrorMailBody("0x0\r\n\tboom", "Vantorel", "10.9.2");
  EXPECT_EQ(body,
            "<<< PLEASE INCLUDE HERE A DESCRIPTION OF WHAT YOU WERE DOING (OR ATTEMPTING TO DO) WHEN THE "
            "ERROR OCCURRED >>>\r\n\r\n\r\n"
            "====== [do not change or delete anything below this line] ======\r\n"
            "Application: Vantorel\r\n"
            "Version No.: 10.9.2\r\n\r\n"
            "... THE ERROR REPORT FOLLOWS ...\r\n"
            "0x0\r\n    boom");
  EXPECT_FALSE(SupportAddress().empty());
}

class ErrorDialog : public QtTest {};

TEST_F(ErrorDialog, ButtonsAndInstructionsFollowWhatIsOffered) {
  struct Case {
    bool email, cont;
    const char* ending;
  } cases[] = {
      {true, true, "'Send email' to report the error to the Author."},
      {false, true, "'End the program' to terminate."},
      {false, false, "click 'End the program' to terminate."},
      {true, false, "'Send email' to report the error to the Author."},
  };
  for (const Case& c : cases) {
    ErrorReportDialog dialog("Vantorel :: Error Report", "An error occurred while running %file% ...",
                             "0x0\r\n\tboom", "Vantorel", "10.0", c.email, c.cont);
    EXPECT_EQ(dialog.emailButton() != nullptr, c.email);
    EXPECT_EQ(dialog.continueButton() != nullptr, c.cont);
    EXPECT_TRUE(dialog.instructions().endsWith(c.ending)) << dialog.instructions().toStdString();
    EXPECT_EQ(dialog.instructions().contains("Continue"), c.cont);
    EXPECT_EQ(dialog.reportText(), "0x0\n\tboom");
    EXPECT_EQ(dialog.size(), QSize(400, 270));
  }
}

TEST_F(ErrorDialog, ContinueReturnsOneAndHeadingNamesTheProgram) {
  ErrorReportDialog dialog("t", "An error occurred while running %file% ...", "r", "Vantorel", "10.0", true, true);
  const auto labels = dialog.findChildren<QLabel*>();
  const bool named = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
    return l->text() == "An error occurred while running ui_tests ...";
  });
  EXPECT_TRUE(named);
  QTimer::singleShot(0, [&] { dialog.continueButton()->click(); });
  EXPECT_EQ(dialog.exec(), ErrorReportDialog::Continued);
}

}  // namespace
