// Colours, line width, lines and dash patterns.
#include <string>
#include <string_view>

#include "pdf.h"
#include "pdf_document.h"
#include "pdf_number.h"

namespace {

// Grey when all three are 0 or when green is -1 (the grey operations).
std::string ColorOperator(float red, float green, float blue, std::string_view grey,
                          std::string_view rgb) {
  std::string op;
  if ((red == 0 && green == 0 && blue == 0) || green == -1) {
    PdfAppendN3(op, red / 255);
    op += ' ';
    op += grey;
  } else {
    PdfAppendN3(op, red / 255);
    op += ' ';
    PdfAppendN3(op, green / 255);
    op += ' ';
    PdfAppendN3(op, blue / 255);
    op += ' ';
    op += rgb;
  }
  return op;
}

void WriteWhenPageBegun(std::string_view line) {
  if (Pdf().pageCount > 0) PdfAppendLine(line);
}

void UpdateTextColorWrap() {
  PdfDocument& d = Pdf();
  if (d.fillColorOp != d.textColorOp) d.textColorWrap = true;
}

}  // namespace

void PdfSetDrawGray(float level) {
  Pdf().strokeColorOp = ColorOperator(level, -1, -1, "G", "RG");
  WriteWhenPageBegun(Pdf().strokeColorOp);
}

void PdfSetFillGray(float level) {
  Pdf().fillColorOp = ColorOperator(level, -1, -1, "g", "rg");
  WriteWhenPageBegun(Pdf().fillColorOp);
  UpdateTextColorWrap();
}

void PdfSetFillRgb(float red, float green, float blue) {
  Pdf().fillColorOp = ColorOperator(red, green, blue, "g", "rg");
  WriteWhenPageBegun(Pdf().fillColorOp);
  UpdateTextColorWrap();
}

void PdfSetTextGray(float level) {
  Pdf().textColorOp = ColorOperator(level, -1, -1, "g", "rg");
  UpdateTextColorWrap();
}

void PdfSetLineWidth(float width) {
  PdfDocument& d = Pdf();
  d.penWidth = width;
  std::string line;
  PdfAppendN2(line, width * d.scale);
  line += " w";
  WriteWhenPageBegun(line);
}

void PdfLine(float x1, float y1, float x2, float y2) {
  const PdfDocument& d = Pdf();
  const float k = d.scale;
  std::string line;
  PdfAppendN2(line, x1 * k);
  line += ' ';
  PdfAppendN2(line, (d.height - y1) * k);
  line += " m ";
  PdfAppendN2(line, x2 * k);
  line += ' ';
  PdfAppendN2(line, (d.height - y2) * k);
  line += " l S";
  PdfAppendLine(line);
}

void PdfSetDash(int black, int white) {
  const float k = Pdf().scale;
  std::string line;
  if (black != 0 && white != 0) {
    line = "[";
    PdfAppendN3(line, static_cast<float>(black) * k);
    line += ' ';
    PdfAppendN3(line, static_cast<float>(white) * k);
    line += "] 0 d";
  } else {
    line = "[] 0 d";
  }
  // Before the first page it would land among the file's objects.
  WriteWhenPageBegun(line);
}
