// Code page 437 byte by byte, against Python's cp437 codec written out as text:
// one mistyped character would restore a file under a name nobody saved.
#include "code_page_437.h"

#include <gtest/gtest.h>

#include <ios>
#include <string>
#include <vector>

namespace {

// Python's bytes(range(0x80, 0x100)).decode('cp437'), sixteen characters a line.
constexpr const char* kHighHalf[] = {
    "ÇüéâäàåçêëèïîìÄÅ",        // 0x80
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",        // 0x90
    "áíóúñÑªº¿⌐¬½¼¡«»",        // 0xA0
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",        // 0xB0
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",        // 0xC0
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",        // 0xD0
    "αßΓπΣσµτΦΘΩδ∞φε∩",        // 0xE0
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",  // 0xF0
};

// The UTF-8 characters of `text`, one string each.
std::vector<std::string> Characters(const std::string& text) {
  std::vector<std::string> characters;
  for (const char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) characters.emplace_back();
    characters.back() += c;
  }
  return characters;
}

TEST(CodePage437, EveryByteBecomesTheCharacterTheCodePageAssignsIt) {
  std::vector<std::string> high;
  for (const char* line : kHighHalf) {
    const std::vector<std::string> characters = Characters(line);
    ASSERT_EQ(characters.size(), 16u) << line;
    high.insert(high.end(), characters.begin(), characters.end());
  }
  std::string all;
  std::string expected;
  for (int byte = 0; byte < 0x100; ++byte) {
    // The lower half is ASCII, control characters included.
    const std::string character = byte < 0x80 ? std::string(1, static_cast<char>(byte)) : high[byte - 0x80];
    EXPECT_EQ(Cp437ToUtf8(std::string(1, static_cast<char>(byte))), character) << "byte 0x" << std::hex << byte;
    all += static_cast<char>(byte);
    expected += character;
  }
  EXPECT_EQ(Cp437ToUtf8(all), expected);
  EXPECT_EQ(Cp437ToUtf8(""), "");
}

}  // namespace
