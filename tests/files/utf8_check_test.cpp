#include "utf8_check.h"

#include <gtest/gtest.h>

#include <string>

// Texts of every length up to three words of eight bytes, with one byte of
// 0x80 or above at each place in turn or none: the ASCII run ends exactly there.
TEST(Utf8Check, AsciiEndsAtTheFirstHighByteWhereverItStands) {
  for (std::size_t length = 0; length <= 24; ++length) {
    const std::string ascii(length, 'a');
    EXPECT_TRUE(IsAscii(ascii)) << length;
    EXPECT_EQ(AsciiPrefixLength(ascii), length);
    for (std::size_t at = 0; at < length; ++at) {
      for (const char high : {'\x80', '\xE9', '\xFF'}) {
        std::string text = ascii;
        text[at] = high;
        SCOPED_TRACE(testing::Message() << "length " << length << ", byte " << at);
        EXPECT_FALSE(IsAscii(text));
        EXPECT_EQ(AsciiPrefixLength(text), at);
      }
    }
  }
}
