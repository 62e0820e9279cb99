// The annual totals row in its two layouts, and the blank row around it.
#include <string>

#include "currency64.h"
#include "pdf.h"
#include "pdf_report_frame.h"
#include "year_groups.h"

void PdfReport::BlankRow(bool shaded) {
  float fill = 0;
  if (shaded) fill = ++s_.shadeCounter % 2 == 0 ? 1 : 0;
  const auto& w = s_.columnWidths;
  if (!Summary() && s_.printPaymentNumbers)
    PdfTextCellFilled(w[0], s_.rowHeight, " ", s_.gridBorder, 0, "R", fill);
  for (int c = 1; c <= 8; ++c)
    if (c != 2 && w[c] != 0) PdfTextCellFilled(w[c], s_.rowHeight, " ", s_.gridBorder, 0, "R", fill);
  PdfLineFeedDefault();
}

void PdfReport::AnnualTotalsRow(const YearGroup& year) {
  const auto& w = s_.columnWidths;
  const bool fiscal = in_.options.annualTotals && in_.options.fiscalYear && in_.options.fiscalMonth > 0;
  const std::string label = std::to_string(year.label);
  const Currency64 amounts[] = {year.sums.payment, year.sums.interest, year.sums.principal,
                                year.sums.escrow, year.sums.other};
  if (!Summary()) {
    PdfSetFont(s_.fontFace, "BI", s_.fontSize - 1);
    SetRowHeight(s_.fontSize);
    const float fill = ++s_.shadeCounter % 2 == 0 ? 1 : 0;
    const float h = s_.rowHeight;
    if (s_.printPaymentNumbers) PdfTextCellFilled(w[0], h, " ", s_.gridBorder, 0, "R", fill);
    PdfFittedTextCell(w[1], h, fiscal ? "FYE totals:" : label + " totals:", s_.gridBorder, 0, "R", fill);
    const int shown = s_.hideEscrowColumns ? 3 : 5;
    for (int i = 0; i < shown; ++i)
      PdfFittedTextCell(w[3 + i], h, AmountText(amounts[i]), s_.gridBorder, 0, "R", fill);
    PdfTextCellFilled(w[8], h, " ", s_.gridBorder, 0, "R", fill);
    PdfLineFeedDefault();
  } else {
    PdfSetFont(s_.fontFace, "", s_.fontSize);
    SetRowHeight(s_.fontSize);
    // The two-line row moves to the next page whole.
    if (PdfGetY() + 2 * s_.rowHeight > PdfPageLimit) PdfAddPageDefault();
    const float y = PdfGetY();
    float x = PdfGetX();
    PdfFittedWordsBox(w[1], s_.rowHeight, (fiscal ? "Totals For FYE " : "Totals for ") + label + ":",
                      s_.gridBorder, "C", 0);
    for (int c = 3; c <= 8; ++c) {
      x += w[c == 3 ? 1 : c - 1];
      PdfSetXY(x, y);
      const Currency64 amount = c == 8 ? year.balance : amounts[c - 3];
      PdfFittedTextBox(w[c], s_.rowHeight, "\n" + AmountText(amount), s_.gridBorder, "R", 0);
    }
  }
  BodyFont();
}
