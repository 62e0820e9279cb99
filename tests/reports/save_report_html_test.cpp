// Saving the report as an HTML file: the name's extension, the questions, and
// what is written where.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "message_box_codes.h"
#include "save_report_html.h"
#include "scripted_ui.h"

namespace {

class SaveReportHtmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each test in a process of its own, side by side.
    folder = ::testing::TempDir() + "/save-report-" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/old.reports");
  }
  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string folder;
  const std::string html = "<html>caf\u00e9</html>";
};

TEST_F(SaveReportHtmlTest, NamesAreCompletedOrCorrectedAsAsked) {
  const std::string longest(250, 'h');  // with ".html" the longest name a folder takes
  const std::string longestSaved = longest + ".html";
  const std::string longestTxt = std::string(252, 'h') + ".t";
  struct Case {
    const char* name;
    std::initializer_list<int> answers;
    const char* saved;  // "" when nothing is saved
  } cases[] = {
      {"loan", {}, "loan.html"},
      {"loan.", {}, "loan.html"},
      {"loan.htm", {}, "loan.htm"},
      {"loan.HTML", {}, "loan.HTML"},
      {"loan.txt", {mb::IdYes, mb::IdOk}, "loan.html"},
      {"loan.old.txt", {mb::IdYes, mb::IdOk}, "loan.html"},
      {"loan.txt", {mb::IdNo}, "loan.txt"},
      {"loan.txt", {mb::IdYes, mb::IdCancel}, ""},
      {"old.reports/plan", {}, "old.reports/plan.html"},
      {longest.c_str(), {}, longestSaved.c_str()},
      // The name the question proposes fits however long the name typed.
      {longestTxt.c_str(), {mb::IdYes, mb::IdOk}, longestSaved.c_str()},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder + "/old.reports");
    ScriptedUi ui(c.answers);
    const std::string saved = SaveReportAsHtml(ui, folder + "/" + c.name, html);
    EXPECT_EQ(saved, *c.saved ? folder + "/" + c.saved : "") << c.name;
    EXPECT_EQ(ui.AnswersLeft(), 0u) << c.name;
    if (*c.saved) {
      EXPECT_EQ(Read(saved), "<html>caf\xE9</html>") << c.name;
    }
  }
}

TEST_F(SaveReportHtmlTest, ExtensionQuestionProposesTheStemBeforeTheFirstDot) {
  ScriptedUi ui({mb::IdYes, mb::IdOk});
  SaveReportAsHtml(ui, folder + "/loan.old.txt", html);
  ASSERT_EQ(ui.Asked().size(), 2u);
  EXPECT_EQ(ui.Asked()[0].title, "Check file extension..");
  EXPECT_NE(ui.Asked()[0].text.find("change the file name to read 'loan.html'?"), std::string::npos);
  EXPECT_EQ(ui.Asked()[1].text, "Your file will be saved as '" + folder + "/loan.html'");
}

TEST_F(SaveReportHtmlTest, ReplacingAskedOnlyForAFileWithContent) {
  const std::string path = folder + "/r.html";
  std::ofstream(path).close();
  ScriptedUi silent;
  EXPECT_EQ(SaveReportAsHtml(silent, path, html), path);
  EXPECT_TRUE(silent.Asked().empty());
  ScriptedUi refuse({mb::IdNo});
  EXPECT_EQ(SaveReportAsHtml(refuse, path, "<html>other</html>"), "");
  ASSERT_EQ(refuse.Asked().size(), 1u);
  EXPECT_EQ(refuse.Asked()[0].title, "Overwrite existing file?");
  EXPECT_EQ(refuse.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
  EXPECT_EQ(Read(path), "<html>caf\xE9</html>");
}

TEST_F(SaveReportHtmlTest, RefusalsTellWhyAndWriteNothing) {
  const std::string tooLong = std::string(251, 'r') + ".html";
  const std::string tooLongWithHtml(251, 'r');
  struct Case {
    const char* name;
    const char* document;
    const char* title;  // "" when nothing is said
  } cases[] = {
      {"   ", "<html></html>", ""},
      {"r.html", "  ", "Please note..."},
      {"what?.html", "<html></html>", "Illegal file name"},
      {"a*b", "<html></html>", "Illegal file name"},
      {"missing/r.html", "<html></html>", "Problem encountered..."},
      // Too long for a file name, as typed or with the ".html" added.
      {tooLong.c_str(), "<html></html>", "Illegal file name"},
      {tooLongWithHtml.c_str(), "<html></html>", "Illegal file name"},
  };
  for (const Case& c : cases) {
    ScriptedUi ui({mb::IdOk});
    const std::string name = std::string(c.name) == "   " ? c.name : folder + "/" + c.name;
    EXPECT_EQ(SaveReportAsHtml(ui, name, c.document), "") << c.name;
    EXPECT_EQ(ui.Asked().empty() ? "" : ui.Asked()[0].title, c.title) << c.name;
    if (std::string(c.name).size() > 250) {
      EXPECT_TRUE(ui.Asked()[0].text.starts_with("The file name\r\n" + tooLong + "\r\nis too long: it holds 256 bytes"))
          << ui.Asked()[0].text;
    }
  }
  EXPECT_FALSE(std::filesystem::exists(folder + "/r.html"));
}

// A loan's name as long as a name may be (255 bytes with ".vnx") proposes a
// report name of 255 bytes too: shortened before ".html", never inside a letter.
TEST(DefaultReportFileNameTest, DataFileNameWithHtml) {
  const std::string longest(251, 'c');
  const std::string umlauts = std::string(247, 'c') + "\xC3\xBC\xC3\xBC";  // ...üü
  const struct {
    std::string dataFile;
    std::string proposed;
  } cases[] = {
      {"/home/u/Loans/Cottage.VNX", "Cottage.html"},
      {"  ", ""},
      {"/home/u/Loans/" + longest + ".vnx", std::string(250, 'c') + ".html"},
      {"/home/u/Loans/" + umlauts + ".vnx", std::string(247, 'c') + "\xC3\xBC.html"},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultReportFileName(c.dataFile), c.proposed) << c.dataFile.size();
}

}  // namespace
