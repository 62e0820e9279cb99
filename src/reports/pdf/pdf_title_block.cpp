// Page one's title block: the loan's name, the summary subtitle, the loan
// described in a few centred lines, and the user's header texts.
#include <string>
#include <string_view>

#include "header_text_file.h"
#include "loan_description.h"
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
  // A name too long for the line is cut at the block's edge, not run off the page.
  PdfTextCell(s_.bodyWidth, s_.rowHeight,
              PdfCutText(name.empty() ? "AMORTIZATION SCHEDULE" : in_.loan.name, s_.bodyWidth), framed ? -7 : 0, 1,
              "C");
  const int sides = framed ? -5 : 0;
  if (Summary())
    PdfFittedTextCell(s_.bodyWidth, s_.rowHeight, "S  u  m  m  a  r  y      R  e  p  o  r  t", sides, 1, "C", 0);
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
    const HeaderBlock block = HeaderBlockOfLine(line);
    const std::string text(textkit::Trim(block[HeaderText]));
    if (text.empty()) continue;
    const std::string font = HeaderFontName(block);
    const char* face = font == "Courier New" ? "Courier" : font == "Times New Roman" ? "Times" : "Arial";
    const int size = HeaderFontSize(block);
    std::string style;
    if (LeadingWholeNumber(block[HeaderBold]) == 1) style += "B";
    if (LeadingWholeNumber(block[HeaderItalic]) == 1) style += "I";
    if (LeadingWholeNumber(block[HeaderUnderline]) == 1) style += "U";
    const std::string& alignment = block[HeaderAlignment];
    const std::string_view align = alignment == "0" ? "L" : alignment == "2" ? "R" : "C";
    PdfSetFont(face, style, size);
    PdfTextBox(s_.bodyWidth, size * 0.35, BoxText(text), 0, align);
  }
}
