#include "core_fonts.h"

#include <array>

namespace {

constexpr std::array<CoreFont, 14> kCoreFonts = {{
    {"COURIER", "Courier", nullptr},
    {"COURIERB", "Courier-Bold", nullptr},
    {"COURIERI", "Courier-Oblique", nullptr},
    {"COURIERBI", "Courier-BoldOblique", nullptr},
    {"HELVETICA", "Helvetica", &kHelveticaWidths},
    {"HELVETICAB", "Helvetica-Bold", &kHelveticaBoldWidths},
    {"HELVETICAI", "Helvetica-Oblique", &kHelveticaObliqueWidths},
    {"HELVETICABI", "Helvetica-BoldOblique", &kHelveticaBoldObliqueWidths},
    {"TIMES", "Times-Roman", &kTimesRomanWidths},
    {"TIMESB", "Times-Bold", &kTimesBoldWidths},
    {"TIMESI", "Times-Italic", &kTimesItalicWidths},
    {"TIMESBI", "Times-BoldItalic", &kTimesBoldItalicWidths},
    {"SYMBOL", "Symbol", &kSymbolWidths},
    {"ZAPFDINGBATS", "ZapfDingbats", &kZapfDingbatsWidths},
}};

}  // namespace

const CoreFont* FindCoreFont(std::string_view familyAndStyle) {
  for (const CoreFont& font : kCoreFonts)
    if (font.lookupName == familyAndStyle) return &font;
  return nullptr;
}
