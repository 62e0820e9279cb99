#pragma once
// What the schedule's in-place cell editor tells and asks the user: before it
// opens over a cell, and when it checks the value typed into it.
#include <string>

// Before the editor opens. The interest-only texts share their first paragraph.
inline constexpr const char* TitleCalculatedColumns = "Please note...";
inline constexpr const char* TextCalculatedColumns =
    "The 'Interest' and 'Prin. Balance' columns are calculated and cannot be changed.";
inline constexpr const char* TitleInterestOnlyEdit = "Modifying an INTEREST ONLY payment...";
inline constexpr const char* TitleInterestOnlyNote = "Please note...";
std::string InterestOnlyDateQuestion();
std::string InterestOnlyRateQuestion();
std::string InterestOnlyPaymentQuestion();
std::string InterestOnlyNote();

// While the typed value is checked.
inline constexpr const char* TitleNotANumber = "Illegal entry!";
// `fieldText` is the trimmed text of the editor's field.
std::string NotANumberText(const std::string& fieldText);
inline constexpr const char* TitleDateInput = "Date Input Error...";
// Names the user's date format in lower case.
std::string InvalidDateText();
// Why a date lies outside the window its neighbours leave: the first row must
// follow the funding date, a later row its previous payment, and every row but
// the last must come before the next payment. "" when it lies inside.
struct DateWindowBreach {
  std::string earliest;    // "" or the funding or the previous payment's date text
  bool firstRow = false;   // `earliest` is the funding date
  std::string latest;      // "" or the next payment's date text
};
std::string DateWindowText(const DateWindowBreach& breach);
inline constexpr const char* TitleIllegalDate = "Illegal date...";
inline constexpr const char* TextNotAfterPrevious =
    "New date must be later than the previous payment's date.";
inline constexpr const char* TextNotBeforeNext = "New date must be earlier than the next payment's date.";
inline constexpr const char* TitleConfirmEntry = "Please confirm entry...";
std::string ZeroRateForRestText();
inline constexpr const char* TitleConfirmAction = "Please confirm action...";
inline constexpr const char* TextOverrideVariableRates =
    "This action will override all 'calculated' Variable Rate changes...\r\n\r\nDo you want to continue?";
inline constexpr const char* TextOverrideVariablePayments =
    "This action will override all calculated Payment Amounts for Variable Rate changes...\r\n\r\nDo you "
    "want to continue?";
