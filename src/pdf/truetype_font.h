#pragma once
// An installed TrueType face, found through fontconfig and read with FreeType.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TrueTypeFace {
  std::string postScriptName;
  // The file to embed; empty when the face is not a plain TrueType file
  // (a collection or an outline format FontFile2 cannot carry).
  std::string embeddablePath;
  // Everything below in thousandths of the font size.
  std::array<std::int16_t, 256> widths{};  // Windows-1252 codes
  std::array<int, 4> bbox{};
  int ascent = 0;
  int descent = 0;
  int capHeight = 0;
  int italicAngle = 0;
  int stemV = 0;
  bool italic = false;
  bool fixedPitch = false;
};

// The face fontconfig picks for the family and style; none when no font file
// can be found or read.
std::optional<TrueTypeFace> LoadTrueTypeFace(std::string_view family, bool bold, bool italic);
