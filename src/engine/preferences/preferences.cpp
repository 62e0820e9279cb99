#include "preferences.h"

// Factory settings: what a fresh preferences file amounts to.
std::string PrefDefaultRate = "0.0000";
std::string PrefReportFont = "Arial";
std::string PrefReportWeight = "Normal";
std::string PrefPdfFont = "Arial";
std::string PrefPdfWeight = "Normal";
std::string PrefPdfViewerPath;
std::string DataFolder;
std::string DataDrive;

int32_t PrefFrequency = 2;  // Monthly
int32_t PrefSemiMonthly = 0;
int32_t PrefReportStyle = 0;
int32_t PrefLateFeeDays = 0;

int16_t PrefInterestBasis = 0;
int16_t PrefUseColor = 1;
int16_t PrefRowColor = 0;

int8_t PrefToolTips = 1;
int8_t PrefGridFont = 0;
int8_t PrefFixedPrincipal = 0;
int8_t PrefFullPayLast = 1;
int8_t PrefNameFooter = 0;
int8_t PrefLateFee = 0;
int8_t PrefPaymentNumbers = 0;
int8_t PrefPdfFormat = 0;
int8_t PrefIncludeHeader = 0;
int8_t HeaderTextPresent = 0;
int8_t PrefHideEscrow = 0;
int8_t PrefYearTotals = 1;
int8_t PrefYearType = 0;
int8_t PrefPdfViewerMode = 0;

double PrefReportSize = 11;
double PrefPdfSize = 11;
double PrefLateFeeAmount = 0;
double PrefLateFeePercent = 0;

std::array<std::string, 2> ZideriInfo;
std::array<std::array<std::string, 2>, 5> DefaultComments{{
    {"This schedule assumes that all payments are made ON the due date shown.", "0"},
    {"", "0"},
    {"", "0"},
    {"", "0"},
    {"", "0"},
}};
std::array<int16_t, 2> PrefCommentOptions{1, 0};
std::array<int32_t, 2> PrefFiscalYearEnd{0, 0};
std::array<int32_t, 3> CouponOptions{0, 1, 1};
std::array<std::array<int32_t, 4>, 2> CouponFields{{{5, 3, 2, 7}, {4, 3, 5, 2}}};
std::array<std::string, 3> SavedReportFont{"Arial", "11.000", "Normal"};
