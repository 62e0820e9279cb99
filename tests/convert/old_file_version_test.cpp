// Telling the version of an old data file.
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <utility>

#include "old_file_version.h"

namespace {

struct Detection {
  const char* content;
  float version;
  const char* shown;
};

TEST(OldFileVersion, TheDetectionTableHolds) {
  const Detection cases[] = {
      {"6.0\r\nname\r\n", 6.0f, "6"},
      {"7\r\n", 7.0f, "7"},
      {"7.1\r\n", 7.1f, "7"},
      {"  8\r\n", 8.0f, "8"},
      {"\t+8\nname", 8.0f, "8"},
      {"5\r\n", 5.0f, "5"},
      {"8.5\r\n", 8.5f, "8"},
      {"7.5\r\n", 7.5f, "8"},
      {"6.0 (beta)\r\n", 6.0f, "6"},
      {"-7\r\n", -7.0f, "-7"},
      {"v8.0\r\n", 0.0f, "0"},
      {"", 0.0f, "0"},
      {"; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n \r\n[version]\r\nver=9.0\r\n", 9.0f, "9"},
      {"; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n[version]\r\nver=10.0\r\n", 10.0f, "10"},
      {"[version]\r\nver=10.9\r\n", 10.0f, "10"},
      // A value too long to sit inside its line's own text object: read after that is gone.
      {"[version]\r\nver=9.0 written by a program whose version text is long\r\n", 9.0f, "9"},
      {"[input]\r\nname=x\r\n", 0.0f, "0"},
      {"1e99\r\n", 1.0f, "1"},
  };
  for (const Detection& c : cases) {
    const float version = OldFileVersion(c.content);
    EXPECT_EQ(version, c.version) << c.content;
    EXPECT_EQ(RoundedVersionText(version), c.shown) << c.content;
  }
}

// What a loan data file of any version begins with, and what a file that only
// lies among them (a letter, a picture, an empty file) does not: those are no
// "version 0" files. A loan file cut short or damaged behind its beginning is
// still one.
TEST(OldFileVersion, LoanDataFilesAreToldFromOtherFilesByTheirBeginning) {
  struct Case {
    std::string content;
    bool loanFile;
  };
  static const char kPngStart[] = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01";
  const std::string png(kPngStart, sizeof kPngStart - 1);
  const Case cases[] = {
      {"6.0\r\nname\r\n", true},
      {"7.1\r\n", true},
      {"  8 \r\nname", true},
      {"8", true},
      {"5\r\nLoan\r\n", true},               // too old, but a loan file
      {"0\r\n", true},                         // version 0 of the line form
      {"7,1\r\nLoan\r\n100.000,00\r\n", true},  // saved under German settings
      {std::string("7\r\nLoan\r\n\0\0\0", 12), true},  // damaged behind its first line
      {"; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n \r\n[version]\r\nver=9.0\r\n", true},
      {"; DO NOT MAKE MANUAL MODIFICATIONS TO THIS FILE!\r\n", true},  // cut after its first line
      {"[version]\r\nver=10.0\r\n", true},
      {"[input]\r\nname=x\r\n", true},        // lost its version, keeps its sections
      {" \r\n[GRID]\r\ngsave=0\r\n", true},
      {"", false},
      {"\r\n\r\n", false},
      {"Dear Mr. Smith,\r\n\r\nplease find the loan papers enclosed.\r\n", false},
      {"2 March 2024\r\nDear Mr. Smith,\r\n", false},
      {png, false},
      {"v8.0\r\n", false},
      {"6.0 (beta)\r\n", false},
      {"1e99\r\n", false},
      {"7.\r\n", false},
      {"[Desktop Entry]\r\nName=Loans\r\n", false},
      {"; a comment\r\nkey=value\r\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLoanDataFile(c.content), c.loanFile) << c.content;
}

// The text the translators read: the Ctrl-Z end-of-file mark (or a run of
// them) that ends a file is no line of it; one with text after it is no end.
TEST(OldFileVersion, TheTextEndsBeforeItsEndOfFileMark) {
  const std::pair<std::string, std::string> cases[] = {
      {"8\r\nLoan\r\n\x1A", "8\r\nLoan\r\n"},
      {"8\r\nLoan\x1A\x1A\x1A", "8\r\nLoan"},
      {"8\rLoan\r\x1A", "8\r\nLoan\r\n"},
      {"8\r\n\x1ALoan\r\n", "8\r\n\x1ALoan\r\n"},
      {"\x1A", ""},
  };
  for (const auto& [content, text] : cases) EXPECT_EQ(OldFileText(content), text) << content;
}

TEST(OldFileVersion, ANumberBeyondFloatStaysTheLargestFloat) {
  EXPECT_EQ(OldFileVersion("1.5e99\r\n"), FLT_MAX);
  EXPECT_EQ(OldFileVersion("-1.5e99\r\n"), -FLT_MAX);
}

TEST(OldFileVersion, SevenPointOneCountsAsAtLeastSevenPointOne) {
  EXPECT_GE(OldFileVersion("7.1\r\n"), 7.1f);
  EXPECT_LT(OldFileVersion("7.0\r\n"), 7.1f);
}

}  // namespace
