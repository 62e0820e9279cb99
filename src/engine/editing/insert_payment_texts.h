#pragma once
// What the "Insert New Payment" window tells and asks the user.
#include <string>

#include "ids.h"

inline constexpr const char* NoInterestPaidFlag = "|nointpd";  // the user confirmed no interest is paid
inline constexpr const char* NothingCarried = "|0";

inline constexpr const char* TitleInsertDateInput = "Date Input Error...";
std::string NoInsertDateText();         // names DateFormatHint
std::string InsertDateUnreadableText();  // names ShortDateFormat in lower case
inline constexpr const char* TitleInsertDate = "Invalid date...";
inline constexpr const char* TextInsertBeforeFirst =
    "The date of this inserted payment must be at least one day prior to the first payment date.  Please check "
    "your entry.";
inline constexpr const char* TextInsertBetween =
    "The date of an inserted payment must be at least one day after the previous payment date and one day before "
    "the next payment date.  Please check your entry.";
inline constexpr const char* TitleNegativeInterest = "Invalid Entry";
inline constexpr const char* TextNegativeInterest =
    "Negative interest payment not allowed ... please re-check your entries.";
inline constexpr const char* TitleInsertConfirm = "Please confirm entry...";
std::string NoInterestQuestion();
inline constexpr const char* TitleNegativeBalance = "Error...";
inline constexpr const char* TextNegativeBalance =
    "Remaining principal balance is NEGATIVE!  Please check your entries.";
inline constexpr const char* TitleLessInterest = "Please confirm entry";
std::string LessInterestQuestion();
inline constexpr const char* TitleInterestAboveDue = "Please note...";
inline constexpr const char* TextInterestAboveDue =
    "The Interest Paid amount cannot exceed the actual amount of interest due!";

// The status-bar sentence for a control of the window getting the focus.
std::string InsertFieldHelp(int gadget, bool fixedPrincipal);
