#include "coupon_free_text.h"

#include <algorithm>
#include <cstddef>

#include "pdf.h"

namespace {

bool Fits(const std::string& text, float width) { return PdfCutText(text, width) == text; }

// A word wider than the column alone is broken where the column ends, after
// one character at least.
std::string WordHead(const std::string& word, float width) {
  const std::string head = PdfCutText(word, width);
  if (!head.empty() && head.size() < word.size() && word.compare(0, head.size(), head) == 0) return head;
  size_t one = 1;
  while (one < word.size() && (static_cast<unsigned char>(word[one]) & 0xC0) == 0x80) ++one;
  return word.substr(0, one);
}

size_t WordEnd(const std::string& text, size_t at) { return std::min(text.find(' ', at), text.size()); }

// Where the line that starts at `start` ends, as the writer's text box breaks
// a text: at the last blank before the first character that does not fit,
// the blanks before that one kept; a word wider than the column alone is
// broken where the column ends.
size_t LineEnd(const std::string& text, size_t start, float width) {
  size_t end = start;
  for (size_t word = text.find_first_not_of(' ', start); word != std::string::npos;
       word = text.find_first_not_of(' ', end)) {
    if (!Fits(text.substr(start, WordEnd(text, word) - start), width)) break;
    end = WordEnd(text, word);
  }
  if (end == start) {
    const size_t word = text.find_first_not_of(' ', start);
    return word + WordHead(text.substr(word, WordEnd(text, word) - word), width).size();
  }
  while (end + 1 < text.size() && text[end + 1] == ' ' && Fits(text.substr(start, end + 1 - start), width)) ++end;
  return end;
}

// The text's lines in the current font: the text as it is where it fits,
// else broken between words as the writer's text box breaks it, so that the
// lender's name keeps the lines it has always had on the stub.
void Wrap(const std::string& text, float width, std::vector<std::string>& lines) {
  if (text.empty()) return;
  if (Fits(text, width)) {
    lines.push_back(text);
    return;
  }
  size_t start = text.find_first_not_of(' ');
  while (start < text.size() && text.find_first_not_of(' ', start) != std::string::npos) {
    const size_t end = LineEnd(text, start, width);
    lines.push_back(text.substr(start, end - start));
    // The blank the line breaks at goes with the break.
    start = end < text.size() && text[end] == ' ' ? end + 1 : end;
  }
}

}  // namespace

CouponBlockLines LayOutCouponBlock(const CouponTextBlock& block, const std::vector<std::string>& texts) {
  CouponBlockLines laidOut;
  for (int size = block.size; size >= 1; --size) {
    PdfSetFont(block.family, block.style, size);
    laidOut.size = size;
    laidOut.lineHeight = block.rowHeight * static_cast<float>(size) / static_cast<float>(block.size);
    laidOut.lines.clear();
    for (const std::string& text : texts) Wrap(text, block.width, laidOut.lines);
    // Within a hundredth of a millimetre: the rows at full size fill the block exactly.
    if (static_cast<float>(laidOut.lines.size()) * laidOut.lineHeight <= block.height + 0.01f) break;
  }
  return laidOut;
}

void PrintCouponBlockRows(const CouponTextBlock& block, float couponTop, const CouponBlockLines& laidOut,
                          float from, float to) {
  float y = couponTop + block.top;
  for (size_t i = 0; i < laidOut.lines.size(); ++i, y += laidOut.lineHeight) {
    const float top = block.top + static_cast<float>(i) * laidOut.lineHeight;
    if (top < from || top >= to) continue;
    PdfSetFont(block.family, block.style, laidOut.size);
    PdfSetXY(block.x, y);
    PdfTextCell(block.width, laidOut.lineHeight, laidOut.lines[i], 0, 0, block.align);
  }
}
