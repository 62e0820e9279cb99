// The help book the build makes: every topic a window of the three programs
// opens is a page of it, every pop-up number has its text, and F1 and the Help
// menu find their topics from the program folder.
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "help_calls.h"
#include "help_viewer.h"
#include "ids.h"
#include "program_state.h"
#include "shell_test_env.h"

namespace {

// The topics the programs' windows, buttons and keys open.
const char* const kTopics[] = {
    "Welcome.htm",          "General_Info.htm",       "Amortization_Schedule_Help.htm",
    "Report_Style_and_Comments.htm", "Loan_Calculator_Help.htm", "Payment_Coupons_and_Borrower_Info.htm",
    "Frequently_Asked_Questions.htm", "Modify_Schedule.htm", "Variable_Rate_Loans.htm",
    "Program_Preferences.htm", "Pref_Headers.htm",       "AmortHdrTxt.htm",
    "Print_Preview.htm",      "Pref_CouponEditor.htm",  "Pelmora.htm",
    "CnvrtUtil.htm",
};

// The pop-up numbers of the dialogs with field help.
const int kPopups[] = {100, 105, 110, 115, 120, 125, 130, 135, 140, 145, 180, 185, 190, 195, 200,
                       205, 210, 215, 220, 225, 230, 235, 240, 245, 250, 255, 260, 265, 270, 275,
                       280, 285, 290, 295, 300, 305, 310, 312, 315, 320, 325, 330, 335, 340,
                       400, 405, 410, 415, 420, 425, 430, 435, 500, 505, 510, 515, 516,
                       550, 555, 560, 565, 570, 600, 605, 610, 615, 620, 625, 630, 635, 640,
                       645, 650, 655};

class HelpCallsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(folder_.isValid());
    std::filesystem::copy_file(BUILT_HELP_BOOK, folder_.filePath(kHelpBook).toStdString());
    Program.ProgramFolder = folder_.path().toStdString();
    QDir::setCurrent(QDir::tempPath());  // the calls go back to the program folder themselves
  }
  static QString ShownTitle() { return HelpBrowser()->documentTitle(); }

  QTemporaryDir folder_;
};

TEST_F(HelpCallsTest, EveryTopicIsAPageOfTheBook) {
  for (const char* topic : kTopics) {
    EXPECT_TRUE(OpenHelpTopic(topic)) << topic;
    EXPECT_FALSE(ShownTitle().isEmpty()) << topic;
    EXPECT_EQ(HelpBrowser()->source().toString(), topic);
  }
}

// A program folder whose name is not UTF-8 is made the current directory all
// the same, where the book is found by its bare name.
TEST_F(HelpCallsTest, AProgramFolderNamedInWindows1252IsWhereTheBookIsFound) {
  const std::string programFolder = folder_.path().toStdString() + "/Progr\xE4mme";
  std::filesystem::create_directories(programFolder);
  std::filesystem::copy_file(BUILT_HELP_BOOK, programFolder + "/" + kHelpBook);
  Program.ProgramFolder = programFolder;
  EXPECT_TRUE(OpenHelpTopic("Welcome.htm"));
  EXPECT_EQ(std::filesystem::current_path(), programFolder);
  QDir::setCurrent(QDir::tempPath());
  std::filesystem::remove_all(programFolder);  // the toolkit does not remove such a folder
}

TEST_F(HelpCallsTest, EveryPopUpHasItsText) {
  const auto popups = ReadHelpBookEntry(BUILT_HELP_BOOK, kHelpPopupsEntry);
  ASSERT_TRUE(popups);
  for (int topic : kPopups) EXPECT_FALSE(PopupTopicText(*popups, topic).empty()) << topic;
}

TEST_F(HelpCallsTest, EveryLinkOfTheBookLeadsToOneOfItsPages) {
  for (const char* topic : kTopics) {
    const QString page = QString::fromStdString(*ReadHelpBookEntry(BUILT_HELP_BOOK, topic));
    for (const QString& piece : page.split("href=\"").mid(1)) {
      const std::string target = piece.left(piece.indexOf('"')).toStdString();
      EXPECT_TRUE(ReadHelpBookEntry(BUILT_HELP_BOOK, target)) << topic << " -> " << target;
    }
  }
}

TEST_F(HelpCallsTest, EachTabAndHelpItemOpensItsTopic) {
  struct Case {
    std::string topic;
    const char* title;
  };
  const Case tabs[] = {{TabHelpTopic(TabSchedule), "Entering a loan and calculating the schedule"},
                       {TabHelpTopic(TabReport), "Report style, header and comments"},
                       {TabHelpTopic(TabCalculators), "Loan calculators"},
                       {TabHelpTopic(TabBorrower), "Borrower information and payment coupons"},
                       {TabHelpTopic(7), "Vantorel Help"},
                       {MenuHelpTopic(MenuHelpOverview), "Program overview"},
                       {MenuHelpTopic(MenuHelpQuestions), "Frequently asked questions"}};
  for (const Case& c : tabs) {
    EXPECT_TRUE(OpenHelpTopic(c.topic)) << c.topic;
    EXPECT_EQ(ShownTitle(), c.title);
  }
  EXPECT_TRUE(OpenHelpContents());
  EXPECT_EQ(ShownTitle(), "Vantorel Help");
}

}  // namespace
