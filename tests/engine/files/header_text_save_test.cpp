// Saving the header editor's blocks: which file is written, kept or removed in
// each mode, and what a saved default header changes elsewhere.
#include "header_text_save.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"
#include "ids.h"
#include "ini_file.h"
#include "memory_form.h"
#include "message_box_codes.h"
#include "preferences.h"
#include "read_only_folder.h"
#include "scripted_ui.h"
#include "test_prerequisites.h"

namespace {

HeaderBlocks Blocks(const char* thirdText = "") {
  HeaderBlocks blocks;
  blocks.fill(DefaultHeaderBlock());
  blocks[0][HeaderFont] = "Courier New";
  blocks[2][HeaderText] = thirdText;
  return blocks;
}

class HeaderTextSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder.Path() + "/Data"); }
  std::string DefaultFile() const { return DefaultHeaderPath(folder.Path()); }
  std::string CustomFile() const { return TempHeaderPath(folder.Path()); }
  bool Exists(const std::string& path) const { return std::filesystem::exists(path); }
  ScratchFolder folder;
  ScriptedUi ui;
};

TEST_F(HeaderTextSaveTest, TextOnlyInBlockThreeWritesAllFourLines) {
  for (HeaderMode mode : {HeaderMode::Default, HeaderMode::Custom}) {
    EXPECT_EQ(SaveHeaderFile(mode, Blocks("  Third  "), folder.Path(), ui), HeaderSaveOutcome::Written);
    EXPECT_EQ(ReadBytes(mode == HeaderMode::Default ? DefaultFile() : CustomFile()),
              "h1=~Courier New~11~0~0~0~1\r\nh2=~Arial~11~0~0~0~1\r\nh3=Third~Arial~11~0~0~0~1\r\n"
              "h4=~Arial~11~0~0~0~1\r\n");
  }
  EXPECT_TRUE(ui.Asked().empty());
}

TEST_F(HeaderTextSaveTest, EmptyBlocksInEachMode) {
  // Default mode with no file: nothing written, nothing asked.
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Default, Blocks(" "), folder.Path(), ui), HeaderSaveOutcome::NothingWritten);
  EXPECT_FALSE(Exists(DefaultFile()));
  // Custom mode: no file is left, whether there was one or not.
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Custom, Blocks(), folder.Path(), ui), HeaderSaveOutcome::Removed);
  WriteBytes(CustomFile(), "h1=Old\r\n");
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Custom, Blocks(), folder.Path(), ui), HeaderSaveOutcome::Removed);
  EXPECT_FALSE(Exists(CustomFile()));
  EXPECT_TRUE(ui.Asked().empty());

  // Default mode with a file asks first; No keeps it, Yes erases it.
  WriteBytes(DefaultFile(), "h1=Old\r\n");
  ui.Answer(mb::IdNo);
  ui.Answer(mb::IdYes);
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Default, Blocks(), folder.Path(), ui), HeaderSaveOutcome::Declined);
  EXPECT_EQ(ReadBytes(DefaultFile()), "h1=Old\r\n");
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Default, Blocks(), folder.Path(), ui), HeaderSaveOutcome::Removed);
  EXPECT_FALSE(Exists(DefaultFile()));
  ASSERT_EQ(ui.Asked().size(), 2u);
  EXPECT_EQ(ui.Asked()[0].title, "Please confirm action...");
  EXPECT_EQ(ui.Asked()[0].flags, mb::YesNo | mb::IconQuestion | mb::DefButton2);
}

TEST_F(HeaderTextSaveTest, AFileThatCannotBeWrittenIsReportedAndKept) {
  WriteBytes(CustomFile(), "h1=Old\r\n");
  ReadOnlyFolder readOnly(folder.Path() + "/Data");
  REQUIRE_PREREQUISITE(readOnly.Held(), "no read-only folder possible here");
  ui.Answer(mb::IdOk);
  ui.Answer(mb::IdOk);
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Custom, Blocks("New"), folder.Path(), ui), HeaderSaveOutcome::Failed);
  EXPECT_EQ(SaveHeaderFile(HeaderMode::Custom, Blocks(), folder.Path(), ui), HeaderSaveOutcome::Failed);
  readOnly.Release();
  EXPECT_EQ(ReadBytes(CustomFile()), "h1=Old\r\n");
  ASSERT_EQ(ui.Asked().size(), 2u);
  EXPECT_EQ(ui.Asked()[0].title, "File error");
  // Each says why, as the system gives it.
  const std::string denied = std::string(" (") + std::strerror(EACCES) + ")";
  EXPECT_EQ(ui.Asked()[0].text,
            "Unable to write to the file '" + CustomFile() + "'" + denied + "\r\n\r\nPlease investigate and try again.");
  EXPECT_EQ(ui.Asked()[1].text,
            "Unable to delete the file '" + CustomFile() + "'" + denied + "\r\n\r\nPlease investigate and try again.");
}

TEST_F(HeaderTextSaveTest, ARecordedDefaultHeaderReachesBothWindowsAndThePreferences) {
  TestBench t;
  MemoryForm prefs;
  const std::string ini = folder.File("prefs.ini");
  WriteBytes(ini, "[Prefs]\r\ndhdrtxt=0\r\ndinclh=1\r\n");
  HeaderTextPresent = 0;
  RecordDefaultHeader(true, t.form, &prefs, ini);
  EXPECT_EQ(HeaderTextPresent, 1);
  EXPECT_TRUE(t.form.Enabled(GadgetDefaultHeader));
  EXPECT_TRUE(prefs.Enabled(GadgetPrefIncludeHeader));
  EXPECT_EQ(ReadPref("Prefs", "dhdrtxt", ini), "1");
  EXPECT_EQ(ReadPref("Prefs", "dinclh", ini), "1");

  PrefIncludeHeader = 1;
  t.form.SetState(GadgetDefaultHeader, 1);
  prefs.SetState(GadgetPrefIncludeHeader, 1);
  RecordDefaultHeader(false, t.form, &prefs, ini);
  EXPECT_EQ(HeaderTextPresent, 0);
  EXPECT_EQ(PrefIncludeHeader, 0);
  EXPECT_EQ(t.form.State(GadgetDefaultHeader), 0);
  EXPECT_FALSE(t.form.Enabled(GadgetDefaultHeader));
  EXPECT_EQ(prefs.State(GadgetPrefIncludeHeader), 0);
  EXPECT_FALSE(prefs.Enabled(GadgetPrefIncludeHeader));
  EXPECT_EQ(ReadPref("Prefs", "dhdrtxt", ini), "0");
  EXPECT_EQ(ReadPref("Prefs", "dinclh", ini), "0");
}

}  // namespace
