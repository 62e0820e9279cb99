#pragma once
// The header-text editor (window 712), opened from the preferences window and
// from the report tab.

// Edits the header FormParam names: "Default" (the lender's Data/Hdrdefault.hdr)
// or "Custom" (the loan's Data/~tmpHdr.hdr). Leaves ModeSaved in FormParam when
// the user saved; otherwise FormParam is as the caller set it. Returns with its
// window hidden for the caller to close. Always 0.
int HeaderTextWindow();
