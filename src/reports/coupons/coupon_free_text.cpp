#include "coupon_free_text.h"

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

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string::npos) break;
    const size_t end = text.find(' ', start);
    words.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    at = end == std::string::npos ? text.size() : end;
  }
  return words;
}

// The text's lines in the current font: the text as it is where it fits, else
// as many words to a line as fit.
void Wrap(const std::string& text, float width, std::vector<std::string>& lines) {
  if (text.empty()) return;
  if (Fits(text, width)) {
    lines.push_back(text);
    return;
  }
  std::string line;
  for (std::string word : Words(text)) {
    if (!line.empty()) {
      if (Fits(line + " " + word, width)) {
        line += " " + word;
        continue;
      }
      lines.push_back(line);
      line.clear();
    }
    while (!Fits(word, width)) {
      const std::string head = WordHead(word, width);
      lines.push_back(head);
      word.erase(0, head.size());
    }
    line = word;
  }
  if (!line.empty()) lines.push_back(line);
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

void PrintCouponBlock(const CouponTextBlock& block, float couponTop, const CouponBlockLines& laidOut) {
  PdfSetFont(block.family, block.style, laidOut.size);
  float y = couponTop + block.top;
  for (const std::string& line : laidOut.lines) {
    PdfSetXY(block.x, y);
    PdfTextCell(block.width, laidOut.lineHeight, line, 0, 0, block.align);
    y += laidOut.lineHeight;
  }
}
