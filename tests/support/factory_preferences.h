#pragma once
// The preference globals as a test program starts with them, before any test
// loads, edits or saves preferences. A test that builds on the preferences
// puts these back first, so it starts as it would in a process of its own:
// preferences one test loaded (a blank file reads "Fixed prin pymts?" as on)
// never reach the next.
#include <gtest/gtest.h>

#include <tuple>
#include <variant>

#include "preferences.h"
#include "preferences_working.h"

namespace factoryprefs {

// Every preference global, and the preferences window's working copies.
inline auto Globals() {
  return std::tie(PrefDefaultRate, PrefReportFont, PrefReportWeight, PrefPdfFont, PrefPdfWeight,
                  PrefPdfViewerPath, DataFolder, DataDrive, PrefFrequency, PrefSemiMonthly, PrefReportStyle,
                  PrefLateFeeDays, PrefInterestBasis, PrefUseColor, PrefRowColor, PrefToolTips, PrefGridFont,
                  PrefFixedPrincipal, PrefFullPayLast, PrefNameFooter, PrefLateFee, PrefPaymentNumbers,
                  PrefPdfFormat, PrefIncludeHeader, HeaderTextPresent, PrefHideEscrow, PrefYearTotals,
                  PrefYearType, PrefPdfViewerMode, PrefReportSize, PrefPdfSize, PrefLateFeeAmount,
                  PrefLateFeePercent, ZideriInfo, DefaultComments, PrefCommentOptions, PrefFiscalYearEnd,
                  CouponOptions, CouponFields, SavedReportFont, ReportFontName, ReportFontSize,
                  ReportFontWeight, WorkingComments);
}

template <typename... T>
std::tuple<T...> Copied(const std::tuple<T&...>& globals) {
  return globals;
}

using Values = decltype(Copied(Globals()));

// Taken once, when the test program starts, after every global has its
// initial value and before the first test runs.
inline Values& Factory() {
  static Values values;
  return values;
}

class Capture : public testing::Environment {
 public:
  void SetUp() override { Factory() = Copied(Globals()); }
};

inline testing::Environment* const kCapture = testing::AddGlobalTestEnvironment(new Capture);

}  // namespace factoryprefs

// Every preference global back at the value it started the test program with.
inline void RestoreFactoryPreferences() { factoryprefs::Globals() = factoryprefs::Factory(); }
