// Telling the version of an old data file.
#include <gtest/gtest.h>

#include <cfloat>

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

TEST(OldFileVersion, ANumberBeyondFloatStaysTheLargestFloat) {
  EXPECT_EQ(OldFileVersion("1.5e99\r\n"), FLT_MAX);
  EXPECT_EQ(OldFileVersion("-1.5e99\r\n"), -FLT_MAX);
}

TEST(OldFileVersion, SevenPointOneCountsAsAtLeastSevenPointOne) {
  EXPECT_GE(OldFileVersion("7.1\r\n"), 7.1f);
  EXPECT_LT(OldFileVersion("7.0\r\n"), 7.1f);
}

}  // namespace
