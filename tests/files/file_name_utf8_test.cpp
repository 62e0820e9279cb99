// File names as the file system gives them, shown and logged as text.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
