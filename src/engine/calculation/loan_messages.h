#pragma once
// Texts and titles of the messages that check the loan terms.

inline constexpr const char* TitleError = "ERROR";
inline constexpr const char* TitlePleaseNote = "Please note...";
inline constexpr const char* TitleConflict = "Conflicting Options...";
inline constexpr const char* TitleCheckDates = "Check Dates Entered...";
inline constexpr const char* TitlePleaseConfirm = "Please confirm...";

inline constexpr const char* MsgMaxTermWeeks = "Maximum term is 50 years (or 2600 weeks)!";
inline constexpr const char* MsgMaxTermMonths = "Maximum term is 50 years (or 600 months)!";
inline constexpr const char* MsgTermMissing =
    "Term MUST contain a value except\r\nwhen using 'Fixed Principal Payments'";
inline constexpr const char* MsgContractDateInvalid =
    "The 'Contract date' is not a valid date.\r\n\r\nPlease correct it.";
