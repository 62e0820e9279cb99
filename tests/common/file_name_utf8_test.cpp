// File names as the file system gives them, shown and logged as text.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "cp1252.h"
#include "file_name_utf8.h"

namespace {

TEST(FileNameUtf8, KeepsUtf8AndReadsEveryOtherByteAsWindows1252) {
  struct Case {
    const char* what;
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"plain", "adams.vnx", "adams.vnx"},
      {"UTF-8", "caf\u00E9 \u20AC.vnx", "caf\u00E9 \u20AC.vnx"},
      {"Windows-1252", "caf\xE9 \x80.vnx", "caf\u00E9 \u20AC.vnx"},
      {"both in one name", "\u00E9\xE9", "\u00E9\u00E9"},
      {"a sequence cut off at the end", "caf\xC3", "caf\u00C3"},
      {"an over-long form", "\xC0\xAF", "\u00C0\u00AF"},
      {"a surrogate", "\xED\xA0\x80", "\u00ED\u00A0\u20AC"},
      {"an unassigned byte", "a\x81", "a\uFFFD"},
      {"a message naming such a file", "The file:\r\n\t/data/caf\xE9.vnx\r\ncould not be added.",
       "The file:\r\n\t/data/caf\u00E9.vnx\r\ncould not be added."},
  };
  for (const Case& c : cases) EXPECT_EQ(FileNameUtf8(c.bytes), c.text) << c.what;
}

// A Windows-1252 text such as the conversion log gets the name's own bytes back.
TEST(FileNameUtf8, WindowsNamesComeBackAsTheirBytesInWindows1252) {
  for (const std::string name : {"caf\xE9.vnx", "r\xE9sum\xE9 \x80\x9F\xFF.vnx", "plain.vnx"})
    EXPECT_EQ(Utf8ToCp1252(FileNameUtf8(name)), name);
}

// A path read back from a Windows-1252 file finds the folder or file whose name
// on this disk is either the text's UTF-8 or its Windows-1252 bytes.
TEST(PathOnDisk, FindsEachNameInTheFormItHasOnThisDisk) {
  const std::filesystem::path root =
      std::filesystem::path(testing::TempDir()) / ("path-on-disk-" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  const std::string base = root.string();
  std::filesystem::create_directories(base + "/caf\xE9/na\u00EFve");
  struct Case {
    const char* what;
    std::string text;
    std::string path;
  };
  const Case cases[] = {
      {"plain", base + "/plain/x.zip", base + "/plain/x.zip"},
      {"a Windows-1252 folder", base + "/caf\u00E9/x.zip", base + "/caf\xE9/x.zip"},
      {"UTF-8 below it", base + "/caf\u00E9/na\u00EFve/", base + "/caf\xE9/na\u00EFve/"},
      {"neither form there", base + "/th\u00E9/caf\u00E9", base + "/th\u00E9/caf\u00E9"},
      {"outside Windows-1252", base + "/\u65E5/x", base + "/\u65E5/x"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathOnDisk(c.text), c.path) << c.what;
  std::filesystem::remove_all(root);
}

}  // namespace
