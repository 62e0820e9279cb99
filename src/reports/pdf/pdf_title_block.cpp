// Page one's title block: the loan's name, the summary subtitle, the loan
// described in a few centred lines, and the user's header texts.
#include "number_text.h"
#include "pdf.h"
#include "pdf_report_frame.h"
#include "text_scan.h"
#include "whole_number.h"

void PdfReport::TitleBlock() {
  PdfSetFont(s_.fontFace, "B", s_.fontSize + 1);
  SetRowHeight(s_.fontSize + 1);
  PdfSetTopMargin(s_.topMargin);
  const bool framed = s_.gridBorder == 0;
  const std::string name(textkit::Trim(in_.loan.name));
  PdfTextCell(s_.bodyWidth, s_.rowHeight, name.empty() ? "AMORTIZATION SCHEDULE" : in_.loan.name,
              framed ? -7 : 0, 1, "C");
  const int sides = framed ? -5 : 0;
  if (Summary())
    PdfTextCell(s_.bodyWidth, s_.rowHeight, "S  u  m  m  a  r  y      R  e  p  o  r  t", sides, 1, "C");
  PdfSetFont(s_.fontFace, s_.fontStyle, s_.fontSize);
  s_.rowHeight = s_.fontSize * 0.34 + 0.4;
  PdfTextBox(s_.bodyWidth, s_.rowHeight, BoxText(LoanDescription(in_)), sides, "C");
  if (framed) PdfTextCell(s_.bodyWidth, 2, " ", -13, 0, "C");
  HeaderTexts();
  BodyFont();
  PdfLineFeed(s_.rowHeight);
  PdfLineFeed(s_.rowHeight);
}

// Each line: "hN=" text ~ font ~ size ~ bold ~ italic ~ underline ~ alignment.
void PdfReport::HeaderTexts() {
  if (!in_.options.headerFileRead) return;
  PdfLineFeed(s_.rowHeight);
  for (const std::string& line : in_.options.headerLines) {
    const auto fields = textkit::SplitAt(line, "~");
    const std::string_view raw = fields[0].size() > 3 ? fields[0].substr(3) : std::string_view();
    const std::string text(textkit::Trim(raw));
    if (text.empty()) continue;
    auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view(); };
    const std::string font(textkit::Trim(field(1)));
    const char* face = font == "Courier New" ? "Courier" : font == "Times New Roman" ? "Times" : "Arial";
    const int size = static_cast<int>(LeadingWholeNumber(field(2)));
    std::string style;
    if (LeadingWholeNumber(field(3)) == 1) style += "B";
    if (LeadingWholeNumber(field(4)) == 1) style += "I";
    if (LeadingWholeNumber(field(5)) == 1) style += "U";
    const std::string_view align = field(6) == "0" ? "L" : field(6) == "2" ? "R" : "C";
    PdfSetFont(face, style, size);
    PdfTextBox(s_.bodyWidth, size * 0.35, BoxText(text), 0, align);
  }
}
