// The header-text files: the exact bytes written, and reading damaged files
// without ever failing on their content.
#include "header_text_file.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "data_file_workbench.h"
#include "file_dialog_doubles.h"

namespace {

class HeaderTextFileTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder.Path() + "/Data"); }
  std::string Path() const { return DefaultHeaderPath(folder.Path()); }
  ScratchFolder folder;
};

TEST_F(HeaderTextFileTest, WritesFourWindows1252LinesWithCrLf) {
  HeaderBlocks blocks;
  blocks.fill(DefaultHeaderBlock());
  blocks[0] = {"  Caf\u00e9 \u20ac 5 \u2013 Main St.  ", "Times New Roman", "12", "1", "0", "1", "0"};
  blocks[2][HeaderText] = "Third ~ block\r\nsecond line\r\n\r\n";
  ASSERT_TRUE(WriteHeaderFile(Path(), blocks).ok());
  EXPECT_EQ(ReadBytes(Path()),
            "h1=Caf\xE9 \x80 5 \x96 Main St.~Times New Roman~12~1~0~1~0\r\n"
            "h2=~Arial~11~0~0~0~1\r\n"
            "h3=Third - block second line~Arial~11~0~0~0~1\r\n"
            "h4=~Arial~11~0~0~0~1\r\n");

  HeaderBlocks read;
  ASSERT_EQ(ReadHeaderFile(Path(), read), HeaderFileStatus::Read);
  EXPECT_EQ(read[0][HeaderText], "Caf\u00e9 \u20ac 5 \u2013 Main St.");
  EXPECT_EQ(read[2][HeaderText], "Third - block second line");
  EXPECT_EQ(read[3], DefaultHeaderBlock());
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() + "/Data"), {}), 1);
}

TEST_F(HeaderTextFileTest, DamagedFilesReadWithoutFailing) {
  const HeaderBlock none{};
  const struct {
    const char* name;
    std::string bytes;
    HeaderBlock first;
    HeaderBlock fourth;
  } cases[] = {
      {"empty file", "", none, none},
      {"one line, no line end", "h1=Top~Arial~9~1~1~1~2", {"Top", "Arial", "9", "1", "1", "1", "2"}, none},
      {"short line", "h1=Top~Courier New\r\n", {"Top", "Courier New", "", "", "", "", ""}, none},
      {"key only", "h1=\r\n", {"", "", "", "", "", "", ""}, none},
      {"line shorter than the key", "h\r\n", {"", "", "", "", "", "", ""}, none},
      {"extra fields ignored", "x9:Top~Arial~8~0~0~0~2~junk~more\r\n", {"Top", "Arial", "8", "0", "0", "0", "2"},
       none},
      {"unknown names kept as read", "h1=Top~arial~72~yes~~~3\r\n", {"Top", "arial", "72", "yes", "", "", "3"}, none},
      {"LF and lone CR line ends", "h1=A~Arial~8~0~0~0~0\nh2=\rh3=\nh4=D~Arial~9~0~0~0~1\n",
       {"A", "Arial", "8", "0", "0", "0", "0"}, {"D", "Arial", "9", "0", "0", "0", "1"}},
      {"lines after the fourth ignored", "h1=A\r\nh2=\r\nh3=\r\nh4=D\r\nh5=E\r\n", {"A", "", "", "", "", "", ""},
       {"D", "", "", "", "", "", ""}},
      {"bytes above 127 as Windows-1252", "h1=\x93quoted\x94~Arial~8~0~0~0~0\r\n",
       {"\u201Cquoted\u201D", "Arial", "8", "0", "0", "0", "0"}, none},
      {"NUL bytes in the text", std::string("h1=a\0b~Arial\r\n", 14), {std::string("a\0b", 3), "Arial", "", "", "", "", ""},
       none},
  };
  for (const auto& c : cases) {
    WriteBytes(Path(), c.bytes);
    HeaderBlocks blocks;
    blocks.fill(DefaultHeaderBlock());
    ASSERT_EQ(ReadHeaderFile(Path(), blocks), HeaderFileStatus::Read) << c.name;
    EXPECT_EQ(blocks[0], c.first) << c.name;
    EXPECT_EQ(blocks[3], c.fourth) << c.name;
  }
}

TEST_F(HeaderTextFileTest, MissingOrUnreadableFilesLeaveTheBlocksAlone) {
  HeaderBlocks blocks;
  blocks.fill(DefaultHeaderBlock());
  blocks[1][HeaderText] = "kept";
  const HeaderBlocks before = blocks;
  EXPECT_EQ(ReadHeaderFile(Path(), blocks), HeaderFileStatus::Missing);
  EXPECT_EQ(ReadHeaderFile(folder.Path() + "/Data", blocks), HeaderFileStatus::Missing);  // a folder
  EXPECT_EQ(ReadHeaderFile("  ", blocks), HeaderFileStatus::Missing);
  if (::geteuid() != 0) {
    WriteBytes(Path(), "h1=Top\r\n");
    std::filesystem::permissions(Path(), std::filesystem::perms::none);
    EXPECT_EQ(ReadHeaderFile(Path(), blocks), HeaderFileStatus::Unreadable);
  }
  EXPECT_EQ(blocks, before);
}

TEST(HeaderTextLines, KeyIsDroppedByCharacterAndLinesJoinAsGiven) {
  EXPECT_EQ(HeaderBlockOfLine("\u00e9\u00e9\u00e9Text~Arial")[HeaderText], "Text");
  EXPECT_EQ(HeaderLine(3, {"x", "Arial", "8", "1", "0", "0", "2"}), "h4=x~Arial~8~1~0~0~2");
  EXPECT_EQ(HeaderLine(0, DefaultHeaderBlock()), "h1=~Arial~11~0~0~0~1");
  HeaderBlocks blocks;
  blocks.fill(DefaultHeaderBlock());
  blocks[2][HeaderText] = " \t ";
  EXPECT_FALSE(HeaderHasText(blocks));
  blocks[2][HeaderText] = " x ";
  EXPECT_TRUE(HeaderHasText(blocks));
}

}  // namespace
