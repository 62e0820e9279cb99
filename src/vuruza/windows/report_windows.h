#pragma once
// The preferences window, the report preview, the PDF reports and the coupon
// book that the menu commands start, and the header-text editor. Each window
// returns with its window hidden for the caller to close; results travel in
// Session.FormParam.

struct Workbench;

// The modal "Program Preferences (defaults)" window. It uses DataModified as its
// own changed flag and may change every preference value. Always 0.
int PreferencesWindow();
// FormParam preset to "-9" by the caller stays "-9" when the user cancels;
// otherwise it holds the order and the cut-line choice, "0" or "1" each, joined by "|".
int CouponStyleWindow();
// Shows the report FormParam names ("0~Amortization Schedule", "1~Amortization
// Summary Report" or "99~Refinancing Breakeven Report~" + a name). Always 0.
int PreviewWindow();
// The header-text editor (window 712) on the header FormParam names: "Default"
// (the lender's Data/Hdrdefault.hdr) or "Custom" (the loan's Data/~tmpHdr.hdr).
// Leaves "SAVED" in FormParam when the user saved; otherwise FormParam is as
// the caller set it. Always 0.
int HeaderTextWindow();
// Write the report of the loan on screen to the program folder's ~tmpSchd.pdf
// and open it in the PDF viewer; failures are told to the user.
void PrintScheduleToPdf(Workbench& bench);
void PrintSummaryToPdf(Workbench& bench);
// order 0 sequential, 1 ready to be cut; cutLines 0 or 1. Writes ~tmpCoupons.pdf and opens it.
void PrintCouponsToPdf(int order, int cutLines);
// The editors the preferences window opens, each over a disabled preferences
// window (with the header-text editor above). The coupon designer stores its
// own keys and leaves "SAVE" in FormParam when the user saved there. The default
// comments editor takes the five lines in FormParam (text, bold flag and "~"
// each) and leaves "SAVE" when they are to be taken from its fields. Each returns 0.
int CouponDesignWindow();
int DefaultCommentsWindow();
