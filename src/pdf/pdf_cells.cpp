// Text cells, multi-line text boxes and the page break they trigger.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "pdf.h"
#include "pdf_document.h"
#include "pdf_number.h"

namespace {

void WriteWordSpacing() {
  std::string line;
  PdfAppendN3(line, Pdf().wordSpacing * Pdf().scale);
  line += " Tw";
  PdfAppendLine(line);
}

void ClearWordSpacing() {
  if (Pdf().wordSpacing > 0) {
    Pdf().wordSpacing = 0;
    PdfAppendLine("0 Tw");
  }
}

// One segment "x1 y1 m x2 y2 l S " in PDF space.
void AppendSegment(std::string& s, float x1, float y1, float x2, float y2) {
  const PdfDocument& d = Pdf();
  const float k = d.scale;
  PdfAppendN2(s, x1 * k);
  s += ' ';
  PdfAppendN2(s, (d.height - y1) * k);
  s += " m ";
  PdfAppendN2(s, x2 * k);
  s += ' ';
  PdfAppendN2(s, (d.height - y2) * k);
  s += " l S ";
}

void BreakPageKeepingX() {
  PdfDocument& d = Pdf();
  const float x = d.x;
  const float wordSpacing = d.wordSpacing;
  if (wordSpacing > 0) {
    PdfAppendLine("0 Tw");
    d.wordSpacing = 0;
  }
  PdfAddPage();
  d.x = x;
  if (wordSpacing > 0) {
    d.wordSpacing = wordSpacing;
    WriteWordSpacing();
  }
}

// A cell of Windows-1252 text.
void Cell(float w, float h, std::string_view text, int border, float ln, std::string_view align,
          float fill) {
  PdfDocument& d = Pdf();
  const float k = d.scale;
  // A header taller than its page would otherwise start page after page.
  if (d.y + h > d.breakLimit && !d.footerRunning && d.headerDepth < 2 && d.breakEnabled == 1)
    BreakPageKeepingX();
  if (w == 0) w = d.width - d.rightMargin - d.x;

  float sw = 0;
  std::ptrdiff_t blanks = 0;
  if (!text.empty()) {
    sw = PdfBytesWidth(text);
    blanks = std::count(text.begin(), text.end(), ' ');
    // Its own line, ahead of the cell's.
    if (align == "FJ") {
      d.wordSpacing = w - 2 * d.cellMargin - sw;
      if (blanks > 0) d.wordSpacing /= static_cast<float>(blanks);
      WriteWordSpacing();
    }
  }

  // The cell's line goes straight into the content: a report writes thousands.
  std::string& s = PdfContent();
  const std::size_t lineStart = s.size();
  if (fill == 1 || border == 1) {
    PdfAppendN2(s, d.x * k);
    s += ' ';
    PdfAppendN2(s, (d.height - d.y) * k);
    s += ' ';
    PdfAppendN2(s, w * k);
    s += ' ';
    PdfAppendN2(s, -h * k);
    s += fill == 1 ? (border == 1 ? " re B " : " re f ") : " re S ";
  }
  if (border < 0) {
    const int edges = -border;
    const float x0 = d.x, y0 = d.y;
    if (edges & 1) AppendSegment(s, x0, y0, x0, y0 + h);
    if (edges & 2) AppendSegment(s, x0, y0, x0 + w, y0);
    if (edges & 4) AppendSegment(s, x0 + w, y0, x0 + w, y0 + h);
    if (edges & 8) AppendSegment(s, x0, y0 + h, x0 + w, y0 + h);
  }
  if (!text.empty()) {
    float dx = d.cellMargin;
    if (align == "R") {
      dx = w - d.cellMargin - sw;
    } else if (align == "C") {
      dx = (w - sw) / 2;
    }
    if (d.textColorWrap) {
      s += "q ";
      s += d.textColorOp;
      s += ' ';
    }
    const float baseline = d.y + 0.5f * h + 0.3f * d.sizeUnits;
    s += "BT ";
    PdfAppendN2(s, (d.x + dx) * k);
    s += ' ';
    PdfAppendN2(s, (d.height - baseline) * k);
    s += " Td (";
    PdfEscapeText(s, text);
    s += ") Tj ET";
    if (d.underlineOn) {
      const float underlineWidth = sw + d.wordSpacing * static_cast<float>(blanks);
      const float thickness = d.activeStyle.find('B') != std::string::npos ? 2.0f : 1.0f;
      s += ' ';
      PdfAppendN2(s, (d.x + dx) * k);
      s += ' ';
      PdfAppendN2(s, (d.height - (baseline + 0.1f * d.sizeUnits)) * k);
      s += ' ';
      PdfAppendN2(s, underlineWidth * k);
      s += ' ';
      PdfAppendN2(s, -0.05f * static_cast<float>(d.sizePoints) * thickness);
      s += " re f";
    }
    if (d.textColorWrap) s += " Q";
  }
  if (s.size() != lineStart) s += '\n';
  if (align == "FJ") {
    PdfAppendLine("0 Tw");
    d.wordSpacing = 0;
  }
  d.lastCellHeight = h;
  if (ln > 0) {
    d.y += h;
    if (ln == 1) d.x = d.leftMargin;
  } else {
    d.x += w;
  }
}

// Border codes (negative edge sums) for the lines of a text box.
int EdgeCode(int edges) { return edges == 0 ? 0 : -edges; }

// The room of one line of a cell `w` wide at `size` points, in thousandths of
// that size: what a multi-line cell lets a line grow to before it breaks it.
double LineRoom(float w, int size) {
  const PdfDocument& d = Pdf();
  return std::nearbyint((w - 2 * d.cellMargin) * 1000 / (static_cast<float>(size) / d.scale));  // halves to even
}

float CellWidth(float w) {
  const PdfDocument& d = Pdf();
  return w == 0 ? d.width - d.rightMargin - d.x : w;
}

void TextBox(float w, float h, std::string_view s, int border, std::string_view align, float fill) {
  PdfDocument& d = Pdf();
  w = CellWidth(w);
  const double wmax = (w - 2 * d.cellMargin) * 1000 / d.sizeUnits;
  const double limit = std::nearbyint(wmax);  // halves to even
  std::size_t n = s.size();
  if (n > 0 && s[n - 1] == '\n') --n;

  int firstEdges = 0, nextEdges = 0, bottomEdge = 0;
  if (const int code = border == 1 ? -15 : border; code < 0) {
    const int edges = -code;
    nextEdges = edges & (1 | 4);
    firstEdges = nextEdges | (edges & 2);
    bottomEdge = edges & 8;
  }
  int edges = firstEdges;
  const auto& widths = d.activeFont ? d.activeFont->widths : std::array<std::int16_t, 256>{};

  // Positions are 0-based. Every byte is examined, the last one too, so the
  // last line fits the box like the others.
  std::size_t j = 0, i = 0;
  std::size_t blank = std::string_view::npos;
  long ls = 0, l = 0;
  int ns = 0;
  auto nextLine = [&] {
    blank = std::string_view::npos;
    ls = l = 0;
    ns = 0;
    edges = nextEdges;
  };
  while (i < n) {
    const char c = s[i];
    if (c == '\n') {
      ClearWordSpacing();
      Cell(w, h, s.substr(j, i - j), EdgeCode(edges), 2, align, fill);
      j = ++i;
      nextLine();
      continue;
    }
    if (c == ' ') {
      blank = i;
      ls = l;
      ++ns;
    }
    l += widths[static_cast<unsigned char>(c)];
    if (l > limit) {
      // A break that would leave nothing behind it makes this the last line.
      if (blank == std::string_view::npos ? std::max(i, j + 1) >= n : blank + 1 >= n) break;
      if (blank == std::string_view::npos) {
        if (i == j) ++i;  // at least one byte per line
        ClearWordSpacing();
        Cell(w, h, s.substr(j, i - j), EdgeCode(edges), 2, align, fill);
        j = i;
      } else {
        if (align == "J") {
          d.wordSpacing =
              ns > 1 ? static_cast<float>((wmax - ls) / 1000 * d.sizeUnits / (ns - 1)) : 0.0f;
          WriteWordSpacing();
        }
        Cell(w, h, s.substr(j, blank - j), EdgeCode(edges), 2, align, fill);
        i = j = blank + 1;
      }
      nextLine();
      continue;
    }
    ++i;
  }
  ClearWordSpacing();
  Cell(w, h, s.substr(j, n - j), EdgeCode(edges | bottomEdge), 2, align, fill);
  d.x = d.leftMargin;
}

// The largest whole size, up to the current one, at which no line of `bytes`
// (a final line feed ends the last line) is wider than a cell `w` wide.
int FittingSize(std::string_view bytes, float w) {
  const PdfDocument& d = Pdf();
  if (!bytes.empty() && bytes.back() == '\n') bytes.remove_suffix(1);
  long widest = 0;
  for (std::size_t from = 0; from <= bytes.size();) {
    const std::size_t end = std::min(bytes.find('\n', from), bytes.size());
    widest = std::max(widest, PdfBytesUnits(bytes.substr(from, end - from)));
    from = end + 1;
  }
  int size = d.sizePoints;
  while (size > 1 && widest > LineRoom(w, size)) --size;
  return size;
}

// `print` run with the text set in the size that fits it, the size in force
// selected again afterwards.
template <typename Print>
void AtFittingSize(std::string_view bytes, float w, const Print& print) {
  PdfDocument& d = Pdf();
  const int size = d.activeFont ? FittingSize(bytes, CellWidth(w)) : d.sizePoints;
  if (size == d.sizePoints) {
    print();
    return;
  }
  const std::string family = d.activeFamily, style = d.activeStyle + (d.underlineOn ? "U" : "");
  const int current = d.sizePoints;
  PdfSetFont(family, style, size);
  print();
  PdfSetFont(family, style, current);
}

}  // namespace

void PdfTextCell(float w, float h, std::string_view text, int border, float ln,
                 std::string_view align) {
  Cell(w, h, PdfText(text).bytes(), border, ln, align, 0);
}

void PdfTextCellFilled(float w, float h, std::string_view text, int border, float ln,
                       std::string_view align, float fill) {
  Cell(w, h, PdfText(text).bytes(), border, ln, align, fill);
}

void PdfTextBox(float w, float h, std::string_view text, int border, std::string_view align) {
  TextBox(w, h, PdfText(text).bytes(), border, align, 0);
}

void PdfTextBoxFilled(float w, float h, std::string_view text, int border,
                      std::string_view align, float fill) {
  TextBox(w, h, PdfText(text).bytes(), border, align, fill);
}

void PdfFittedTextCell(float w, float h, std::string_view text, int border, float ln,
                       std::string_view align, float fill) {
  const PdfText bytes(text);
  AtFittingSize(bytes.bytes(), w, [&] { Cell(w, h, bytes.bytes(), border, ln, align, fill); });
}

void PdfFittedTextBox(float w, float h, std::string_view text, int border,
                      std::string_view align, float fill) {
  const PdfText bytes(text);
  AtFittingSize(bytes.bytes(), w, [&] { TextBox(w, h, bytes.bytes(), border, align, fill); });
}

void PdfFittedWordsBox(float w, float h, std::string_view text, int border, std::string_view align, float fill) {
  const PdfText bytes(text);
  // Measured a word to a line: the box breaks between words where it may.
  std::string words(bytes.bytes());
  std::replace(words.begin(), words.end(), ' ', '\n');
  AtFittingSize(words, w, [&] { TextBox(w, h, bytes.bytes(), border, align, fill); });
}

std::string PdfCutText(std::string_view text, float w) {
  const PdfText converted(text);
  const std::string_view bytes = converted.bytes();
  const double room = LineRoom(CellWidth(w), Pdf().sizePoints);
  const PdfFont* font = Pdf().activeFont;
  if (!font) return std::string(text);
  std::size_t keep = 0;
  for (long units = 0; keep < bytes.size(); ++keep) {
    units += font->widths[static_cast<unsigned char>(bytes[keep])];
    if (units > room) break;
  }
  if (keep == bytes.size()) return std::string(text);
  while (keep > 0 && bytes[keep - 1] == ' ') --keep;
  return Cp1252ToUtf8(bytes.substr(0, keep));
}
