#include "cp1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

TEST(Cp1252, RoundTripsEveryAssignedByte) {
  for (int b = 1; b < 256; ++b) {
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(one)), one) << "byte " << b;
  }
}

// Plain ASCII is copied as it stands up to the first byte that is not: that
// byte is converted wherever it stands in the text.
TEST(Cp1252, AByteAboveAsciiIsConvertedWhereverItStands) {
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string bytes(length, 'x');
      bytes[at] = '\xE9';
      const std::string expected = std::string(at, 'x') + "\u00E9" + std::string(length - at - 1, 'x');
      EXPECT_EQ(Cp1252ToUtf8(bytes), expected) << "length " << length << ", byte " << at;
    }
  }
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(Cp1252ToUtf8("\x95"), "\u2022");
  EXPECT_EQ(Cp1252ToUtf8("\xA0"), "\u00A0");
  EXPECT_EQ(Cp1252ToUtf8("\x80"), "\u20AC");
  EXPECT_EQ(Utf8ToCp1252("\u00B7 caf\u00E9"), "\xB7 caf\xE9");
}

TEST(Cp1252, UnmappableAndMalformedBecomeQuestionMarks) {
  EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");          // cut sequence
  EXPECT_EQ(Utf8ToCp1252("a\xC3(b"), "a?(b");      // bad continuation byte
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?"); // outside the BMP
  // U+0080-U+009F are not Windows-1252 characters: the bytes 0x80-0x9F read
  // back as the euro sign, the low quotation mark and the rest.
  EXPECT_EQ(Utf8ToCp1252("a\xC2\x80" "b\xC2\x9F"), "a?b?");
}

TEST(Cp1252, NamesEachCharacterItCannotHoldOnce) {
  struct Case {
    const char* text;
    const char* outside;
  };
  for (const Case& c : {
           Case{"plain ASCII? yes", ""},
           Case{"caf\u00E9 \u20AC5 \u2022 \u0160", ""},
           Case{"\u0141\u00F3d\u017A - ul. \u017B\u00F3\u0142ta 5", "\u0141\u017A\u017B\u0142"},
           Case{"/home/anna/\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B",
                "\u0414\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u044B"},
           Case{"ok \xF0\x9F\x98\x80 ok \xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
           Case{"a\xC3(b", "\uFFFD"},
           Case{"x\xC2\x80y\xC2\x9Fz\xC2\x80", "\xC2\x80\xC2\x9F"},
       })
    EXPECT_EQ(CharactersOutsideCp1252(c.text), c.outside) << c.text;
}
