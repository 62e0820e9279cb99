#pragma once
// The masks (FormatNumber's) that the number fields and texts of the program
// show their values through, by control. A field is filled, checked when it is
// left and filled again from a loaded loan through its entry here, so no path
// shows digits another one drops. Each mask is spelled once, in the first
// block; a control names the mask it shows. Where a control has two entries,
// the field takes a wider value as it is typed than the program writes into it.

namespace number_mask {
// Thousands grouped, two decimals: 999,999,999.99 at most.
inline constexpr const char* Money = "Standard";
// Whole numbers of at most that many digits.
inline constexpr const char* Whole2 = "#0";
inline constexpr const char* Whole3 = "##0";
inline constexpr const char* Whole4 = "###0";
inline constexpr const char* Whole5 = "####0";
inline constexpr const char* Whole10 = "#########0";
inline constexpr const char* Whole11 = "##########0";
// Thousands grouped: 999,999 at most.
inline constexpr const char* GroupedWhole6 = "###,##0";
// Two decimals and at most that many whole digits.
inline constexpr const char* Hundredths3 = "##0.00";
inline constexpr const char* Hundredths9 = "########0.00";
// Two decimals without their trailing zeros (12.5, 12) and at most fifteen
// whole digits.
inline constexpr const char* Hundredths15 = "###############.##";
// Two decimals, kept, and at most fifteen whole digits.
inline constexpr const char* FullHundredths15 = "##############0.00";
// Four decimals and at most that many whole digits: rates and percents.
inline constexpr const char* TenThousandths2 = "#0.0000";
inline constexpr const char* TenThousandths3 = "##0.0000";
inline constexpr const char* TenThousandths15 = "##############0.0000";
}  // namespace number_mask

// --- Every amount field and amount in a text ---
inline constexpr const char* MoneyMask = number_mask::Money;

// --- The loan form ---
inline constexpr const char* InterestRateMask = number_mask::TenThousandths2;
// The years, months or weeks of the term as they are typed.
inline constexpr const char* LoanTermMask = number_mask::Whole4;
// The years and months of a term as a calculation or the fold of months into
// years writes them, in the fields and in the questions.
inline constexpr const char* TermYearsMonthsMask = number_mask::Whole3;
// The weeks of a term in years and months, when its payments turn weekly; in
// the calculator too. No more than the loan's weeks field shows.
inline constexpr const char* WeeksOfMonthsMask = LoanTermMask;
// The months beyond whole years of a term in weeks that turns into years and
// months, and of a term the calculator solves.
inline constexpr const char* MonthsBeyondYearsMask = number_mask::Whole2;
inline constexpr const char* OddDaysMask = number_mask::Whole3;
// The interest-free and the interest-only payment counts.
inline constexpr const char* PaymentCountMask = number_mask::GroupedWhole6;

// --- The late fee on the Borrower Info tab: whole days after the due date,
// and a percent of the payment. A new loan, a loaded loan and the fields as
// they are left all show their values through these.
inline constexpr const char* LateFeeDaysMask = number_mask::Whole5;
inline constexpr const char* LateFeePercentMask = number_mask::TenThousandths3;

// --- The variable-rate options ---
// The years and months to the first adjustment and between adjustments.
inline constexpr const char* VarRateTermMask = number_mask::Whole4;
// The rate cap and the largest change of one adjustment.
inline constexpr const char* VarRateLimitMask = number_mask::TenThousandths2;

// --- The schedule ---
// The rate column, in percent, rounded: at most 999.9999.
inline constexpr const char* RateColumnMask = number_mask::TenThousandths3;
// The amount paid of an interest-only payment, as its dialog opens.
inline constexpr const char* IntOnlyPaidMask = number_mask::Hundredths9;

// --- The calculators ---
inline constexpr const char* CalcRateMask = number_mask::TenThousandths3;
// The years, months or weeks of the term as they are typed.
inline constexpr const char* CalcTermMask = number_mask::Whole5;
// The weeks of a term the calculator solves.
inline constexpr const char* CalcWeeksMask = number_mask::Whole4;
// The months to the breakeven: room for the most months the costs and a
// saving of a cent can take.
inline constexpr const char* BreakevenMonthsMask = number_mask::Hundredths15;

// --- The preferences ---
// The default rate's field and the late-fee fields as they are typed and
// left: no wider than the fields of a new loan that take their values.
inline constexpr const char* DefaultRateMask = InterestRateMask;
inline constexpr const char* PrefLateFeeDaysMask = LateFeeDaysMask;
inline constexpr const char* PrefLateFeeAmountMask = number_mask::Hundredths9;
inline constexpr const char* PrefLateFeePercentMask = LateFeePercentMask;
// The stored values as the window shows them: every digit a stored value can
// have, so one wider than its field is seen whole and refused, never cut. A
// flat amount the field takes shows its thousands grouped; a wider one shows
// without, as the field leaves a typed one, so that it fits the field.
inline constexpr const char* DefaultRateShownMask = number_mask::TenThousandths15;
inline constexpr const char* PrefLateFeeDaysShownMask = number_mask::Whole11;
inline constexpr const char* PrefLateFeeAmountShownMask = MoneyMask;
inline constexpr const char* PrefLateFeeWideAmountShownMask = number_mask::FullHundredths15;
inline constexpr const char* PrefLateFeePercentShownMask = number_mask::TenThousandths15;
// The report font's size as the settings file keeps it.
inline constexpr const char* ReportFontSizeMask = number_mask::Hundredths3;

// --- Texts ---
// The payment numbers of "Calculating n payments ..." and "Adjusting payments
// n thru m".
inline constexpr const char* PleaseWaitCountMask = number_mask::Whole10;
// The payment numbers of "Recalculating payments n thru m...".
inline constexpr const char* RecalcPleaseWaitMask = number_mask::Whole4;
// The years in "Loan will pay out in n weeks (y years".
inline constexpr const char* PayoutYearsMask = number_mask::Hundredths3;
// What a payment coupon owes: room for every whole digit a coupon can owe, a
// payment and a flat fee of up to 999,999,999.99 each and up to 999.9999 % of
// both.
inline constexpr const char* CouponAmountDueMask = number_mask::Hundredths15;
