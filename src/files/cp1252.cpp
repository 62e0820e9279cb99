#include "cp1252.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "utf8_check.h"

namespace {

// Code points of the bytes 0x80-0x9F; 0 marks a byte Windows-1252 leaves unassigned.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr char32_t kMalformed = 0xFFFD;

char ToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] != 0 && kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

// Calls `take` with each character's code point and its UTF-8 bytes; a byte
// that starts no well-formed sequence is taken alone, as kMalformed.
template <typename Take>
void ForEachCharacter(std::string_view text, Take take) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    const std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    bool ok = len != 0 && i + len <= text.size();
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    for (std::size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      take(kMalformed, text.substr(i, 1));
      ++i;
      continue;
    }
    take(cp, text.substr(i, len));
    i += len;
  }
}

}  // namespace

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  // Plain ASCII, as nearly every value of our files is, stays as it is:
  // copied whole, not byte by byte.
  const std::size_t ascii = AsciiPrefixLength(bytes);
  std::string out(bytes.substr(0, ascii));
  if (ascii == bytes.size()) return out;
  out.reserve(bytes.size());
  for (unsigned char b : bytes.substr(ascii)) {
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b < 0xA0) {
      char32_t cp = kHigh[b - 0x80];
      AppendUtf8(out, cp != 0 ? cp : char32_t{0xFFFD});
    } else {
      AppendUtf8(out, b);
    }
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCharacter(text, [&](char32_t cp, std::string_view) { out += ToCp1252(cp); });
  return out;
}

std::string CharactersOutsideCp1252(std::string_view text) {
  std::string found;
  ForEachCharacter(text, [&](char32_t cp, std::string_view character) {
    if (ToCp1252(cp) != '?' || cp == '?') return;
    std::string shown;
    if (cp == kMalformed) AppendUtf8(shown, cp);
    else shown = character;
    if (found.find(shown) == std::string::npos) found += shown;
  });
  return found;
}
