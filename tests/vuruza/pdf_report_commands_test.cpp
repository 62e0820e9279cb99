// The print command's PDF reports: the file in the program folder, the viewer
// the preferences choose, and what the user hears when either fails.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "event_deadline.h"
#include "file_size_signal.h"
#include "ids.h"
#include "kept_reports.h"
#include "menu_command_env.h"
#include "message_box.h"
#include "message_box_codes.h"
#include "pdf_viewer.h"
#include "preferences.h"
#include "print_commands.h"
#include "qt_test_env.h"
#include "scoped_environment.h"
#include "shutdown.h"
#include "size_limited_run.h"

namespace {

struct Launch {
  std::string program, file;
};

class PdfReportCommandsTest : public MenuCommandTest {
 protected:
  void SetUp() override {
    MenuCommandTest::SetUp();
    SetPdfViewerLauncher([this](const std::string& program, const std::string& file, ProgramEnded) {
      launched.push_back({program, file});
      return viewerStarts;
    });
    shell_->form.AppendListRow(GadgetScheduleGrid, {"", "06/20/2013", "7.2500", "923.57", "725.00", "73.57",
                                                    "125.00", "0.00", "119,926.43"});
    shell_->form.SetState(GadgetUsePdf, 1);
  }
  std::string Report() const { return File("~tmpSchd.pdf"); }
  std::string ReportBytes() const {
    std::ifstream in(Report(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  std::vector<Launch> launched;
  bool viewerStarts = true;
};

TEST_F(PdfReportCommandsTest, ScheduleOpensInTheDesktopViewer) {
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  PrintScheduleCommand(*bench);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].program, "");
  EXPECT_EQ(launched[0].file, Report());
  EXPECT_TRUE(ReportBytes().starts_with("%PDF-1.5"));
  EXPECT_NE(ReportBytes().find("119,926.43"), std::string::npos);
}

TEST_F(PdfReportCommandsTest, SummaryGoesToThePreferredViewerAsItsOneArgument) {
  shell_->form.SetState(GadgetStyleColumnar, 0);
  shell_->form.SetState(GadgetStyleSummary, 1);
  PrefPdfViewerMode = 1;
  PrefPdfViewerPath = "/opt/pdf tools/view; rm -rf x";
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  PrintScheduleCommand(*bench);
  ASSERT_EQ(launched.size(), 1u);
  EXPECT_EQ(launched[0].program, "/opt/pdf tools/view; rm -rf x");
  EXPECT_EQ(launched[0].file, Report());
  EXPECT_NE(ReportBytes().find("Summary Report"), std::string::npos);
}

TEST_F(PdfReportCommandsTest, ViewerThatDoesNotStartIsReported) {
  viewerStarts = false;
  for (int mode : {0, 1}) {
    PrefPdfViewerMode = mode;
    PrefPdfViewerPath = "/usr/bin/viewer";
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    PrintScheduleCommand(*bench);
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
    const std::string viewer = mode == 1 ? "preferred PDF viewer (/usr/bin/viewer)..." : "default PDF viewer...";
    EXPECT_EQ(boxes.Asked()[0].text,
              "Unable to open (or find) your " + viewer + "\r\n\r\nYou can manually open the generated PDF file:  " +
                  Report() +
                  " with any PDF viewer installed on your system (it will be kept until your next PDF schedule "
                  "or summary report replaces it).");
  }
}

TEST_F(PdfReportCommandsTest, FileThatCannotBeWrittenIsReportedAndNothingOpens) {
  // An older report that cannot be replaced stays where it is and is not opened;
  // the message says why it could not be replaced.
  std::filesystem::create_directories(Report());
  std::ofstream(Report() + "/held") << "x";
  ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
  PrintScheduleCommand(*bench);
  EXPECT_TRUE(launched.empty());
  ASSERT_EQ(boxes.Asked().size(), 1u);
  EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
  EXPECT_EQ(boxes.Asked()[0].text, "Unable to write the file named " + Report() + " (" + std::strerror(EISDIR) +
                                      ")\r\n\r\nPlease investigate and try again.");
  EXPECT_TRUE(std::filesystem::is_regular_file(Report() + "/held"));
}

// A desktop without a PDF viewer: its opener starts, finds no program for the
// file and ends with a failure, as does a preferred viewer that cannot show
// it. Once it has ended the user reads where the report is, and the report
// stays there when this run ends and when the next one does; one a viewer
// did show goes then.
TEST_F(PdfReportCommandsTest, ViewerThatEndsWithAFailureIsReportedAndTheReportStays) {
  SetPdfViewerLauncher({});
  const std::string programs = File("programs");
  std::filesystem::create_directories(programs);
  for (const char* name : {"xdg-open", "viewer"}) {
    std::ofstream(programs + "/" + name) << "#!/bin/sh\necho '" << name << ": no method available' >&2\nexit 3\n";
    std::filesystem::permissions(programs + "/" + name, std::filesystem::perms::owner_all);
  }
  const ScopedEnvironment path("PATH", programs + ":/usr/bin:/bin");
  for (int mode : {0, 1}) {
    SCOPED_TRACE(mode);
    PrefPdfViewerMode = mode;
    PrefPdfViewerPath = programs + "/viewer";
    ScriptedMessageBoxes boxes({mb::IdOk}, FailOnUnexpectedBox());
    PrintScheduleCommand(*bench);
    WaitUntil([&] { return !boxes.Asked().empty(); });
    ASSERT_EQ(boxes.Asked().size(), 1u);
    EXPECT_EQ(boxes.Asked()[0].title, "Please note...");
    EXPECT_EQ(boxes.Asked()[0].flags, mb::Ok | mb::IconInformation);
    const std::string viewer =
        mode == 1 ? "preferred PDF viewer (" + programs + "/viewer)..." : "default PDF viewer...";
    EXPECT_EQ(boxes.Asked()[0].text, "Unable to open (or find) your " + viewer +
                                         "\r\n\r\nYou can manually open the generated PDF file:  " + Report() +
                                         " with any PDF viewer installed on your system (it will be kept "
                                         "until your next PDF schedule or summary report replaces it).");
    DeleteTemporaryFiles(folder);
    EXPECT_TRUE(std::filesystem::is_regular_file(Report()));
    // Nor does the next run, which knows nothing of this one, when it ends.
    ForgetPdfViewerRuns();
    DeleteTemporaryFiles(folder);
    EXPECT_TRUE(std::filesystem::is_regular_file(Report()));
  }
  // Shown by a viewer, the next report is the program's working file again.
  SetPdfViewerLauncher([](const std::string&, const std::string&, ProgramEnded) { return true; });
  ScriptedMessageBoxes boxes({}, FailOnUnexpectedBox());
  PrintScheduleCommand(*bench);
  DeleteTemporaryFiles(folder);
  EXPECT_FALSE(std::filesystem::exists(Report()));
}

// A report the user was told to open by hand is replaced only by a whole one:
// a print cut short by a full disk (a shell's `ulimit -f 100`, in a child
// process, the program's handling of the limit's signal in force) says why
// and leaves it in place, still the user's past this run's end.
TEST_F(PdfReportCommandsTest, AReportKeptForTheUserOutlivesAPrintCutShort) {
  ExpectInAChildProcess([this] {
    IgnoreFileSizeSignal();
    std::string wrong;
    viewerStarts = false;
    {
      ScriptedMessageBoxes told({mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
      PrintScheduleCommand(*bench);
    }
    const std::string kept = ReportBytes();
    if (!kept.starts_with("%PDF") || !ReportKeptForUser(Report())) wrong += "no report was kept to begin with\n";
    // A weekly loan of 40 years: its report outgrows the limit many times.
    for (int r = 0; r < 2080; ++r)
      shell_->form.AppendListRow(GadgetScheduleGrid, {"", "06/27/2013", "7.2500", "345.67", "298.12", "47.55",
                                                      "0.00", "0.00", "119,926.43"});
    launched.clear();
    ScriptedMessageBoxes boxes({mb::IdOk}, [](const AskedMessageBox&, const std::string&) {});
    if (!LimitFileSizes(100 * 1024)) return std::string("no limit");
    PrintScheduleCommand(*bench);
    const std::string said = "Unable to write the file named " + Report() + " (" + std::strerror(EFBIG) +
                             ")\r\n\r\nPlease investigate and try again.";
    if (boxes.Asked().size() != 1 || boxes.Asked()[0].text != said)
      wrong += "told: " + (boxes.Asked().empty() ? std::string("nothing") : boxes.Asked()[0].text) + "\n";
    if (!launched.empty()) wrong += "a viewer was started\n";
    if (ReportBytes() != kept) wrong += "the kept report changed\n";
    if (!ReportKeptForUser(Report())) wrong += "the report is no longer the user's\n";
    DeleteTemporaryFiles(folder);
    if (ReportBytes() != kept) wrong += "the kept report went at the end of the run\n";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().starts_with('.')) wrong += "left behind: " + entry.path().string() + "\n";
    // The child ends without the fixture's clean-up.
    std::filesystem::remove_all(folder);
    return wrong;
  });
}

}  // namespace
