#pragma once
// Odd days: by how many days of interest the first period is longer (positive)
// or shorter (negative) than a regular one. They exist only on the 360/360
// basis, so month-based frequencies count them in 30-day months.
#include <string>

#include "date64.h"

// The odd days from the contract date to the first payment date of a loan whose
// frequency item carries `periodsCode`.
int OddDaysBetween(Date64 contract, Date64 firstPayment, int periodsCode);

// The days one payment period of the frequency accrues on the 360/360 basis,
// 30 to a month: the first payment's interest stands for them, so odd days may
// take no more than these off it, or its interest falls below zero.
int PeriodDays360(int periodsCode);
// Whether odd days take more days off the first period than it has.
bool OddDaysBeyondPeriod(int oddDays, int periodsCode);
// The refusal of such odd days: the field, and the range the period allows.
std::string OddDaysBeyondPeriodText(int oddDays, int periodsCode);

inline constexpr const char* OddDaysTitle = "Calculated Odd Days:";
// The question that offers the computed odd days; `monthUnit` when a period is
// counted in months.
std::string OddDaysQuestion(const std::string& contractText, const std::string& firstPaymentText,
                            const std::string& frequencyText, int oddDays, bool monthUnit);
