#include "settings_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "file_bytes.h"

namespace fs = std::filesystem;

namespace {

const std::string kKey = "Software\\Vantorel10\\Settings";
constexpr auto kUser = RegistryRoot::CurrentUser;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/settings_store_test.XXXXXX";
    dir_ = ::mkdtemp(pattern);
    ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(SettingsStoreTest, LivesInTheUsersConfigFolder) {
  EXPECT_EQ(SettingsFilePath(), (dir_ / "Vantorel" / "settings.ini").string());
  ::setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ignored
  ::setenv("HOME", dir_.c_str(), 1);
  EXPECT_EQ(SettingsFilePath(), (dir_ / ".config" / "Vantorel" / "settings.ini").string());
}

TEST_F(SettingsStoreTest, WritingCreatesTheWholePathAndReadsBack) {
  EXPECT_EQ(RegReadString(kUser, kKey, "WinposMain"), "");  // no store yet
  EXPECT_EQ(RegWriteString(kUser, kKey, "WinposMain", "1"), 2);
  EXPECT_EQ(RegWriteString(kUser, kKey, "MainLeft", "120"), 2);
  EXPECT_EQ(RegReadString(kUser, kKey, "WinposMain"), "1");
  EXPECT_EQ(RegReadString(kUser, kKey, "winposmain"), "1");
  EXPECT_EQ(RegReadString(kUser, kKey, "MainTop"), "");           // missing value
  EXPECT_EQ(RegReadString(kUser, kKey + "\\Other", "MainLeft"), "");  // missing key
  EXPECT_EQ(Slurp(SettingsFilePath()),
            "[Software\\Vantorel10\\Settings]\r\nWinposMain=1\r\nMainLeft=120\r\n");
}

TEST_F(SettingsStoreTest, TextsReadBackAsWritten) {
  const std::string texts[] = {"",
                               "  padded  ",
                               "\"quoted\"",
                               "'single'",
                               "DeleteKey",
                               "Caf\u00E9 \u20AC",
                               std::string(254, 'x')};
  for (const auto& text : texts) {
    EXPECT_EQ(RegWriteString(kUser, kKey, "Value", text), 2) << text;
    EXPECT_EQ(RegReadString(kUser, kKey, "Value"), text);
  }
}

TEST_F(SettingsStoreTest, TextsOf255CharactersOrMoreReadAsEmpty) {
  EXPECT_EQ(RegWriteString(kUser, kKey, "Long", std::string(255, 'x')), 2);
  EXPECT_EQ(RegReadString(kUser, kKey, "Long"), "");
  std::string e254;  // 254 characters, 508 bytes in UTF-8
  for (int i = 0; i < 254; ++i) e254 += "\u00E9";
  EXPECT_EQ(RegWriteString(kUser, kKey, "Accents", e254), 2);
  EXPECT_EQ(RegReadString(kUser, kKey, "Accents"), e254);
}

// The whole reading gives back what the limited one refuses.
TEST_F(SettingsStoreTest, WholeReadingGivesTextsOfAnyLength) {
  for (const std::string& text : {std::string(255, 'x'), std::string(5000, 'y') + " \u00E9&b", std::string()}) {
    EXPECT_EQ(RegWriteString(kUser, kKey, "Long", text), 2);
    EXPECT_EQ(RegReadWholeString(kUser, kKey, "Long"), text);
  }
  EXPECT_EQ(RegReadWholeString(kUser, kKey, "Missing"), "");
}

TEST_F(SettingsStoreTest, RemovingValues) {
  EXPECT_EQ(RegWriteString(kUser, kKey, "MainWidth", "800"), 2);
  EXPECT_EQ(RegWriteString(kUser, kKey, "MainHeight", "600"), 2);
  EXPECT_EQ(RegRemoveValue(kUser, kKey, "mainwidth"), 1);
  EXPECT_EQ(RegReadString(kUser, kKey, "MainWidth"), "");
  EXPECT_EQ(RegReadString(kUser, kKey, "MainHeight"), "600");
  EXPECT_EQ(RegRemoveValue(kUser, kKey, "MainWidth"), 0);  // already gone
  EXPECT_EQ(RegRemoveValue(kUser, "Software\\Nowhere", "MainWidth"), 0);
}

TEST_F(SettingsStoreTest, FailuresTravelInTheResults) {
  EXPECT_EQ(RegWriteString(kUser, kKey, "WinposMain", "1"), 2);
  // A name that would not read back as itself is not written.
  EXPECT_EQ(RegWriteString(kUser, kKey, "Main=Left", "1"), 1);
  EXPECT_EQ(RegWriteString(kUser, "Software\\New\nKey", "x", "1"), 0);
  EXPECT_EQ(RegReadString(kUser, kKey, "Main"), "");

  fs::permissions(SettingsFilePath(), fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_EQ(RegWriteString(kUser, kKey, "WinposMain", "0"), 1);
  EXPECT_EQ(RegWriteString(kUser, "Software\\Elsewhere", "WinposMain", "0"), 0);
  EXPECT_EQ(RegReadString(kUser, kKey, "WinposMain"), "1");

  ::setenv("XDG_CONFIG_HOME", (dir_ / "Vantorel" / "settings.ini").c_str(), 1);  // a file, not a folder
  EXPECT_EQ(RegWriteString(kUser, kKey, "WinposMain", "1"), 0);
  EXPECT_EQ(RegReadString(kUser, kKey, "WinposMain"), "");
}

}  // namespace
