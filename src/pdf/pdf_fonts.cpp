// Font selection, text width and the font objects of the file.
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "ascii85.h"
#include "ascii_text.h"
#include "core_fonts.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_number.h"
#include "truetype_font.h"

namespace {

// PDF names cannot hold blanks.
std::string PdfName(std::string_view name) {
  std::string out;
  for (char c : name) {
    if (c == ' ')
      out += "#20";
    else
      out += c;
  }
  return out;
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad() && !bytes.empty();
}

void LoadTrueType(PdfFont& font, std::string_view family, std::string_view style) {
  PdfDocument& d = Pdf();
  font.isTrueType = true;
  const bool bold = style == "B" || style == "BI";
  const bool italic = style == "I" || style == "BI";
  const std::optional<TrueTypeFace> face = LoadTrueTypeFace(family, bold, italic);
  if (!face) {
    // Nothing to measure or embed: the viewer substitutes a font of that name.
    font.name = family;
    font.flags = 32;
    return;
  }
  font.name = face->postScriptName;
  font.widths = face->widths;
  // Nonsymbolic: the codes are WinAnsi, mapped to glyphs by their names.
  font.flags = 32 | (face->fixedPitch ? 1 : 0) | (face->italic ? 64 : 0);
  font.bbox = face->bbox;
  font.italicAngle = face->italicAngle;
  font.ascent = face->ascent;
  font.descent = face->descent;
  font.capHeight = face->capHeight;
  font.stemV = face->stemV;

  for (const PdfFontFile& file : d.fontFileList)
    if (file.name == font.name) return;
  PdfFontFile file{font.name, {}, 0};
  if (!face->embeddablePath.empty() && ReadWholeFile(face->embeddablePath, file.data))
    d.fontFileList.push_back(std::move(file));
}

PdfFont* AddFont(std::string_view family, std::string_view style, std::string key) {
  PdfDocument& d = Pdf();
  auto font = std::make_unique<PdfFont>();
  font->number = static_cast<int>(d.fontList.size()) + 1;
  font->key = std::move(key);
  if (const CoreFont* core = FindCoreFont(Upper(family) + std::string(style))) {
    font->name = core->postScriptName;
    if (core->widths)
      font->widths = *core->widths;
    else
      font->widths.fill(600);
  } else {
    LoadTrueType(*font, family, style);
  }
  d.fontList.push_back(std::move(font));
  return d.fontList.back().get();
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

void WriteFontFiles() {
  for (PdfFontFile& file : Pdf().fontFileList) {
    PdfStartObject();
    file.objectNumber = Pdf().objectCount;
    const std::string encoded = Ascii85Encode(file.data);
    PdfAppendLine("<<");
    PdfAppendLine("/Filter /ASCII85Decode");
    PdfAppendLine(PdfNumberedLine("/Length ", static_cast<long long>(encoded.size())));
    PdfAppendLine(PdfNumberedLine("/Length1 ", static_cast<long long>(file.data.size())));
    PdfAppendLine(">>");
    PdfWriteStream(encoded);
    PdfAppendLine("endobj");
    std::string().swap(file.data);
  }
}

void WriteCoreFont(PdfFont& font) {
  PdfStartObject();
  font.objectNumber = Pdf().objectCount;
  PdfAppendLine("<</Type/Font");
  PdfAppendLine("/BaseFont/" + PdfName(font.name));
  PdfAppendLine("/Subtype/Type1");
  if (font.name != "Symbol" && font.name != "ZapfDingbats")
    PdfAppendLine("/Encoding/WinAnsiEncoding");
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

void WriteTrueTypeFont(PdfFont& font) {
  PdfDocument& d = Pdf();
  const std::string name = PdfName(font.name);

  PdfStartObject();
  const int widthsObject = d.objectCount;
  PdfAppendLine("[");
  std::string row;
  for (int code = 0; code < 256; code += 16) {
    row.clear();
    for (int i = code; i < code + 16; ++i) {
      PdfAppendInt(row, font.widths[i]);
      row += ' ';
    }
    PdfAppendLine(row);
  }
  PdfAppendLine("]");
  PdfAppendLine("endobj");

  PdfStartObject();
  const int descriptorObject = d.objectCount;
  PdfAppendLine("<</Type/FontDescriptor");
  PdfAppendLine("/FontName/" + name);
  PdfAppendLine(PdfNumberedLine("/Flags ", font.flags));
  std::string box = "/FontBBox [";
  for (int i = 0; i < 4; ++i) {
    if (i > 0) box += ' ';
    PdfAppendInt(box, font.bbox[i]);
  }
  PdfAppendLine(box + "]");
  PdfAppendLine(PdfNumberedLine("/ItalicAngle ", font.italicAngle));
  PdfAppendLine(PdfNumberedLine("/Ascent ", font.ascent));
  PdfAppendLine(PdfNumberedLine("/Descent ", font.descent));
  PdfAppendLine(PdfNumberedLine("/CapHeight ", font.capHeight));
  PdfAppendLine(PdfNumberedLine("/StemV ", font.stemV));
  for (const PdfFontFile& file : d.fontFileList)
    if (EqualsIgnoringCase(file.name, font.name))
      PdfAppendLine(PdfNumberedLine("/FontFile2 ", file.objectNumber, " 0 R"));
  PdfAppendLine(">>");
  PdfAppendLine("endobj");

  PdfStartObject();
  font.objectNumber = d.objectCount;
  PdfAppendLine("<</Type/Font");
  PdfAppendLine("/Subtype/TrueType");
  PdfAppendLine(PdfNumberedLine("/Name/F", font.number));
  PdfAppendLine("/BaseFont/" + name);
  PdfAppendLine("/Encoding/WinAnsiEncoding");
  PdfAppendLine("/FirstChar 0");
  PdfAppendLine("/LastChar 255");
  PdfAppendLine(PdfNumberedLine("/Widths ", widthsObject, " 0 R"));
  PdfAppendLine(PdfNumberedLine("/FontDescriptor ", descriptorObject, " 0 R"));
  PdfAppendLine(">>");
  PdfAppendLine("endobj");
}

}  // namespace

void PdfSetFont(std::string_view familyArg, std::string_view styleArg, int size) {
  PdfDocument& d = Pdf();
  std::string family(TrimBlanks(familyArg));
  if (family.empty()) family = d.activeFamily;
  // Judged on the family in force, so that an empty family or one with
  // blanks around it finds the same core font as its plain name.
  std::string style = Upper(TrimBlanks(styleArg));
  const std::string upperFamily = Upper(family);
  if (upperFamily == "ARIAL") family = "HELVETICA";
  if (upperFamily == "SYMBOL" || upperFamily == "ZAPFDINGBATS") style.clear();

  d.underlineOn = style.find('U') != std::string::npos;
  std::erase(style, 'U');
  if (style == "IB") style = "BI";
  if (size == 0) size = d.sizePoints;

  if (EqualsIgnoringCase(family, d.activeFamily) && style == d.activeStyle &&
      size == d.sizePoints)
    return;

  std::string key = style.size() < 3 ? std::string(3 - style.size(), '_') + style : style;
  key += '+';
  key += Upper(family);
  PdfFont* found = nullptr;
  for (const auto& font : d.fontList)
    if (font->key == key) found = font.get();
  if (!found) found = AddFont(family, style, std::move(key));
  d.activeFont = found;

  d.activeFamily = family;
  d.activeStyle = style;
  d.sizePoints = size;
  d.sizeUnits = size / d.scale;
  if (d.pageCount > 0) {
    std::string line = "BT /F";
    PdfAppendInt(line, found->number);
    line += ' ';
    PdfAppendN2(line, size);
    line += " Tf ET";
    PdfAppendLine(line);
  }
}

long PdfBytesUnits(std::string_view bytes) {
  const PdfFont* font = Pdf().activeFont;
  long total = 0;
  if (font)
    for (unsigned char c : bytes) total += font->widths[c];
  return total;
}

float PdfBytesWidth(std::string_view bytes) { return PdfBytesUnits(bytes) * Pdf().sizeUnits / 1000; }

float PdfTextWidth(std::string_view text) { return PdfBytesWidth(PdfText(text).bytes()); }

float PdfCoreTextWidth(std::string_view family, std::string_view style, float points,
                       std::string_view text) {
  std::string upper = Upper(TrimBlanks(family));
  if (upper == "ARIAL") upper = "HELVETICA";
  std::string face = Upper(TrimBlanks(style));
  std::erase(face, 'U');
  if (face == "IB") face = "BI";
  const CoreFont* core = FindCoreFont(upper + face);
  if (!core) core = FindCoreFont("HELVETICA" + face);
  if (!core) core = FindCoreFont("HELVETICA");
  long units = 0;
  // Named, so the bytes outlive the loop over them.
  const PdfText encoded(text);
  for (unsigned char c : encoded.bytes()) units += core->widths ? (*core->widths)[c] : 600;
  return static_cast<float>(units) * points / 1000;
}

void PdfWriteFonts() {
  WriteFontFiles();
  for (const auto& font : Pdf().fontList) {
    if (font->isTrueType)
      WriteTrueTypeFont(*font);
    else
      WriteCoreFont(*font);
  }
}
