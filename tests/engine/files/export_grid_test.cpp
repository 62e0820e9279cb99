// Exporting the schedule list: the file's lines, the name rules, the count
// message, and an overwrite that fails without losing the old file.
#include "export_grid.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "immutable_folder.h"
#include "loan_form_fixture.h"
#include "locale_settings.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "read_only_folder.h"
#include "scripted_ui.h"
#include "test_locales.h"
#include "test_prerequisites.h"

namespace {

class ExportGridTest : public testing::Test {
 protected:
  void SetUp() override {
    LocaleSetup(DotLocale());
    DataFolder = folder.Path();
  }

  void AddRows(int rows) {
    for (int r = 0; r < rows; ++r)
      t.form.AppendListRow(GadgetScheduleGrid, {"", DateText(2013, 6 + r, 1), "7.2500", "1,470.67",
                                                "598.12", "747.55", "125.00", "0.00", "119,252.45"});
  }
  // Answers, in order, the questions an export asks of a name that needs none.
  std::string Export(const std::string& chosen, std::initializer_list<int> answers) {
    t.dialogs.names = {chosen};
    for (int answer : answers) t.ui.Answer(answer);
    ExportGrid(t.bench);
    EXPECT_EQ(t.ui.AnswersLeft(), 0u);
    return t.ui.Asked().empty() ? "" : t.ui.Asked().back().text;
  }

  ScratchFolder folder;
  TestBench t;
};

constexpr const char* Row =
    "6/1/2013\t7.2500\t1,470.67\t598.12\t747.55\t125.00\t0.00\t119,252.45\r\n";

TEST_F(ExportGridTest, TitlesThenOneLinePerRowAsDisplayed) {
  AddRows(2);
  const std::string done = Export(folder.File("out.txt"), {mb::IdYes, mb::IdOk});
  EXPECT_EQ(ReadBytes(folder.File("out.txt")),
            std::string("Date     \tRate\tPayment\tInterest\tPrincipal\tInsur/Tax\tOther\tPrin. Balance\r\n") +
                Row + "7/1/2013\t7.2500\t1,470.67\t598.12\t747.55\t125.00\t0.00\t119,252.45\r\n");
  EXPECT_EQ(done, "2 records were exported to the file:\r\n" + folder.File("out.txt") +
                      "\r\n\r\nThis TAB-DELIMITED file can now be opened by or imported into a "
                      "spreadsheet, word processor, or other applications.");
  EXPECT_EQ(t.ui.Asked().back().title, "Export complete!");
  EXPECT_EQ(t.ui.Asked()[0].title, "Include field titles");
  EXPECT_FALSE(t.ui.PleaseWaitOpen());
  EXPECT_EQ(t.ui.PleaseWaitProgress().back(), 100);
  EXPECT_FALSE(t.program.SuppressEvents);
  EXPECT_EQ(t.ui.Activations(), 1);
}

TEST_F(ExportGridTest, OneRecordIsCountedInTheSingular) {
  AddRows(1);
  const std::string done = Export(folder.File("one.txt"), {mb::IdNo, mb::IdOk});
  EXPECT_EQ(ReadBytes(folder.File("one.txt")), Row);
  EXPECT_TRUE(done.starts_with("1 record was exported to the file:\r\n")) << done;
}

// Spreadsheets read the file in the Windows code page: a character beyond
// ASCII, as a locale's separators and a lender's comment bring them, is its
// one Windows-1252 byte.
TEST_F(ExportGridTest, CharactersBeyondAsciiAreWrittenAsWindows1252Bytes) {
  t.form.AppendListRow(GadgetScheduleGrid, {"", "1.6.2013", "7,2500", "1\u00A0470,67", "1\u2019470.67",
                                            "\u20AC 5", "Caf\u00E9", "0,00", "119\u00A0252,45"});
  Export(folder.File("ansi.txt"), {mb::IdNo, mb::IdOk});
  EXPECT_EQ(ReadBytes(folder.File("ansi.txt")),
            "1.6.2013\t7,2500\t1\xA0" "470,67\t1\x92" "470.67\t\x80 5\tCaf\xE9\t0,00\t119\xA0" "252,45\r\n");
}

TEST_F(ExportGridTest, TheNameGetsATxtExtension) {
  AddRows(1);
  const std::string longest(251, 'e');  // with ".txt" the longest name a folder takes
  const std::string longestWritten = longest + ".txt";
  // The extension it is changed to fits too, however long the name chosen.
  const std::string longestCsv = std::string(253, 'e') + ".c";
  const struct {
    const char* chosen;
    std::initializer_list<int> extensionAnswer;
    const char* written;
  } cases[] = {{"report", {}, "report.txt"},
               {"report.", {}, "report.txt"},
               {"report.csv", {mb::IdYes}, "report.txt"},
               {"notes.csv", {mb::IdNo}, "notes.csv"},
               {"upper.TXT", {}, "upper.TXT"},
               {longest.c_str(), {}, longestWritten.c_str()},
               {longestCsv.c_str(), {mb::IdYes}, longestWritten.c_str()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chosen);
    std::filesystem::remove(folder.File(c.written));
    t.dialogs.names = {folder.File(c.chosen)};
    for (int answer : c.extensionAnswer) t.ui.Answer(answer);
    t.ui.Answer(mb::IdNo);
    t.ui.Answer(mb::IdOk);
    ExportGrid(t.bench);
    EXPECT_EQ(ReadBytes(folder.File(c.written)), Row);
    if (c.extensionAnswer.size() != 0) {
      const auto& asked = t.ui.Asked()[t.ui.Asked().size() - 3];
      EXPECT_EQ(asked.title, "Wrong file extension");
      EXPECT_EQ(asked.flags, mb::YesNo | mb::IconInformation);
    }
  }
}

TEST_F(ExportGridTest, TheDialogProposesTheDataFileNameInTheDataFolder) {
  t.session.DataFileName = "/elsewhere/loan1.vnx";
  t.dialogs.names = {""};
  ExportGrid(t.bench);
  ASSERT_EQ(t.dialogs.requests.size(), 1u);
  EXPECT_EQ(t.dialogs.requests[0].folder.Bytes(), folder.Path() + "/");
  EXPECT_EQ(t.dialogs.requests[0].fileName.Bytes(), "loan1.txt");
  EXPECT_EQ(t.dialogs.requests[0].title, "Enter file name to hold exported data");
  EXPECT_TRUE(t.ui.Asked().empty());  // cancelled: no message

  t.session.DataFileName.clear();
  ExportGrid(t.bench);
  EXPECT_EQ(t.dialogs.requests[1].fileName.Bytes(), ".txt");
}

TEST_F(ExportGridTest, IllegalNamesAndDeclinedOverwritesAskAgain) {
  AddRows(1);
  WriteBytes(folder.File("kept.txt"), "old");
  // Too long for a file name once ".txt" is added.
  const std::string tooLong(252, 'e');
  t.dialogs.names = {folder.File("a|b.txt"), folder.File(tooLong), folder.File("kept.txt"), folder.File("new.txt")};
  for (int answer : {mb::IdOk, mb::IdOk, mb::IdNo, mb::IdNo, mb::IdOk}) t.ui.Answer(answer);
  ExportGrid(t.bench);
  const auto& asked = t.ui.Asked();
  ASSERT_EQ(asked.size(), 5u);
  EXPECT_EQ(asked[0].title, "Illegal file name");
  EXPECT_EQ(asked[1].title, "Illegal file name");
  EXPECT_TRUE(asked[1].text.starts_with("The file name\r\n" + tooLong + ".txt\r\nis too long: it holds 256 bytes"))
      << asked[1].text;
  EXPECT_EQ(asked[2].title, "File already exists...");
  EXPECT_EQ(asked[2].text, "The file: " + folder.File("kept.txt") +
                               " already exists...\r\n\r\nDo you want to overwrite the existing "
                               "file of the same name?");
  // Enter alone keeps the old file, as with the data file's replace question.
  EXPECT_EQ(asked[2].flags, mb::YesNo | mb::IconInformation | mb::DefButton2);
  EXPECT_EQ(ReadBytes(folder.File("kept.txt")), "old");
  EXPECT_EQ(ReadBytes(folder.File("new.txt")), Row);
}

// Whatever keeps the old file from being replaced (its read-only bit, an
// immutable file, a folder that takes no new file) is found by trying, and
// stops the export right after the overwrite question, before anything else
// is asked.
TEST_F(ExportGridTest, AFileThatMayNotBeReplacedIsKept) {
  AddRows(1);
  const std::string kept = folder.File("kept.txt");
  std::vector<FileLock> ways = FileLocks(kept);
  std::optional<ReadOnlyFolder> readOnly;
  ways.push_back({"read-only folder",
                  [&] {
                    readOnly.emplace(folder.Path());
                    return readOnly->Held();
                  },
                  [&] { readOnly.reset(); }});
  for (const FileLock& way : ways) {
    SCOPED_TRACE(way.name);
    WriteBytes(kept, "old");
    if (!way.lock()) {
      ADD_FAILURE() << "this file system cannot lock a file that way";
      continue;
    }
    const Unlocking unlocking(way);
    t.ui = ScriptedUi({mb::IdYes, mb::IdOk});
    t.dialogs.names = {kept};
    ExportGrid(t.bench);
    ASSERT_EQ(t.ui.Asked().size(), 2u);
    EXPECT_EQ(t.ui.Asked()[0].title, "File already exists...");
    EXPECT_EQ(t.ui.Asked()[1].title, "Unable to proceed...");
    EXPECT_EQ(t.ui.Asked()[1].text, "I was unable to delete the existing file - " + kept +
                                        "\r\n\r\nPlease investigate (ReadOnly? Hidden?) and try again.");
    EXPECT_EQ(ReadBytes(kept), "old");
  }
}

// A new file the folder cannot take is reported once the rows are written,
// and the export leaves the window as it found it.
TEST_F(ExportGridTest, AFileThatCannotBeCreatedIsReported) {
  AddRows(1);
  const std::string name = folder.File("new.txt");
  ReadOnlyFolder readOnly(folder.Path());
  REQUIRE_PREREQUISITE(readOnly.Held(), "no read-only folder possible here");
  t.dialogs.names = {name};
  for (int answer : {mb::IdNo, mb::IdOk}) t.ui.Answer(answer);
  ExportGrid(t.bench);
  readOnly.Release();
  EXPECT_EQ(t.ui.Asked().back().title, "Unable to create export file");
  EXPECT_EQ(t.ui.Asked().back().text, "An error occurred while trying to create the file:\r\n" + name + " (" +
                                          std::strerror(EACCES) +
                                          ")\r\n\r\nPlease investigate (such as "
                                          "read-protected path, etc.) and try again.");
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_FALSE(t.ui.PleaseWaitOpen());
  EXPECT_FALSE(t.program.SuppressEvents);
}

}  // namespace
