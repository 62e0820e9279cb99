#include "truetype_font.h"

#include <fontconfig/fontconfig.h>
#include <freetype/config/ftheader.h>
#include <freetype/fttypes.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <cmath>
#include <memory>

#include "cp1252.h"

namespace {

struct FontFile {
  std::string path;
  int index = 0;
};

std::optional<FontFile> MatchFontFile(std::string_view family, bool bold, bool italic) {
  if (!FcInit()) return std::nullopt;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                    FcPatternDestroy);
  const std::string name(family);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
      FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
  if (!match) return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
  FontFile found{reinterpret_cast<const char*>(file), 0};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &found.index);
  return found;
}

FT_Library FreeType() {
  static FT_Library library = [] {
    FT_Library created = nullptr;
    return FT_Init_FreeType(&created) == 0 ? created : nullptr;
  }();
  return library;
}

// The Unicode character a Windows-1252 code stands for (U+FFFD when unassigned).
char32_t UnicodeOf(int code) {
  const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(code)));
  const auto* b = reinterpret_cast<const unsigned char*>(utf8.data());
  if (utf8.size() == 1) return b[0];
  if (utf8.size() == 2) return (b[0] & 0x1Fu) << 6 | (b[1] & 0x3Fu);
  return (b[0] & 0x0Fu) << 12 | (b[1] & 0x3Fu) << 6 | (b[2] & 0x3Fu);
}

bool HasGlyphOutlines(FT_Face face) {
  FT_ULong length = 0;
  return FT_IS_SFNT(face) && FT_Load_Sfnt_Table(face, TTAG_glyf, 0, nullptr, &length) == 0 &&
         length > 0;
}

}  // namespace

std::optional<TrueTypeFace> LoadTrueTypeFace(std::string_view family, bool bold, bool italic) {
  const std::optional<FontFile> file = MatchFontFile(family, bold, italic);
  FT_Library library = FreeType();
  if (!file || !library) return std::nullopt;
  FT_Face raw = nullptr;
  if (FT_New_Face(library, file->path.c_str(), file->index, &raw) != 0) return std::nullopt;
  std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> face(raw, FT_Done_Face);
  if (face->units_per_EM == 0) return std::nullopt;
  const double scale = 1000.0 / face->units_per_EM;
  auto thousandths = [scale](long units) { return static_cast<int>(std::lround(units * scale)); };

  TrueTypeFace result;
  const char* psName = FT_Get_Postscript_Name(face.get());
  result.postScriptName = psName ? psName : std::string(family);
  if (HasGlyphOutlines(face.get()) && face->num_faces == 1) result.embeddablePath = file->path;

  FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE);
  for (int code = 0; code < 256; ++code) {
    const FT_UInt glyph = FT_Get_Char_Index(face.get(), UnicodeOf(code));
    FT_Fixed advance = 0;
    if (FT_Get_Advance(face.get(), glyph, FT_LOAD_NO_SCALE, &advance) == 0)
      result.widths[code] = static_cast<std::int16_t>(thousandths(advance));
  }

  result.bbox = {thousandths(face->bbox.xMin), thousandths(face->bbox.yMin),
                 thousandths(face->bbox.xMax), thousandths(face->bbox.yMax)};
  result.ascent = thousandths(face->ascender);
  result.descent = thousandths(face->descender);
  result.capHeight = result.ascent;
  int weight = bold ? 700 : 400;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_OS2))) {
    if (os2->version >= 2 && os2->sCapHeight > 0) result.capHeight = thousandths(os2->sCapHeight);
    weight = os2->usWeightClass;
  }
  if (const auto* post =
          static_cast<const TT_Postscript*>(FT_Get_Sfnt_Table(face.get(), FT_SFNT_POST)))
    result.italicAngle = static_cast<int>(std::lround(post->italicAngle / 65536.0));
  // Viewers want a stem width; the weight class is the best hint a font gives.
  result.stemV = weight >= 600 ? 120 : 80;
  result.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
  result.fixedPitch = FT_IS_FIXED_WIDTH(face.get());
  return result;
}
