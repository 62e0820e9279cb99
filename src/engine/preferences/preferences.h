#pragma once
// The user's standing choices from the section Prefs of the program's INI file.
// Every value starts at its factory setting; the preference loader overwrites
// them at start-up and the preferences window when the user saves.
#include <array>
#include <cstdint>
#include <string>

// Texts.
extern std::string PrefDefaultRate;  // as DefaultRateShownMask shows it, on the locale's decimal separator
extern std::string PrefReportFont;
extern std::string PrefReportWeight;  // "Normal" or "Bold"
extern std::string PrefPdfFont;
extern std::string PrefPdfWeight;
extern std::string PrefPdfViewerPath;
extern std::string DataFolder;  // starting folder of the open, save and export dialogs
extern std::string DataDrive;

// 32-bit integers.
extern int32_t PrefFrequency;  // PaymentFrequency index
extern int32_t PrefSemiMonthly;
extern int32_t PrefReportStyle;
extern int32_t PrefLateFeeDays;

// 16-bit integers.
extern int16_t PrefInterestBasis;
extern int16_t PrefUseColor;
extern int16_t PrefRowColor;

// Bytes.
extern int8_t PrefToolTips;
extern int8_t PrefGridFont;
extern int8_t PrefFixedPrincipal;
extern int8_t PrefFullPayLast;
extern int8_t PrefNameFooter;
extern int8_t PrefLateFee;
extern int8_t PrefPaymentNumbers;
extern int8_t PrefPdfFormat;
extern int8_t PrefIncludeHeader;
extern int8_t HeaderTextPresent;  // the default header-text file holds text
extern int8_t PrefHideEscrow;
extern int8_t PrefYearTotals;
extern int8_t PrefYearType;
extern int8_t PrefPdfViewerMode;

// Doubles.
extern double PrefReportSize;      // points
extern double PrefPdfSize;         // whole points
extern double PrefLateFeeAmount;   // currency units
extern double PrefLateFeePercent;  // percent

// Arrays.
extern std::array<std::string, 2> ZideriInfo;  // the lender's name and address
// Line i of the default comments: [0] its text, [1] its bold flag "1" or "0".
extern std::array<std::array<std::string, 2>, 5> DefaultComments;
extern std::array<int16_t, 2> PrefCommentOptions;  // comments on schedules, on summaries
extern std::array<int32_t, 2> PrefFiscalYearEnd;   // month, day
extern std::array<int32_t, 3> CouponOptions;
// [0][i] the designer's list index of coupon row i, [1][i] its field code.
extern std::array<std::array<int32_t, 4>, 2> CouponFields;
extern std::array<std::string, 3> SavedReportFont;  // face, size, weight
