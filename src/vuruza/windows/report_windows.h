#pragma once
// The preferences window, the report preview, the PDF reports and the coupon
// book that the menu commands start. Each window returns with its window hidden
// for the caller to close; results travel in Session.FormParam.

// The modal "Program Preferences (defaults)" window. It uses DataModified as its
// own changed flag and may change every preference value. Always 0.
int PreferencesWindow();
// FormParam preset to "-9" by the caller stays "-9" when the user cancels;
// otherwise it holds the order and the cut-line choice, "0" or "1" each, joined by "|".
int CouponStyleWindow();
// Shows the report FormParam names ("0~Amortization Schedule", "1~Amortization
// Summary Report" or "99~Refinancing Breakeven Report~" + a name). Always 0.
int PreviewWindow();
// Write the report to the program folder's ~tmpSchd.pdf and open it in the PDF viewer.
void PrintScheduleToPdf(int unused);
void PrintSummaryToPdf();
// order 0 sequential, 1 ready to be cut; cutLines 0 or 1. Writes ~tmpCoupons.pdf and opens it.
void PrintCouponsToPdf(int order, int cutLines);
