#pragma once
// Texts and titles of the loan calculator's messages; those it shares with the
// checks of the loan form are in loan_messages.h.
#include <string>

#include "loan_messages.h"

inline constexpr const char* CalcMsgOneZero =
    "Only one field can contain a zero value...\r\nplease make the necessary correction and try again.";
inline constexpr const char* CalcTitleInputError = "Error in input";
inline constexpr const char* CalcTitleInputErrorMore = "Error in input...";

inline constexpr const char* CalcMsgWeeklyNeedsExactDays =
    "Bi-weekly and Weekly payment schedules REQUIRE that interest be calculated using exact number of "
    "days.\r\n\r\nDo you want to reset the calculation method to 'Exact Days' now?";
inline constexpr const char* CalcMsgSemiMonthlyNeeds360 =
    "Semi-monthly payment schedules REQUIRE that interest be calculated using 360/360 interest "
    "calculations (equal 30 day months).\r\n\r\nDo you want to reset the calculation method to 'Equal 30 "
    "Day Months' now?";
inline constexpr const char* CalcMsgCanadian360 =
    "ALL Canadian Mortgage loans are computed using 360/360 interest calculations (equal 30 day "
    "months).\r\n\r\nThe interest accrual option will be changed to an 'Equal 30 Day Months' basis.";

inline constexpr const char* CalcMsgOddWeeks =
    "The Loan Term (in weeks) should be evenly divisible by 2 for Bi-Weekly amortizations.";
inline constexpr const char* CalcMsgShortTerm =
    "The Loan Term is shorter than one payment period.\r\n\r\nPlease enter a longer term or choose a "
    "more frequent payment.";

inline constexpr const char* CalcTitleInvalid = "Invalid input...";
inline constexpr const char* CalcMsgNoValues =
    "You MUST enter values before calculating ... only one field can have a 0 (zero) value.";

inline constexpr const char* CalcTitleImportant = "Important notice...";
inline constexpr const char* CalcMsgAcceleratedRate =
    "A Rate calculation for an 'Accelerated' payment loan will be accurate ONLY if using the original "
    "STATED term (weeks) ... NOT the eventual accelerated PAYBACK term.\r\n\r\nDo you want to continue?";
inline constexpr const char* CalcMsgAcceleratedTerm =
    "A Term calculation for an 'Accelerated' payment loan will return the eventual accelerated PAYBACK "
    "term ... NOT the original STATED (contract) term.\r\n\r\nDo you want to continue?";

inline constexpr const char* CalcTitleUnable = "Unable to proceed...";
inline constexpr const char* CalcTitleUnableStandard = "Unable To proceed...";
inline constexpr const char* CalcMsgCannotComplete =
    "Your current input prevents me from completing the calculation.";
inline constexpr const char* CalcMsgPaymentAtLeast = "(At the existing Rate your Payment must be at least ";
inline constexpr const char* CalcMsgTermBeyondLimit =
    "(At the existing Rate and Payment the Loan Term would be longer than the maximum of 50 years.)";
// "(The calculated " + the field's name + CalcMsgLargerThanField
inline constexpr const char* CalcMsgLargerThanField = " is larger than its field can hold.)";
inline constexpr const char* CalcMsgNoPositiveRate =
    "(The payments must add up to more than the Loan Amount for an interest rate to be found.)";

inline constexpr const char* CalcTitleVerify = "Verify entry...";
inline constexpr const char* CalcMsgVerifyWeeks = "Please enter (or verify) the number of weeks for this loan term.";
inline constexpr const char* CalcMsgVerifyYearsFromList =
    "Please enter (or verify) the Years/Mths. for this loan term.";
inline constexpr const char* CalcMsgVerifyYearsFromOption =
    "Please enter (or verify) the 'Years/Mths.' for this loan term.";

inline constexpr const char* CalcMsgNoAmount = "No Loan Amount entered!";
// Copy Values refused: the loan form's `field` (named as its label names it)
// cannot hold `value`, the calculator's, at most `largest`.
inline std::string CalcMsgLoanFieldCannotHold(const std::string& field, const std::string& value,
                                              const std::string& largest) {
  return "The loan form's '" + field + "' field cannot hold " + value + " (the most it holds is " + largest +
         ")... nothing has been copied.\r\n\r\nPlease change the value in the calculator and try again.";
}
inline constexpr const char* CalcMsgPaymentNotCalculated =
    "You have not yet calculated the Periodic Payment amount...\r\n\r\nDo you want to do this now?";
inline constexpr const char* CalcTitleCaution = "CAUTION";
inline constexpr const char* CalcMsgSaveFirst =
    "You have not saved your input on the current Amortization data form.  Do you want to save it now "
    "(before it is overwritten)?";
