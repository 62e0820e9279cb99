// The current position, the margins and the automatic page-break rule.
#include "pdf_document.h"

#include "pdf.h"

void PdfSetMargins(float left, float top) {
  PdfDocument& d = Pdf();
  d.leftMargin = left;
  d.topMargin = top;
  d.rightMargin = left;
}

void PdfSetLeftMargin(float margin) {
  PdfDocument& d = Pdf();
  d.leftMargin = margin;
  if (d.pageCount > 0 && d.x < margin) d.x = margin;
}

void PdfSetRightMargin(float margin) { Pdf().rightMargin = margin; }
void PdfSetTopMargin(float margin) { Pdf().topMargin = margin; }

void PdfSetPageBreak(int enabled, float bottomMargin) {
  PdfDocument& d = Pdf();
  d.breakEnabled = enabled;
  d.breakMargin = bottomMargin;
  d.breakLimit = d.height - bottomMargin;
}

void PdfSetPageBreakNoMargin(int enabled) { PdfSetPageBreak(enabled, 0); }

float PdfGetX() { return Pdf().x; }
float PdfGetY() { return Pdf().y; }

void PdfSetX(float x) {
  PdfDocument& d = Pdf();
  d.x = x >= 0 ? x : d.width + x;
}

void PdfSetY(float y) {
  PdfDocument& d = Pdf();
  d.x = d.leftMargin;
  d.y = y >= 0 ? y : d.height + y;
}

void PdfSetXY(float x, float y) {
  PdfSetY(y);
  PdfSetX(x);
}

void PdfLineFeed(float h) {
  PdfDocument& d = Pdf();
  d.x = d.leftMargin;
  d.y += h;
}

void PdfLineFeedDefault() { PdfLineFeed(Pdf().lastCellHeight); }
