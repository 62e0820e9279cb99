// The preferences and their working copies, put back after each test.
#include "preferences.h"
#include "preferences_working.h"
#include "program_globals_guard.h"

namespace {

const bool kEnginePreferencesKept = ProgramGlobalsGuard::Keep(
    PrefDefaultRate, PrefReportFont, PrefReportWeight, PrefPdfFont, PrefPdfWeight, PrefPdfViewerPath, DataFolder,
    DataDrive, PrefFrequency, PrefSemiMonthly, PrefReportStyle, PrefLateFeeDays, PrefInterestBasis, PrefUseColor,
    PrefRowColor, PrefToolTips, PrefGridFont, PrefFixedPrincipal, PrefFullPayLast, PrefNameFooter, PrefLateFee,
    PrefPaymentNumbers, PrefPdfFormat, PrefIncludeHeader, HeaderTextPresent, PrefHideEscrow, PrefYearTotals,
    PrefYearType, PrefPdfViewerMode, PrefReportSize, PrefPdfSize, PrefLateFeeAmount, PrefLateFeePercent,
    ZideriInfo, DefaultComments, PrefCommentOptions, PrefFiscalYearEnd, CouponOptions, CouponFields,
    SavedReportFont);
const bool kEngineWorkingCopiesKept =
    ProgramGlobalsGuard::Keep(ReportFontName, ReportFontSize, ReportFontWeight, WorkingComments);

}  // namespace
