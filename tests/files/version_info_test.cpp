#include "version_info.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {

// This test program is one of our program files: it carries the version it was built with.
const std::string kOwnFile = "/proc/self/exe";

TEST(VersionInfo, OurProgramFilesCarryTheirVersion) {
  const std::string version = GetFileVersion(kOwnFile);
  EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d+\.\d+\.\d+\.\d+)"))) << version;
  // The settings key takes the first two characters of it.
  EXPECT_EQ(version.substr(0, 3), "10.");

  const fs::path copy = fs::temp_directory_path() / "version_info_test_copy";
  fs::copy_file(kOwnFile, copy, fs::copy_options::overwrite_existing);
  EXPECT_EQ(GetFileVersion(copy.string()), version);
  fs::remove(copy);
}

TEST(VersionInfo, FilesWithoutAVersionGiveADash) {
  const fs::path text = fs::temp_directory_path() / "version_info_test.txt";
  std::ofstream(text) << "FileVersion=1.2.3.4\n";
  for (const std::string& path : {text.string(), std::string("/no/such/file"),
                                 fs::temp_directory_path().string(), std::string("")})
    EXPECT_EQ(GetFileVersion(path), "-") << path;
  EXPECT_EQ(GetVersionInfoText(text.string(), 1, 1), "");
  EXPECT_EQ(GetVersionInfoText("/no/such/file", 1 + 32, 0), "");
  fs::remove(text);
}

TEST(VersionInfo, VersionBlockTexts) {
  const std::string version = GetFileVersion(kOwnFile);
  EXPECT_EQ(GetVersionInfoText(kOwnFile, 1 + 32, 1),
            "FileVersion:\t" + version + "\nProductName:\tVantorel");
  EXPECT_EQ(GetVersionInfoText(kOwnFile, 32 + 1, 0), version + "\nVantorel");
  EXPECT_EQ(GetVersionInfoText(kOwnFile, 1024, 0), "");  // no build stamp: no line
}

TEST(VersionInfo, KeyNamesByBit) {
  const struct {
    std::int32_t bit;
    const char* name;
  } cases[] = {{1, "FileVersion"}, {32, "ProductName"}, {1024, "PrivateBuild"},
               {2048, "Comments"},  {4096, "Language"},   {0, ""},
               {3, ""},             {8192, ""},           {-1, ""}};
  for (const auto& c : cases) EXPECT_EQ(VersionKeyName(c.bit), c.name) << c.bit;
}

}  // namespace
