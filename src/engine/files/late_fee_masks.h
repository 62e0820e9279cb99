#pragma once
// The masks of the loan's late-fee fields on the Borrower Info tab: whole days
// after the due date, and a percent of the payment. A new loan, a loaded loan
// and the fields as they are left all show their values through these, so no
// path drops digits another one keeps.
inline constexpr const char* LateFeeDaysMask = "####0";
inline constexpr const char* LateFeePercentMask = "##0.0000";
